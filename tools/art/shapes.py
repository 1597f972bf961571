# Shared drawing helpers for the generated pictures: palette, hearts, tufted and scalloped outlines.
import math

INK = "#3b2220"  # the one outline colour of every picture


def heart_path(cx, cy, size):
    """A heart whose bounding box is size x size, centred on (cx, cy)."""
    s = size / 100.0
    pts = [(50, 90), (22, 68), (4, 50), (4, 30), (4, 14), (16, 6), (28, 6), (38, 6), (46, 12),
           (50, 22), (54, 12), (62, 6), (72, 6), (84, 6), (96, 14), (96, 30), (96, 50), (78, 68),
           (50, 90)]
    p = [(cx + (x - 50) * s, cy + (y - 50) * s) for x, y in pts]
    d = "M%.1f,%.1f" % p[0]
    for i in range(1, len(p), 3):
        d += " C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (p[i] + p[i + 1] + p[i + 2])
    return d + " Z"


def _rot(cx, cy, x, y, deg):
    r = math.radians(deg)
    dx, dy = x - cx, y - cy
    return (cx + dx * math.cos(r) - dy * math.sin(r), cy + dx * math.sin(r) + dy * math.cos(r))


def tufts(cx, cy, rx, ry, n, depth, rot=0.0, a0=0.0, a1=360.0, lean=0.35):
    """Fur outline round an ellipse: n tufts that swell out to soft points."""
    def at(a, k):
        return _rot(cx, cy, cx + rx * k * math.cos(a), cy + ry * k * math.sin(a), rot)

    angles = [math.radians(a0 + (a1 - a0) * i / n) for i in range(n + 1)]
    d = "M%.1f,%.1f" % at(angles[0], 1)
    for a, b in zip(angles, angles[1:]):
        tip = at(a + (b - a) * (0.5 + lean), 1 + depth)
        c1 = at(a + (b - a) * 0.1, 1 + depth * 0.9)
        c2 = at(b - (b - a) * 0.1, 1 + depth * 0.5)
        d += " Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (c1 + tip + c2 + at(b, 1))
    return d + " Z"


def puffs(cx, cy, rx, ry, n, depth, a0=0.0, a1=360.0, phase=0.0):
    """Cloud outline round an ellipse: n round bumps (curly hair, clouds)."""
    def at(a, k):
        return (cx + rx * k * math.cos(a), cy + ry * k * math.sin(a))

    angles = [math.radians(a0 + phase + (a1 - a0) * i / n) for i in range(n + 1)]
    d = "M%.1f,%.1f" % at(angles[0], 1)
    for a, b in zip(angles, angles[1:]):
        m = (a + b) / 2
        c1 = at(a + (b - a) * 0.1, 1 + depth * 1.3)
        c2 = at(b - (b - a) * 0.1, 1 + depth * 1.3)
        e = at(b, 1)
        d += " C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (c1 + c2 + e)
        del m
    return d + " Z"


def scallop_line(points, bulge, start=True):
    """Path segments through the points, each span bowing out by `bulge` to its right-hand side."""
    d = "M%.1f,%.1f" % points[0] if start else ""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        d += " Q%.1f,%.1f %.1f,%.1f" % (mx + nx * bulge * ln, my + ny * bulge * ln, x1, y1)
    return d


def wave_points(x0, y0, x1, y1, amp, waves, steps=24, phase=0.0):
    """Points along a straight line from (x0, y0) to (x1, y1), rippled sideways."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / ln, dx / ln
    out = []
    for i in range(steps + 1):
        t = i / steps
        w = amp * math.sin(2 * math.pi * waves * t + phase) * math.sin(math.pi * t) ** 0.5
        out.append((x0 + dx * t + nx * w, y0 + dy * t + ny * w))
    return out


def polyline(points, start=True):
    d = "M%.1f,%.1f" % points[0] if start else ""
    for p in points[1:]:
        d += " L%.1f,%.1f" % p
    return d


def star_path(cx, cy, r_out, r_in, points=5, rot=-90.0):
    d = ""
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        d += ("M" if i == 0 else " L") + "%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a))
    return d + " Z"


def sparkle_path(cx, cy, r, w=0.22):
    """A four-pointed twinkle."""
    k = r * w
    return ("M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f "
            "Q%.2f,%.2f %.2f,%.2f Z" % (cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx,
                                        cy + r, cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx,
                                        cy - r))


def svg(width, height, body, comment, view=None):
    vb = view or "0 0 %g %g" % (width, height)
    return ('<!-- %s -->\n<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="%s">\n%s\n</svg>\n' % (comment, width, height, vb, body))
