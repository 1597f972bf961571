# Draws the frames of the four animations (hearts, couple_kiss, champ, champlbl) as SVG files.
# Each is drawn at the size of the place its window shows it in, so nothing scales it later. The
# win screen's two stand on the window itself: their frames leave everything outside the drawing
# transparent, and nothing of them reaches a frame's edge.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import INK, heart_path, sparkle_path, star_path, svg  # noqa: E402

RED_DEFS = ('<radialGradient id="red" cx="0.35" cy="0.3" r="0.8"><stop offset="0" '
            'stop-color="#ff7a85"/><stop offset="0.55" stop-color="#eb2d45"/><stop offset="1" '
            'stop-color="#b3132c"/></radialGradient>'
            '<radialGradient id="pink" cx="0.35" cy="0.3" r="0.8"><stop offset="0" '
            'stop-color="#ffc2d4"/><stop offset="0.6" stop-color="#ff7fa6"/><stop offset="1" '
            'stop-color="#e0487a"/></radialGradient>')


def glossy_heart(cx, cy, size, fill="url(#red)", opacity=1.0, rot=0.0, line=None):
    lw = line if line is not None else max(0.8, size / 16)
    hl = size * 0.23
    return ('<g transform="rotate(%.2f %.2f %.2f)" opacity="%.3f"><path d="%s" fill="%s" '
            'stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/><ellipse cx="%.2f" cy="%.2f" '
            'rx="%.2f" ry="%.2f" fill="#fff" fill-opacity="0.75" transform="rotate(-35 %.2f %.2f)"/>'
            '</g>' % (rot, cx, cy, opacity, heart_path(cx, cy, size), fill, INK, lw,
                      cx - size * 0.23, cy - size * 0.2, hl * 0.5, hl * 0.32, cx - size * 0.23,
                      cy - size * 0.2))


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


# ---------------------------------------------------------------- hearts.gif

# The win screen's two are laid out on a 110 x 110 board and rendered straight at their places'
# sizes.
BOARD = "0 0 110 110"


def hearts_frame(f, n):
    t0 = f / n
    o = ["<defs>%s</defs>" % RED_DEFS]
    o.append('<circle cx="55" cy="55" r="50" fill="#fff0f4"/>')
    floaters = [  # x, start y, size, phase, sway, colour
        (20, 92, 19, 0.00, 4, "url(#pink)"), (90, 88, 16, 0.19, 4, "url(#red)"),
        (32, 72, 13, 0.44, 3, "url(#red)"), (80, 98, 20, 0.56, 4, "url(#pink)"),
        (56, 102, 12, 0.81, 3, "url(#pink)"), (98, 72, 11, 0.31, 2, "url(#pink)"),
        (12, 70, 12, 0.69, 2, "url(#red)"),
    ]
    back, front = [], []
    for i, (x, y0, size, ph, sway, col) in enumerate(floaters):
        t = (t0 + ph) % 1.0
        y = y0 - t * 56
        xx = x + sway * math.sin(2 * math.pi * (t + ph))
        rot = 12 * math.sin(2 * math.pi * (t + ph + 0.25))
        op = min(1.0, 3.0 * math.sin(math.pi * t))
        (back if i % 2 else front).append(glossy_heart(xx, y, size * (0.6 + 0.4 * t), col, op, rot))
    o += back
    beat = [1.0, 1.1, 1.04, 1.12, 1.02, 1.0, 0.99, 1.0, 1.0, 1.1, 1.04, 1.12, 1.02, 1.0, 0.99, 1.0][f % 16]
    o.append(glossy_heart(55, 57, 46 * beat, "url(#red)", 1.0, 0, line=2.2))
    o += front
    for k, (sx, sy) in enumerate(((30, 30), (82, 36), (60, 90))):
        s = 0.5 + 0.5 * math.sin(2 * math.pi * (t0 + k / 3.0))
        if s > 0.15:
            o.append('<path d="%s" fill="#ffd54f" stroke="%s" stroke-width="0.6"/>'
                     % (sparkle_path(sx, sy, 2 + 3.5 * s), INK))
    return svg(104, 104, "\n".join(o), "Floating hearts, frame %d" % f, BOARD)


# ---------------------------------------------------------------- couple_kiss.gif

FACE = ("M-14,-22 C-4,-28 12,-24 15,-10 C16,-6 16,-3 17.6,-0.6 L22.4,4.4 C23,5.4 22.4,6.2 21,6.4 "
        "L18.4,6.8 C19.6,7.8 20.4,8.8 20,9.8 C19.6,10.6 18.6,10.8 18.4,11.4 C19.4,12.2 19.8,13.4 "
        "19,14.6 C18,17.4 15.6,20.2 11.6,21.2 C7.6,22.2 4,22.6 2,24.6 L-6,25 C-10,18 -18,12 -20,2 "
        "C-21.6,-8 -20,-18 -14,-22 Z")


