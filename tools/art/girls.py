# Draws her eleven faces (girl1 .. girl11) as SVG: one shared face, eleven looks.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shapes import INK, puffs, scallop_line, svg, wave_points, polyline  # noqa: E402

W, H = 210, 226  # drawn at twice the picture size
CX = 105

SKIN = {  # base, shade
    "porcelain": ("#ffe4d4", "#f3c3a8"),
    "fair": ("#fddcc4", "#efb898"),
    "light": ("#f7d3b2", "#e4ad86"),
    "olive": ("#ecc096", "#d29d6e"),
    "medium": ("#dda274", "#c08052"),
    "tan": ("#c88a5a", "#a86c40"),
    "brown": ("#a76a42", "#87502e"),
    "deep": ("#7e4b2e", "#63371f"),
}


def shade(hexcol, f):
    """Lighten (f > 0) or darken (f < 0) a colour."""
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    if f >= 0:
        r, g, b = (c + (255 - c) * f for c in (r, g, b))
    else:
        r, g, b = (c * (1 + f) for c in (r, g, b))
    return "#%02x%02x%02x" % tuple(int(round(max(0, min(255, c)))) for c in (r, g, b))


# ---------------------------------------------------------------- hair styles
# Each style gives (back, front, extras): back is drawn behind the head, front over the
# forehead, extras are detail strokes in the hair's dark and light colours.

def hair_bob():
    back = ("M105,28 C154,28 172,60 170,104 C169,128 168,146 162,158 C152,163 140,160 134,154 "
            "L76,154 C70,160 58,163 48,158 C42,146 41,128 40,104 C38,60 56,28 105,28 Z")
    front = ("M105,33 C64,33 46,62 48,104 C49,128 50,144 52,157 C58,161 66,161 73,157 "
             "C66,140 62,120 63,100 C64,86 68,76 75,69 C94,79 120,76 137,60 C143,71 146,84 147,100 "
             "C148,120 144,140 137,157 C144,161 152,161 158,157 C160,144 161,128 162,104 "
             "C164,62 146,33 105,33 Z")
    lines = ["M75,69 C86,58 98,48 116,44", "M96,75 C108,66 120,56 128,46",
             "M56,110 C56,128 58,144 62,156", "M154,110 C154,128 152,144 148,156"]
    shine = ["M70,52 C82,42 100,38 118,40"]
    return back, front, lines, shine


def hair_long_straight():
    back = ("M105,26 C154,26 172,60 170,108 C170,150 174,190 178,226 L32,226 C36,190 40,150 "
            "40,108 C38,60 56,26 105,26 Z")
    front = ("M105,32 C70,32 50,56 48,100 C47,140 50,180 46,226 L68,226 C71,196 66,160 66,130 "
             "C66,100 72,76 84,62 C94,52 102,44 105,40 C108,44 116,52 126,62 C138,76 144,100 "
             "144,130 C144,160 139,196 142,226 L164,226 C160,180 163,140 162,100 C160,56 140,32 "
             "105,32 Z")
    lines = ["M58,120 C58,160 58,190 56,222", "M152,120 C152,160 152,190 154,222",
             "M100,42 C88,50 76,62 70,80", "M110,42 C122,50 134,62 140,80"]
    shine = ["M66,64 C74,50 86,40 98,37", "M144,64 C136,50 124,40 112,37"]
    return back, front, lines, shine


def hair_curls():
    back = puffs(105, 104, 70, 76, 16, 0.09, a0=-90)
    # curly fringe: bumps across the forehead and down the temples
    inner = [(150, 124), (150, 100), (146, 82), (136, 70), (121, 64), (105, 66), (89, 64),
             (74, 70), (64, 82), (60, 100), (60, 124)]
    front = (puffs(105, 100, 58, 66, 11, 0.1, a0=180, a1=360) .replace(" Z", "")
             + " L163,100 L158,124" + scallop_line(inner, 0.28, start=False)[0:]
             + " L47,100 Z")
    lines = ["M60,70 c-6,-4 -4,-12 3,-11 c5,1 4,7 0,7", "M148,72 c6,-4 4,-12 -3,-11 c-5,1 -4,7 0,7",
             "M100,44 c-5,-5 1,-12 7,-8 c4,3 1,8 -3,6", "M48,132 c-6,-4 -3,-12 4,-10 c4,2 3,7 -1,7",
             "M162,132 c6,-4 3,-12 -4,-10 c-4,2 -3,7 1,7", "M126,48 c-2,-6 6,-9 9,-4",
             "M76,50 c2,-6 -6,-9 -9,-4", "M44,160 c-4,-6 2,-12 8,-8", "M166,160 c4,-6 -2,-12 -8,-8"]
    shine = ["M82,40 C92,34 104,33 114,35"]
    return back, front, lines, shine


