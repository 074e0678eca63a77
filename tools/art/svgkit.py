"""Small helpers for writing nanosvg-safe SVG files.

Only paths, fills, strokes, userSpaceOnUse gradients and opacity; attributes, never CSS.
"""
import math
import os

INK = "#2d2438"  # the dark outline shared by every sprite
OUT_W = 4.0


def f(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.nid = 0

    def grad(self, x1, y1, x2, y2, stops):
        self.nid += 1
        gid = "g%d" % self.nid
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, '' if op is None else ' stop-opacity="%s"' % f(op))
                     for o, c, op in [(s + (None,))[:3] for s in stops])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), st))
        return "url(#%s)" % gid

    def rgrad(self, cx, cy, r, stops):
        self.nid += 1
        gid = "g%d" % self.nid
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, '' if op is None else ' stop-opacity="%s"' % f(op))
                     for o, c, op in [(s + (None,))[:3] for s in stops])
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), st))
        return "url(#%s)" % gid

    def path(self, d, fill="none", stroke=None, sw=OUT_W, opacity=None, cap="round"):
        a = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"' % (stroke, f(sw), cap)
        if opacity is not None:
            a += ' opacity="%s"' % f(opacity)
        self.body.append(a + "/>")

    def raw(self, s):
        self.body.append(s)

    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (f(self.w), f(self.h), f(self.w), f(self.h))]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out += self.body
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())


# ---- shape helpers -------------------------------------------------------

def poly(pts, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + ("Z" if close else "")


def bez(segs, close=True):
    """segs: list of points; first is the start, then triples (c1, c2, p) of cubic curves or single points (lines).
    close=False leaves the path open (an outline that skips the edge from the last point back to the first)."""
    d = "M%s %s" % (f(segs[0][0]), f(segs[0][1]))
    for s in segs[1:]:
        if len(s) == 3 and isinstance(s[0], tuple):
            d += " C" + " ".join("%s %s" % (f(x), f(y)) for x, y in s)
        else:
            d += " L%s %s" % (f(s[0]), f(s[1]))
    return d + ("Z" if close else "")


def sample(segs, n=10):
    """Sample a bez() outline to a polygon (for clipping garments)."""
    pts = [segs[0]]
    cur = segs[0]
    for s in segs[1:]:
        if len(s) == 3 and isinstance(s[0], tuple):
            c1, c2, p = s
            for i in range(1, n + 1):
                t = i / n
                u = 1 - t
                x = u**3 * cur[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t**3 * p[0]
                y = u**3 * cur[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t**3 * p[1]
                pts.append((x, y))
            cur = p
        else:
            pts.append(s)
            cur = s
    return pts


def clip(pts, a, b, c):
    """Keep the part of a polygon with a*x + b*y <= c (Sutherland-Hodgman)."""
    out = []
    n = len(pts)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fp <= 0:
            out.append(p)
        if (fp < 0) != (fq < 0) and fp != fq:
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def band(pts, y0, y1):
    """The part of a polygon between y0 and y1 (SVG y, down)."""
    return clip(clip(pts, 0, -1, -y0), 0, 1, y1)


def xband(pts, x0, x1):
    return clip(clip(pts, -1, 0, -x0), 1, 0, x1)


def mirror_pts(pts, w):
    return [(w - x, y) for x, y in pts]


def mirror_segs(segs, w):
    out = []
    for s in segs:
        if len(s) == 3 and isinstance(s[0], tuple):
            out.append(tuple((w - x, y) for x, y in s))
        else:
            out.append((w - s[0], s[1]))
    return out


def ellipse(cx, cy, rx, ry):
    k = 0.5523
    return bez([(cx + rx, cy),
                ((cx + rx, cy + ry * k), (cx + rx * k, cy + ry), (cx, cy + ry)),
                ((cx - rx * k, cy + ry), (cx - rx, cy + ry * k), (cx - rx, cy)),
                ((cx - rx, cy - ry * k), (cx - rx * k, cy - ry), (cx, cy - ry)),
                ((cx + rx * k, cy - ry), (cx + rx, cy - ry * k), (cx + rx, cy))])


def ellipse_pts(cx, cy, rx, ry, n=28):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    k = 0.5523 * r
    return bez([(x + r, y), (x + w - r, y),
                ((x + w - r + k, y), (x + w, y + r - k), (x + w, y + r)), (x + w, y + h - r),
                ((x + w, y + h - r + k), (x + w - r + k, y + h), (x + w - r, y + h)), (x + r, y + h),
                ((x + r - k, y + h), (x, y + h - r + k), (x, y + h - r)), (x, y + r),
                ((x, y + r - k), (x + r - k, y), (x + r, y))])


def rect(x, y, w, h):
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def shade(hexc, k):
    """Scale a colour towards black (k<1) or white (k>1)."""
    r, g, b = int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16)
    if k <= 1:
        r, g, b = r * k, g * k, b * k
    else:
        t = k - 1
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return "#%02x%02x%02x" % (int(max(0, min(255, r))), int(max(0, min(255, g))), int(max(0, min(255, b))))