def profile(x, y, tilt, mirror, who, eyes_closed, pucker):
    """One head and shoulders in profile, facing right (or left when mirrored)."""
    sx = -1 if mirror else 1
    g = ['<g transform="translate(%.2f %.2f) scale(%d 1) rotate(%.2f)">' % (x, y, sx, tilt)]
    if who == "her":
        skin, shade_ = "#fddcc4", "#efb898"
        g.append('<path d="M12,-20 C2,-34 -26,-30 -25,-6 C-26,10 -21,26 -30,40 L-4,40 C-9,28 -8,16 '
                 '-6,8 C-9,-2 -4,-12 12,-20 Z" fill="#a5462a" stroke="%s" stroke-width="1.4" '
                 'stroke-linejoin="round"/>' % INK)
        g.append('<path d="M-22,30 C-18,26 -2,24 8,28 C14,31 18,36 19,44 L-26,44 Z" fill="#ff5f8f" '
                 'stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % INK)
    else:
        skin, shade_ = "#f1c08f", "#d99a64"
        g.append('<path d="M-20,30 C-16,26 -2,24 8,28 C14,31 18,36 19,44 L-26,44 Z" fill="#4a90d9" '
                 'stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % INK)
        g.append('<path d="M2,26 L8,28 L5,34 Z" fill="#fff" stroke="%s" stroke-width="1"/>' % INK)
    g.append('<path d="M-4,18 L-4,30 C0,32 4,32 8,29 L6,18 Z" fill="%s" stroke="%s" '
             'stroke-width="1.4"/>' % (shade_, INK))
    g.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
             % (FACE, skin, INK))
    g.append('<path d="M-4,-3 C-8,-5 -10,0 -8.6,4 C-7.6,7 -4.6,8 -3,6.4" fill="%s" stroke="%s" '
             'stroke-width="1.2" stroke-linecap="round"/><path d="M-5,-0.6 C-6.6,0.6 -6.4,3 -5,4" '
             'fill="none" stroke="%s" stroke-width="0.9" stroke-linecap="round"/>'
             % (skin, INK, shade_))
    if who == "her":
        g.append('<path d="M15,-17 C6,-31 -22,-31 -24,-8 C-25,4 -22,14 -17,22 C-15,14 -13,6 -10,0 '
                 'C-9,-8 -2,-13 4,-14 C8,-14 12,-15 15,-17 Z" fill="#a5462a" stroke="%s" '
                 'stroke-width="1.4" stroke-linejoin="round"/>' % INK)
        g.append('<path d="M-16,-22 C-10,-26 0,-26 6,-22" fill="none" stroke="#d8724a" '
                 'stroke-width="2" stroke-linecap="round"/>')
        g.append('<circle cx="-5" cy="9" r="1.6" fill="#f7c948" stroke="%s" stroke-width="0.6"/>'
                 % INK)
        lips = "#e8475f"
    else:
        g.append('<path d="M-20,2 C-26,-18 -8,-32 10,-24 C15,-22 17,-18 16,-13 C11,-16 4,-16 -2,-15 '
                 'C-4,-10 -8,-6 -12,-4 C-14,-8 -17,-8 -18,-4 Z" fill="#6b3e1e" stroke="%s" '
                 'stroke-width="1.4" stroke-linejoin="round"/>' % INK)
        g.append('<path d="M-10,-22 C-4,-25 2,-25 8,-22" fill="none" stroke="#9a6438" '
                 'stroke-width="1.6" stroke-linecap="round"/>')
        lips = "#c8646a"
    if eyes_closed:
        g.append('<path d="M5,-6 C7,-3.6 10,-3.6 12,-6" fill="none" stroke="%s" stroke-width="1.4" '
                 'stroke-linecap="round"/>' % INK)
        if who == "her":
            g.append('<path d="M6,-4.6 L4.4,-2.6 M8.4,-3.8 L7.8,-1.6" stroke="%s" stroke-width="1" '
                     'stroke-linecap="round"/>' % INK)
    else:
        g.append('<ellipse cx="9.6" cy="-5.4" rx="2" ry="2.6" fill="#3b2220"/>'
                 '<circle cx="10.2" cy="-6.4" r="0.7" fill="#fff"/>')
        if who == "her":
            g.append('<path d="M10.8,-7.8 L13.2,-9.4 M11.6,-6.6 L14,-7.4" stroke="%s" '
                     'stroke-width="0.9" stroke-linecap="round"/>' % INK)
    brow = "#6b3e1e" if who == "him" else "#7a3420"
    g.append('<path d="M6,-12 C8,-13.4 11,-13.4 13,-12" fill="none" stroke="%s" stroke-width="1.4" '
             'stroke-linecap="round"/>' % brow)
    g.append('<ellipse cx="8" cy="6" rx="3.4" ry="2" fill="#ff7d8c" fill-opacity="0.45"/>')
    px = 1.6 * pucker
    g.append('<path d="M%.2f,8.8 C%.2f,8 %.2f,8.6 %.2f,10.4 C%.2f,12 %.2f,13.2 %.2f,12.6" '
             'fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
             % (18.6, 20 + px, 21 + px, 21 + px, 21.2 + px, 20 + px, 18.6, lips, INK))
    g.append("</g>")
    return "".join(g)


def kiss_frame(f, n):
    # 0 .. 1 .. 0: how far they have leaned in; they hold the kiss in the middle frames
    phase = f / n
    lean = ease(min(1.0, max(0.0, (0.5 - abs(phase - 0.5)) * 3.2)))
    # the two of them in a round frame, so that their shoulders end on its rim
    o = ['<defs>%s<clipPath id="round"><circle cx="55" cy="55" r="50"/></clipPath></defs>'
         % RED_DEFS, '<circle cx="55" cy="55" r="50" fill="#fff0f4"/>',
         '<g clip-path="url(#round)">']
    x_him = 26 + 9.7 * lean
    x_her = 84 - 9.7 * lean
    tilt = 8 * lean
    closed = lean > 0.55
    o.append(profile(x_him, 62, tilt, False, "him", closed, lean))
    o.append(profile(x_her, 62, tilt, True, "her", closed, lean))
    o.append("</g>")
    o.append('<circle cx="55" cy="55" r="50" fill="none" stroke="#f29ab4" stroke-width="1.6"/>')
    # a heart rises from the kiss while they hold it
    kiss = max(0.0, (lean - 0.8) / 0.2)
    if kiss > 0:
        rise = (phase - 0.3) / 0.4
        rise = max(0.0, min(1.0, rise))
        o.append(glossy_heart(55, 46 - 22 * rise, 6 + 14 * ease(rise * 1.4), "url(#red)",
                              min(1.0, kiss * 1.5)))
        for k, (dx, dy) in enumerate(((-14, -6), (14, -10))):
            s = ease(rise * 1.6 - 0.3 * k)
            if s > 0.05:
                o.append(glossy_heart(55 + dx * s, 42 + dy * s - 8 * rise, 7 * s, "url(#pink)",
                                      min(1.0, kiss * 1.5)))
    return svg(105, 104, "\n".join(o), "Kissing couple, frame %d" % f, BOARD)


# ---------------------------------------------------------------- champ.gif

GOLD = ('<linearGradient id="gold" x1="0" y1="0" x2="1" y2="0"><stop offset="0" '
        'stop-color="#fff0a0"/><stop offset="0.45" stop-color="#f7c948"/><stop offset="1" '
        'stop-color="#d08a10"/></linearGradient>'
        '<linearGradient id="goldv" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
        'stop-color="#fff6c0"/><stop offset="0.5" stop-color="#f7c948"/><stop offset="1" '
        'stop-color="#c27a0c"/></linearGradient>')


def champ_frame(f, n):
    t = f / n
    lift = 1.6 * math.sin(2 * math.pi * t)
    # the rays stay on the glow behind him and fade from the cup, the focus, out before its rim,
    # well inside the frame
    o = ["<defs>%s%s" % (GOLD, RED_DEFS),
         '<clipPath id="glow"><circle cx="48" cy="50" r="44"/></clipPath>'
         '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="48" cy="50" r="44" '
         'fx="48" fy="%.2f"><stop offset="0" stop-color="#ffd84a" stop-opacity="0.6"/><stop '
         'offset="0.55" stop-color="#ffd84a" stop-opacity="0.5"/><stop offset="0.95" '
         'stop-color="#ffd84a" stop-opacity="0"/></radialGradient></defs>' % (20 - lift),
         '<rect width="96" height="96" fill="#fff"/>',
         '<circle cx="48" cy="50" r="44" fill="#fff6d8"/>']
    # rays behind the cup
    rays = ""
    for k in range(12):
        a = math.radians(k * 30 + 15 * t * 2)
        rays += "M48,%.2f L%.2f,%.2f L%.2f,%.2f Z " % (
            20 - lift, 48 + 46 * math.cos(a - 0.09), 20 - lift + 46 * math.sin(a - 0.09),
            48 + 46 * math.cos(a + 0.09), 20 - lift + 46 * math.sin(a + 0.09))
    o.append('<path d="%s" fill="url(#fade)" clip-path="url(#glow)"/>' % rays)
    # body and raised arms
    o.append('<path d="M14,96 C14,82 22,74 36,72 L60,72 C74,74 82,82 82,96 Z" fill="#e8413c" '
             'stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % INK)
    o.append('<path d="M40,72 L48,80 L56,72" fill="#fff" stroke="%s" stroke-width="1.2" '
             'stroke-linejoin="round"/>' % INK)
    o.append('<text x="48" y="93" font-family="DejaVu Sans" font-weight="bold" font-size="11" '
             'fill="#fff" text-anchor="middle" stroke="%s" stroke-width="0.6">1</text>' % INK)
    for side in (-1, 1):
        o.append('<path d="M%g,78 C%g,62 %g,50 %g,%.2f" fill="none" stroke="%s" stroke-width="9" '
                 'stroke-linecap="round"/>' % (48 + side * 24, 48 + side * 28, 48 + side * 20,
                                               48 + side * 11, 40 - lift, INK))
        o.append('<path d="M%g,78 C%g,62 %g,50 %g,%.2f" fill="none" stroke="#e8413c" '
                 'stroke-width="6.4" stroke-linecap="round"/>' % (48 + side * 24, 48 + side * 28,
                                                                  48 + side * 20, 48 + side * 11,
                                                                  40 - lift))
        o.append('<path d="M%g,62 C%g,52 %g,46 %g,%.2f" fill="none" stroke="%s" stroke-width="6.6" '
                 'stroke-linecap="round"/>' % (48 + side * 25, 48 + side * 23, 48 + side * 17,
                                               48 + side * 11, 40 - lift, INK))
        o.append('<path d="M%g,62 C%g,52 %g,46 %g,%.2f" fill="none" stroke="#f1c08f" '
                 'stroke-width="4.2" stroke-linecap="round"/>' % (48 + side * 25, 48 + side * 23,
                                                                  48 + side * 17, 48 + side * 11,
                                                                  40 - lift))
    # head, a little below the cup so that his hands show round its foot
    o.append('<g transform="translate(0 3.5)">')
    o.append('<path d="M44,64 L44,73 L52,73 L52,64 Z" fill="#d99a64" stroke="%s" stroke-width="1.2"/>'
             % INK)
    o.append('<ellipse cx="35" cy="56" rx="3" ry="4" fill="#f1c08f" stroke="%s" stroke-width="1.2"/>'
             '<ellipse cx="61" cy="56" rx="3" ry="4" fill="#f1c08f" stroke="%s" stroke-width="1.2"/>'
             % (INK, INK))
    o.append('<ellipse cx="48" cy="55" rx="13" ry="14" fill="#f1c08f" stroke="%s" stroke-width="1.4"/>'
             % INK)
    o.append('<path d="M35,52 C33,44 36,38 40,37 L41,33 L44,37 L47,32 L50,37 L54,33 L55,38 C60,39 '
             '63,45 61,52 C58,46 52,44 48,45 C43,44 38,46 35,52 Z" fill="#6b3e1e" stroke="%s" '
             'stroke-width="1.2" stroke-linejoin="round"/>' % INK)
    o.append('<path d="M40,55 C41.4,53 43.6,53 45,55 M51,55 C52.4,53 54.6,53 56,55" fill="none" '
             'stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % INK)
    o.append('<path d="M41,60 C43,67 53,67 55,60 C50,61.6 46,61.6 41,60 Z" fill="#8c2434" '
             'stroke="%s" stroke-width="1.1" stroke-linejoin="round"/>' % INK)
    o.append('<path d="M42.6,60.8 C46,61.8 50,61.8 53.4,60.8 L53,62.4 C49.6,63.2 46.4,63.2 43,62.4 Z" '
             'fill="#fff"/>')
    o.append('<g fill="#ff7d8c" fill-opacity="0.45"><ellipse cx="39" cy="60" rx="2.6" ry="1.5"/>'
             '<ellipse cx="57" cy="60" rx="2.6" ry="1.5"/></g>')
    o.append("</g>")
    # the trophy
    y = -lift
    o.append('<g transform="translate(0 %.2f)" stroke="%s" stroke-width="1.3" '
             'stroke-linejoin="round">' % (y, INK))
    o.append('<path d="M36,10 C28,9 27,20 37,23 M60,10 C68,9 69,20 59,23" fill="none" '
             'stroke-width="3.6"/>')
    o.append('<path d="M36,10 C28,9 27,20 37,23 M60,10 C68,9 69,20 59,23" fill="none" '
             'stroke="#f7c948" stroke-width="1.8"/>')
    o.append('<path d="M34,5 L62,5 C62,18 57,26 48,27 C39,26 34,18 34,5 Z" fill="url(#gold)"/>')
    o.append('<path d="M45,27 L51,27 L51.6,33 L44.4,33 Z" fill="url(#goldv)"/>')
    o.append('<rect x="38" y="33" width="20" height="7" rx="1.4" fill="#8a4a1c"/>')
    o.append('<rect x="42" y="34.6" width="12" height="3.6" rx="0.8" fill="#f7c948" stroke-width="0.6"/>')
    o.append('<path d="%s" fill="#fff6c0" stroke-width="0.8"/>' % star_path(48, 14.6, 5, 2.2))
    o.append("</g>")
    o.append('<path d="M38,8 C38,14 40,19 43,22" fill="none" stroke="#fff" stroke-width="1.5" '
             'stroke-linecap="round" stroke-opacity="0.85" transform="translate(0 %.2f)"/>' % y)
    for hx in (37.5, 58.5):
        o.append('<ellipse cx="%.2f" cy="%.2f" rx="3.8" ry="3.4" fill="#f1c08f" stroke="%s" '
                 'stroke-width="1.2"/>' % (hx, 37.6 - lift, INK))
    # twinkles round the cup
    for k, (sx, sy, r) in enumerate(((24, 11, 6), (74, 12, 6.5), (18, 30, 4.5), (80, 34, 4.5),
                                     (48, -2, 0))):
        if r == 0:
            continue
        s = math.sin(math.pi * ((t * 2 + k * 0.27) % 1.0))
        if s > 0.1:
            o.append('<path d="%s" fill="#ffe27a" stroke="%s" stroke-width="0.7" '
                     'stroke-linejoin="round"/>' % (sparkle_path(sx, sy - lift, r * s), INK))
    return svg(96, 96, "\n".join(o), "Champion with his trophy, frame %d" % f)


# ---------------------------------------------------------------- champlbl.gif

def champlbl_frame(f, n, sweep_frames):
    text = ('<text x="150" y="41" font-family="URW Bookman" font-weight="bold" font-size="37" '
            'text-anchor="middle" letter-spacing="2">CHAMPION</text>')
    o = ["<defs>", GOLD, '<clipPath id="letters">%s</clipPath>' % text,
         '<linearGradient id="shine" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff" '
         'stop-opacity="0"/><stop offset="0.5" stop-color="#fff" stop-opacity="0.95"/><stop '
         'offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>', "</defs>",
         '<rect width="300" height="56" fill="#fff"/>']
    o.append('<g transform="translate(2 2.4)" fill="%s" fill-opacity="0.22" stroke="%s" '
             'stroke-opacity="0.22" stroke-width="6" stroke-linejoin="round">%s</g>' % (INK, INK, text))
    o.append('<g fill="url(#goldv)" stroke="%s" stroke-width="2.6" stroke-linejoin="round" '
             'paint-order="stroke">%s</g>' % (INK, text))
    if f < sweep_frames:
        x = -60 + (f + 0.5) / sweep_frames * 400
        o.append('<g clip-path="url(#letters)"><rect x="%.1f" y="-10" width="34" height="76" '
                 'fill="url(#shine)" transform="skewX(-22)"/></g>' % x)
    for k, (sx, sy, r) in enumerate(((14, 16, 7), (286, 40, 7), (276, 10, 4.5), (24, 44, 4.5))):
        s = math.sin(math.pi * ((f / n + k * 0.25) % 1.0))
        if s > 0.25:
            o.append('<path d="%s" fill="#ffd54f" stroke="%s" stroke-width="0.7" '
                     'stroke-linejoin="round"/>' % (sparkle_path(sx, sy, r * s), INK))
    return svg(300, 56, "\n".join(o), "Champion title, frame %d" % f)


ANIMS = {
    "hearts": (16, hearts_frame),
    "couple_kiss": (16, kiss_frame),
    "champ": (12, champ_frame),
    "champlbl": (16, lambda f, n: champlbl_frame(f, n, 10)),
}


def main(out_dir):
    for name, (n, draw) in ANIMS.items():
        d = os.path.join(out_dir, name)
        os.makedirs(d, exist_ok=True)
        for f in range(n):
            with open(os.path.join(d, "f%02d.svg" % f), "w") as fh:
                fh.write(draw(f, n))


if __name__ == "__main__":
    main(sys.argv[1])