def hair_ponytail():
    back = ("M105,30 C150,30 166,60 164,100 L160,118 L50,118 L46,100 C44,60 60,30 105,30 Z "
            "M146,60 C184,60 196,98 186,136 C178,168 190,194 178,222 C166,204 158,172 160,142 "
            "C162,112 158,86 142,72 Z")
    front = ("M56,100 C52,60 74,35 105,35 C136,35 158,60 154,100 C150,82 144,70 134,64 "
             "C122,58 100,58 84,62 C72,68 62,82 56,100 Z "
             "M62,80 C54,98 56,118 66,130 C63,114 64,98 72,84 Z")
    lines = ["M84,62 C92,50 104,42 118,40", "M100,58 C110,50 122,46 134,48",
             "M172,92 C180,118 172,140 170,160", "M178,150 C182,172 178,192 176,208"]
    shine = ["M70,56 C80,44 96,38 112,39", "M160,76 C170,86 174,100 174,112"]
    extras = '<rect x="140" y="54" width="14" height="10" rx="4" transform="rotate(35 147 59)" fill="#e8413c" stroke="%s" stroke-width="2"/>' % INK
    return back, front, lines, shine, extras


def hair_afro():
    back = puffs(105, 82, 84, 70, 22, 0.06, a0=-90)
    front = ("M54,106 C46,64 66,34 105,34 C144,34 164,64 156,106 C153,90 147,78 138,72 "
             "C122,64 88,64 72,72 C63,78 57,90 54,106 Z")
    lines = ["M40,70 c-5,-3 -3,-9 2,-8", "M60,36 c-4,-4 0,-10 5,-7", "M96,22 c-3,-5 3,-9 7,-5",
             "M140,26 c3,-5 9,-2 8,3", "M170,60 c5,-3 9,2 6,6", "M30,110 c-5,-1 -5,-8 0,-8",
             "M180,112 c5,-1 5,-8 0,-8", "M120,40 c2,-4 8,-3 7,2", "M76,30 c-1,-5 6,-7 7,-2",
             "M46,140 c-4,0 -5,-6 -1,-7", "M164,142 c4,0 5,-6 1,-7"]
    shine = []
    extras = ('<path d="M50,88 C50,60 74,42 105,42 C136,42 160,60 160,88 L152,92 C150,68 130,54 '
              '105,54 C80,54 60,68 58,92 Z" fill="#3fb5a8" stroke="%s" stroke-width="2.2" '
              'stroke-linejoin="round"/><g fill="#fff" fill-opacity="0.8"><circle cx="72" cy="58" '
              'r="2"/><circle cx="90" cy="50" r="2"/><circle cx="110" cy="48" r="2"/><circle '
              'cx="130" cy="52" r="2"/><circle cx="146" cy="62" r="2"/><circle cx="60" cy="72" '
              'r="2"/><circle cx="154" cy="76" r="2"/></g>' % INK)
    return back, front, lines, shine, extras


def hair_pixie():
    back = ("M105,31 C148,31 165,60 163,96 C163,108 159,118 155,124 L55,124 C51,118 47,108 47,96 "
            "C45,60 62,31 105,31 Z")
    front = ("M51,102 C47,60 68,33 106,33 C141,33 161,56 159,98 C155,86 151,78 146,73 "
             "C132,82 110,87 88,85 C96,79 100,73 102,66 C88,73 74,77 62,81 C57,87 53,94 51,102 Z "
             "M54,96 L58,124 L65,103 Z M156,96 L152,124 L145,103 Z")
    lines = ["M88,85 C104,78 124,68 138,50", "M102,66 C110,56 118,48 124,42",
             "M62,81 C72,68 86,54 96,46"]
    shine = ["M72,48 C86,38 104,35 120,38"]
    return back, front, lines, shine


def hair_wavy():
    right = wave_points(166, 100, 180, 226, 6, 3.5)
    left = wave_points(30, 226, 44, 100, 6, 3.5)
    back = ("M105,26 C152,26 168,60 166,100 " + polyline(right, start=False) + " L30,226 "
            + polyline(left, start=False) + " C42,60 58,26 105,26 Z")
    # parted at x 90, the big sweep falling to the picture's right
    lock_l = wave_points(50, 104, 46, 220, 4, 3, phase=1.0)
    lock_r = wave_points(166, 220, 160, 104, 4, 3, phase=1.0)
    front = ("M90,32 C62,34 48,60 50,104 " + polyline(lock_l, start=False)
             + " L68,220 C70,190 64,160 64,130 C64,104 68,84 78,72 C82,60 86,48 90,40 "
             "C100,54 120,66 142,72 C148,86 148,104 146,130 C146,160 142,190 144,220 "
             + polyline(lock_r, start=False) + " C164,56 134,30 90,32 Z")
    lines = ["M90,40 C104,54 124,64 146,70", "M94,36 C110,44 128,50 150,62",
             "M56,130 C52,160 60,190 54,216", "M154,130 C158,160 150,190 156,216"]
    shine = ["M100,36 C116,38 134,46 148,58", "M60,66 C66,52 76,42 86,38"]
    return back, front, lines, shine


def braid(x0, y0, x1, y1, w, segs):
    """One box braid from (x0, y0) to (x1, y1): outline plus its crossings."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * w / 2, dx / ln * w / 2
    outline = ("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" %
               (x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny))
    cross = ""
    for i in range(1, segs):
        t = i / segs
        px, py = x0 + dx * t, y0 + dy * t
        cross += " M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (
            px + nx, py + ny, px + dx / ln * 3, py + dy / ln * 3, px - nx, py - ny)
    return outline, cross


def hair_braids():
    back = ("M105,28 C150,28 172,56 172,100 C176,150 182,190 184,226 L26,226 C28,190 34,150 "
            "38,100 C38,56 60,28 105,28 Z")
    front = ("M55,100 C51,58 74,34 105,34 C136,34 159,58 155,100 C151,80 141,66 127,60 "
             "L105,56 L83,60 C69,66 59,80 55,100 Z")
    outl, cross = [], []
    for x0, x1 in ((56, 50), (64, 62), (146, 148), (154, 160)):
        o, c = braid(x0, 92, x1, 214, 9, 12)
        outl.append(o)
        cross.append(c)
    lines = ["M105,36 L105,56", "M105,56 C94,46 80,44 70,50", "M105,56 C116,46 130,44 140,50",
             "M83,60 C76,54 66,56 60,66", "M127,60 C134,54 144,56 150,66",
             "M44,120 L40,220", "M166,120 L170,220", "M36,150 L32,224", "M174,150 L178,224"]
    shine = ["M74,46 C86,39 98,37 108,38"]
    beads = ""
    for x in (50, 62, 148, 160):
        beads += ('<ellipse cx="%d" cy="217" rx="5" ry="4" fill="#f7c948" stroke="%s" '
                  'stroke-width="1.6"/>' % (x, INK))
    extras = ('<path d="%s" class="hair" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
              '<path d="%s" fill="none" class="hairline" stroke-width="1.4"/>%s'
              % (" ".join(outl), INK, " ".join(cross), beads))
    return back, front, lines, shine, extras


def hair_bun():
    back = ("M105,34 C148,34 162,62 160,100 L150,118 L60,118 L50,100 C48,62 62,34 105,34 Z")
    bun = "M105,4 C124,4 134,14 134,26 C134,38 122,44 105,44 C88,44 76,38 76,26 C76,14 86,4 105,4 Z"
    front = ("M54,104 C50,64 72,38 105,38 C138,38 160,64 156,104 C152,86 146,74 136,68 "
             "C122,60 88,60 74,68 C64,74 58,86 54,104 Z "
             "M64,80 C54,98 56,124 68,140 C64,122 64,102 70,86 Z "
             "M146,80 C156,98 154,124 142,140 C146,122 146,102 140,86 Z")
    lines = ["M90,64 C96,54 102,46 105,40", "M120,64 C114,54 108,46 105,40",
             "M94,12 C102,20 114,22 124,16", "M86,26 C96,34 116,34 126,26"]
    shine = ["M90,10 C98,7 110,7 118,10", "M72,54 C82,46 94,42 104,41"]
    extras = ('<path d="M84,40 C92,44 118,44 126,40" fill="none" stroke="#f06292" '
              'stroke-width="5" stroke-linecap="round"/>')
    return back, front, lines, shine, extras, bun


def hair_waves_flower():
    back = ("M105,28 C152,28 170,60 168,104 C168,130 172,150 182,164 C170,172 154,170 146,160 "
            "L64,160 C56,170 40,172 28,164 C38,150 42,130 42,104 C40,60 58,28 105,28 Z")
    front = ("M124,34 C88,32 58,50 51,90 C47,120 50,140 56,157 C63,162 71,160 74,155 "
             "C65,137 62,116 64,100 C68,82 80,70 98,62 C108,58 118,50 124,44 C132,54 142,68 "
             "146,86 C150,108 148,136 139,155 C146,161 154,161 159,156 C163,136 165,112 160,90 "
             "C154,56 140,36 124,34 Z")
    lines = ["M124,44 C112,56 96,62 80,72", "M120,38 C104,42 86,50 70,64",
             "M54,120 C54,136 56,148 60,156", "M156,120 C156,136 154,148 150,156",
             "M36,150 C42,158 50,162 58,160", "M174,150 C168,158 160,162 152,160"]
    shine = ["M132,40 C144,50 152,62 156,76"]
    petals = ""
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        px, py = 66 + 8 * math.cos(a), 60 + 8 * math.sin(a)
        petals += ('<circle cx="%.1f" cy="%.1f" r="7" fill="#e8413c" stroke="%s" '
                   'stroke-width="1.6"/>' % (px, py, INK))
    extras = ('<g>%s<circle cx="66" cy="60" r="5" fill="#ffd54f" stroke="%s" stroke-width="1.6"/>'
              '<circle cx="64.5" cy="58.5" r="1.6" fill="#fff" fill-opacity="0.8"/></g>'
              % (petals, INK))
    return back, front, lines, shine, extras


def hair_lob_bangs():
    back = ("M105,28 C154,28 170,60 168,104 C168,130 170,150 172,168 L38,168 C40,150 42,130 "
            "42,104 C40,60 56,28 105,28 Z")
    fringe = [(144, 80), (131, 83), (118, 81), (105, 84), (92, 81), (79, 83), (66, 80)]
    front = ("M49,110 C45,60 68,32 105,32 C142,32 165,60 161,110 C159,140 161,156 165,169 "
             "L146,169 C143,150 146,130 148,110 C148,96 147,86 144,80"
             + scallop_line(fringe, -0.12, start=False)
             + " C63,86 62,96 62,110 C64,130 67,150 64,169 L45,169 C49,156 51,140 49,110 Z")
    lines = ["M92,40 C88,56 88,70 92,81", "M118,40 C122,56 122,70 118,81",
             "M105,36 L105,82", "M55,120 C55,140 56,156 54,166", "M155,120 C155,140 154,156 156,166"]
    shine = ["M70,50 C84,40 98,37 112,37"]
    return back, front, lines, shine


STYLES = {
    "bob": hair_bob, "long": hair_long_straight, "curls": hair_curls, "ponytail": hair_ponytail,
    "afro": hair_afro, "pixie": hair_pixie, "wavy": hair_wavy, "braids": hair_braids,
    "bun": hair_bun, "waves_flower": hair_waves_flower, "lob": hair_lob_bangs,
}

# ---------------------------------------------------------------- clothes


def top(kind, colour, pattern, dot="#fff"):
    dark = shade(colour, -0.25)
    light = shade(colour, 0.35)
    shapes = {
        "round": "M12,226 C14,202 36,188 74,180 C84,193 126,193 136,180 C174,188 196,202 198,226 Z",
        "v": "M12,226 C14,202 36,188 72,180 L105,212 L138,180 C174,188 196,202 198,226 Z",
        "scoop": "M12,226 C14,202 36,188 70,181 C80,206 130,206 140,181 C174,188 196,202 198,226 Z",
        "off": ("M14,226 C15,212 19,201 26,193 C52,189 78,192 105,193 C132,192 158,189 184,193 "
                "C191,201 195,212 196,226 Z"),
        "turtle": ("M12,226 C14,202 40,190 84,182 L84,162 C96,168 114,168 126,162 L126,182 "
                   "C170,190 196,202 198,226 Z"),
        "collar": "M12,226 C14,202 36,188 74,180 C84,193 126,193 136,180 C174,188 196,202 198,226 Z",
    }
    d = shapes[kind]
    out = ['<clipPath id="topclip"><path d="%s"/></clipPath>' % d,
           '<path d="%s" fill="url(#cloth)" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
           % (d, INK)]
    out.insert(0, '<linearGradient id="cloth" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
               'stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
               % (light if pattern != "stripes" else colour, dark))
    if pattern == "dots":
        dots = "".join('<circle cx="%d" cy="%d" r="3.4"/>' % (x + (9 if (y // 18) % 2 else 0), y)
                       for y in range(186, 230, 18) for x in range(10, 206, 18))
        out.append('<g clip-path="url(#topclip)" fill="%s" fill-opacity="0.85">%s</g>' % (dot, dots))
    if pattern == "stripes":
        bars = "".join('<rect x="0" y="%d" width="210" height="7"/>' % y for y in range(184, 230, 15))
        out.append('<g clip-path="url(#topclip)" fill="#fdf8ef">%s</g>' % bars)
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
                   % (d, INK))
    if kind == "off":
        edge = [(26, 193), (40, 190.6), (54, 190.2), (68, 191.2), (82, 192.2), (96, 192.8),
                (110, 192.8), (124, 192.2), (138, 191.2), (152, 190.2), (166, 190.6), (184, 193)]
        frill = " ".join("M%.1f,%.1f" % p + " L%.1f,%.1f" % (p[0], p[1] + 9) for p in edge[1:-1])
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                   % (scallop_line(edge, -0.3) + " L188,203 L22,203 Z", light, INK))
        out.append('<path d="%s" stroke="%s" stroke-width="1.2" stroke-opacity="0.45"/>'
                   % (frill, INK))
    if kind == "turtle":
        out.append('<path d="M90,166 L90,182 M98,168 L98,184 M106,168 L106,184 M114,168 L114,184 '
                   'M120,166 L120,182" stroke="%s" stroke-width="1.6"/>' % dark)
    if kind == "collar":
        out.append('<path d="M74,180 C80,188 92,194 104,194 L92,206 Z M136,180 C130,188 118,194 '
                   '106,194 L118,206 Z" fill="#fdfaf4" stroke="%s" stroke-width="2" '
                   'stroke-linejoin="round"/>' % INK)
        out.append('<circle cx="105" cy="204" r="2.4" fill="%s"/><circle cx="105" cy="217" r="2.4" '
                   'fill="%s"/>' % (dark, dark))
    out.append('<path d="M40,200 C32,206 26,214 24,224" fill="none" stroke="#fff" '
               'stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>')
    return "\n".join(out)


# ---------------------------------------------------------------- the face

def eye(iris, lash, mirror):
    t = ' transform="matrix(-1 0 0 1 210 0)"' if mirror else ""
    cid = "eyeR" if mirror else "eyeL"
    white = "M71,105 C75,96 91,94.5 97,102 C93,110 77,111.5 71,105 Z"
    return ("<g%s>"
            '<clipPath id="%s"><path d="%s"/></clipPath>'
            '<path d="%s" fill="#fff"/>'
            '<g clip-path="url(#%s)">'
            '<circle cx="85" cy="103" r="7.6" fill="url(#iris)" stroke="%s" stroke-width="1"/>'
            '<circle cx="85" cy="103" r="3.6" fill="#1e1410"/>'
            '<circle cx="87.8" cy="100" r="2.1" fill="#fff"/>'
            '<circle cx="82.6" cy="106" r="1" fill="#fff" fill-opacity="0.9"/>'
            "</g>"
            '<path d="M70,105.5 C74,95.5 92,93.5 98.5,101.6" fill="none" stroke="%s" '
            'stroke-width="2.8" stroke-linecap="round"/>'
            '<path d="M71.5,103 L66.5,99 M74,99.4 L70,94.6 M77.6,97 L75.2,92.4" stroke="%s" '
            'stroke-width="1.9" stroke-linecap="round"/>'
            '<path d="M75,108.6 C80,111 90,110.6 95,106.4" fill="none" stroke="%s" '
            'stroke-opacity="0.35" stroke-width="1.3" stroke-linecap="round"/>'
            "</g>" % (t, cid, white, white, cid, INK, lash, lash, INK))


def brow(colour, mirror, lift=0):
    t = ' transform="matrix(-1 0 0 1 210 0)"' if mirror else ""
    return ('<path%s d="M70,%g C76,%g 88,%g 97,%g" fill="none" stroke="%s" stroke-width="3.4" '
            'stroke-linecap="round"/>' % (t, 90 - lift, 83 - lift, 82 - lift, 86 - lift, colour))


def mouth(kind, lips):
    dark = shade(lips, -0.3)
    if kind == "grin":
        return ('<path d="M90,136 C95,148 115,148 120,136 C112,139 98,139 90,136 Z" fill="#8c2434" '
                'stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
                '<path d="M92.4,137.6 C100,139.6 110,139.6 117.6,137.6 L116.4,140.6 C109,142.4 '
                '101,142.4 93.6,140.6 Z" fill="#fff"/>'
                '<path d="M97,144.4 C101,142.6 109,142.6 113,144.4 C109,146.4 101,146.4 97,144.4 Z" '
                'fill="#f07a8a"/>'
                '<path d="M88.6,135.4 C89.6,134.4 90.4,134.6 91.2,135.6 M121.4,135.4 C120.4,134.4 '
                '119.6,134.6 118.8,135.6" stroke="%s" stroke-width="1.4" stroke-linecap="round" '
                'fill="none"/>'
                '<path d="M98,148.6 C102,149.8 108,149.8 112,148.6" fill="none" stroke="%s" '
                'stroke-width="1.6" stroke-linecap="round" stroke-opacity="0.7"/>'
                % (INK, INK, lips))
    # a closed, smiling mouth with full lips
    return ('<path d="M90,138 C95,134.6 100,134 105,135.6 C110,134 115,134.6 120,138 C114,140 '
            '96,140 90,138 Z" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
            '<path d="M90,138 C96,140 114,140 120,138 C116,145.6 94,145.6 90,138 Z" fill="%s" '
            'stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
            '<path d="M88,136.4 C92,139.6 118,139.6 122,136.4" fill="none" stroke="%s" '
            'stroke-width="1.8" stroke-linecap="round"/>'
            '<ellipse cx="100" cy="141.4" rx="3.4" ry="1.3" fill="#fff" fill-opacity="0.6"/>'
            % (lips, INK, shade(lips, -0.08), INK, dark))


def glasses(colour):
    return ('<g fill="#ffffff" fill-opacity="0.16" stroke="%s" stroke-width="3.2">'
            '<circle cx="84" cy="103" r="16"/><circle cx="126" cy="103" r="16"/></g>'
            '<path d="M100,101 C103,98 107,98 110,101 M68,100 L58,97 M142,100 L152,97" fill="none" '
            'stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M74,96 L80,90 M116,96 L122,90" stroke="#fff" stroke-width="2" '
            'stroke-linecap="round" stroke-opacity="0.8"/>' % (colour, colour))


def earring(kind):
    if kind == "hoops":
        return ('<g fill="none" stroke="%s" stroke-width="4.4"><circle cx="55" cy="130" r="9"/>'
                '<circle cx="155" cy="130" r="9"/></g><g fill="none" stroke="#f7c948" '
                'stroke-width="2.4"><circle cx="55" cy="130" r="9"/><circle cx="155" cy="130" r="9"/>'
                '</g>' % INK)
    if kind == "pearls":
        return ('<g fill="#fffaf0" stroke="%s" stroke-width="1.4"><circle cx="55" cy="121" r="3.6"/>'
                '<circle cx="155" cy="121" r="3.6"/></g>' % INK)
    if kind == "studs":
        return ('<g fill="#8fd3ff" stroke="%s" stroke-width="1.2"><path d="M55,117 L58,120.5 L55,124 '
                'L52,120.5 Z"/><path d="M155,117 L158,120.5 L155,124 L152,120.5 Z"/></g>' % INK)
    if kind == "drops":
        return ('<g stroke="%s" stroke-width="1.4"><path d="M55,121 L55,126" fill="none"/>'
                '<path d="M155,121 L155,126" fill="none"/><path d="M55,125 C59,130 58,135 55,135 '
                'C52,135 51,130 55,125 Z" fill="#e8413c"/><path d="M155,125 C159,130 158,135 155,135 '
                'C152,135 151,130 155,125 Z" fill="#e8413c"/></g>' % INK)
    return ""


def necklace(kind):
    if kind == "heart":
        return ('<path d="M86,176 C92,190 118,190 124,176" fill="none" stroke="#e0a020" '
                'stroke-width="1.6"/><path d="M105,196 C101,193 98.6,191 98.6,188.6 C98.6,187 99.8,'
                '186 101.2,186 C102.6,186 103.8,187 105,188.4 C106.2,187 107.4,186 108.8,186 C110.2,'
                '186 111.4,187 111.4,188.6 C111.4,191 109,193 105,196 Z" fill="#f7c948" stroke="%s" '
                'stroke-width="1.2"/>' % INK)
    if kind == "pearls":
        beads = "".join('<circle cx="%.1f" cy="%.1f" r="2.6"/>' % (
            105 + 26 * math.cos(math.radians(a)), 170 + 16 * math.sin(math.radians(a)))
            for a in range(20, 165, 12))
        return '<g fill="#fffaf0" stroke="%s" stroke-width="0.9">%s</g>' % (INK, beads)
    return ""


def girl(g):
    skin, skin_dark = SKIN[g["skin"]]
    hair = g["hair"]
    hair_light, hair_dark = shade(hair, 0.38), shade(hair, -0.35)
    parts = STYLES[g["style"]]()
    back, front, lines, shine = parts[:4]
    extras = parts[4] if len(parts) > 4 else ""
    bun = parts[5] if len(parts) > 5 else ""
    bg = g["bg"]
    o = []
    o.append("<defs>")
    o.append('<radialGradient id="bg" cx="0.5" cy="0.42" r="0.75"><stop offset="0" stop-color="%s"/>'
             '<stop offset="1" stop-color="%s"/></radialGradient>' % (shade(bg, 0.55), bg))
    o.append('<radialGradient id="skin" cx="0.45" cy="0.38" r="0.7"><stop offset="0" '
             'stop-color="%s"/><stop offset="0.7" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
             '</radialGradient>' % (shade(skin, 0.25), skin, skin_dark))
    o.append('<linearGradient id="hair" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" '
             'stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
             % (shade(hair, 0.12), shade(hair, -0.18)))
    o.append('<radialGradient id="iris" cx="0.4" cy="0.35" r="0.7"><stop offset="0" '
             'stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
             % (shade(g["eyes"], 0.35), shade(g["eyes"], -0.3)))
    o.append("<style>.hair{fill:url(#hair)} .hairline{stroke:%s}</style>" % hair_dark)
    o.append("</defs>")
    o.append('<rect width="%d" height="%d" fill="url(#bg)"/>' % (W, H))
    o.append('<g fill="#fff" fill-opacity="0.35"><circle cx="28" cy="30" r="10"/>'
             '<circle cx="186" cy="44" r="6"/><circle cx="176" cy="20" r="3.5"/></g>')
    # hair behind the head
    hair_stroke = 'stroke="%s" stroke-width="2.2" stroke-linejoin="round"' % INK
    if bun:
        o.append('<path d="%s" fill="url(#hair)" %s/>' % (bun, hair_stroke))
    o.append('<path d="%s" fill="url(#hair)" %s/>' % (back, hair_stroke))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>'
             % (" ".join(lines[len(lines) // 2:]), hair_dark) if g["style"] in ("ponytail",) else "")
    # shoulders and neck
    o.append('<path d="M22,226 C24,200 42,186 80,178 L88,170 L122,170 L130,178 C168,186 186,200 '
             '188,226 Z" fill="url(#skin)" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
             % INK)
    o.append('<path d="M88,132 L88,176 C96,184 114,184 122,176 L122,132 Z" fill="%s" stroke="%s" '
             'stroke-width="2.2"/>' % (skin, INK))
    o.append('<path d="M88,146 C96,162 114,162 122,146 L122,132 L88,132 Z" fill="%s"/>' % skin_dark)
    o.append(necklace(g.get("necklace", "")) if g["top"] in ("v", "scoop", "off") else "")
    o.append(top(g["top"], g["cloth"], g.get("pattern", ""), g.get("dot", "#fff")))
    if g.get("necklace") and g["top"] not in ("v", "scoop", "off", "turtle"):
        o.append(necklace(g["necklace"]))
    # ears and head
    o.append('<g fill="%s" stroke="%s" stroke-width="2.2"><ellipse cx="58" cy="108" rx="7.5" '
             'ry="12"/><ellipse cx="152" cy="108" rx="7.5" ry="12"/></g>' % (skin, INK))
    o.append('<path d="M57,101 C54,106 55,112 59,115 M153,101 C156,106 155,112 151,115" fill="none" '
             'stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % skin_dark)
    o.append(earring(g.get("earrings", "")))
    jaw = g.get("jaw", 0)
    o.append('<path d="M105,42 C136,42 152,64 152,100 C152,%g 134,160 105,162 C76,160 58,%g 58,100 '
             'C58,64 74,42 105,42 Z" fill="url(#skin)" stroke="%s" stroke-width="2.2"/>'
             % (132 + jaw, 132 + jaw, INK))
    # face
    o.append('<g fill="#ff7d8c" fill-opacity="0.32"><ellipse cx="76" cy="124" rx="9.5" ry="5.5"/>'
             '<ellipse cx="134" cy="124" rx="9.5" ry="5.5"/></g>')
    if g.get("freckles"):
        o.append('<g fill="%s" fill-opacity="0.55">' % skin_dark + "".join(
            '<circle cx="%g" cy="%g" r="1.2"/><circle cx="%g" cy="%g" r="1.2"/>' % (x, y, 210 - x, y)
            for x, y in ((72, 118), (78, 121), (84, 118), (75, 124), (81, 125))) + "</g>")
    o.append(eye(g["eyes"], "#2a1812", False))
    o.append(eye(g["eyes"], "#2a1812", True))
    brow_col = shade(hair, -0.45)
    o.append(brow(brow_col, False, g.get("brow", 0)))
    o.append(brow(brow_col, True, g.get("brow", 0)))
    o.append('<path d="M104,112 C101.6,119 100.6,123 103.6,124.6 C105.6,125.4 108,125 109.4,123.6" '
             'fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>'
             % skin_dark)
    o.append(mouth(g["mouth"], g["lips"]))
    if g.get("glasses"):
        o.append(glasses(g["glasses"]))
    # hair in front
    o.append('<path d="%s" fill="url(#hair)" %s/>' % (front, hair_stroke))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>'
             % (" ".join(lines), hair_dark))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" '
             'stroke-opacity="0.75"/>' % (" ".join(shine), hair_light))
    o.append(extras)
    if g.get("bow"):
        o.append('<g stroke="%s" stroke-width="2" stroke-linejoin="round" fill="%s">'
                 '<path d="M140,40 C150,28 166,30 162,44 C160,52 150,50 140,46 Z"/>'
                 '<path d="M140,46 C132,56 118,58 120,46 C121,38 132,38 140,40 Z"/>'
                 '<circle cx="140" cy="43" r="4.6"/></g>' % (INK, g["bow"]))
    return svg(105, 113, "\n".join(x for x in o if x), "Her face no. %d: %s" % (g["n"], g["about"]),
               view="0 0 %d %d" % (W, H))


GIRLS = [
    dict(about="blonde bob with a bow", style="bob", hair="#f4c95d", skin="porcelain",
         eyes="#4a90d9", lips="#e8647a", top="round", cloth="#ff8fb6", pattern="dots",
         bg="#cfe3ff", mouth="grin", earrings="pearls", bow="#ff5f8f"),
    dict(about="long straight black hair", style="long", hair="#2e2433", skin="light",
         eyes="#6b4226", lips="#d64d6a", top="v", cloth="#e8413c", bg="#ffe2c6", mouth="smile",
         necklace="heart", earrings="studs"),
    dict(about="red curls and freckles", style="curls", hair="#d9552c", skin="fair",
         eyes="#4aa35a", lips="#e86a72", top="scoop", cloth="#3fb5a8", bg="#fff0b8", mouth="grin",
         freckles=True, brow=2),
    dict(about="brown ponytail", style="ponytail", hair="#8a5530", skin="medium", eyes="#8a6a30",
         lips="#d85a6a", top="collar", cloth="#ffd54f", bg="#cdeedb", mouth="smile",
         earrings="drops"),
    dict(about="afro and gold hoops", style="afro", hair="#2c1b12", skin="deep", eyes="#5a3216",
         lips="#b5485a", top="off", cloth="#ff8a3c", bg="#e4d6ff", mouth="grin", earrings="hoops"),
    dict(about="platinum pixie cut", style="pixie", hair="#f59ab8", skin="light", eyes="#6d8fb0",
         lips="#e0607a", top="turtle", cloth="#8e6bd8", bg="#ffd6e4", mouth="smile",
         earrings="studs", brow=3),
    dict(about="long auburn waves", style="wavy", hair="#a5462a", skin="olive", eyes="#6a8a3a",
         lips="#d0506a", top="round", cloth="#5cb85c", bg="#d4ecf6", mouth="grin",
         necklace="pearls"),
    dict(about="box braids with beads", style="braids", hair="#2a1a12", skin="brown",
         eyes="#4a2a14", lips="#a83a4c", top="scoop", cloth="#ff7a6b", bg="#e6f7c8", mouth="smile",
         earrings="studs"),
    dict(about="top bun", style="bun", hair="#4e2e1c", skin="olive", eyes="#5a3418",
         lips="#c85060", top="round", cloth="#35508a", pattern="stripes", bg="#ffdcc2",
         mouth="grin", earrings="pearls"),
    dict(about="dark waves with a flower", style="waves_flower", hair="#231612", skin="tan",
         eyes="#4a2a14", lips="#c8405a", top="v", cloth="#fff3e0", pattern="dots", dot="#e8413c", bg="#d8ddff", mouth="smile",
         earrings="drops"),
    dict(about="honey bob with bangs and glasses", style="lob", hair="#b97b3f", skin="fair",
         eyes="#5d84b0", lips="#e0707a", top="collar", cloth="#5a8fd0", bg="#f2e2cc", mouth="grin",
         glasses="#c0392b"),
]


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for i, g in enumerate(GIRLS, 1):
        g["n"] = i
        with open(os.path.join(out_dir, "girl%d.svg" % i), "w") as f:
            f.write(girl(g))


if __name__ == "__main__":
    main(sys.argv[1])
