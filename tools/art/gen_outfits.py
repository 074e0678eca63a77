"""Writes the job outfits: JobItem/JobItem_NN/SS_NN.svg and outfits.json.

A body-part piece has its part's size and pivot and is cut from the part's outline, so it scales with it. The
torso halves are cut the way the body's are (see the art README): the fill runs past the middle to the canvas
edge, the outline leaves that edge open, and the shading and every pattern within reach of the middle are mirror
images, so the L and R pieces join without a line down the middle. Slots 34 and 35 are head items drawn in the
head box. Sections: geometry | garments | head items | jobs.
"""
import json
import math
import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from character import CENTRE_OVERLAP, CENTRE_PARTS, HEAD_BOX, MUSCLE, overlap_centre, part_shapes  # noqa: E402
from compose import JOB_SLOTS  # noqa: E402
from svgkit import INK, OUT_W, Svg, band, bez, ellipse, ellipse_pts, poly, rrect, sample, shade, xband  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "JobItem")
P = part_shapes()
# Shorts and trousers keep the first, longer cut of the pants: the posing trunks and the outer side of the
# thighs stay inside them, and their crotch arch reaches below the trunks' at the middle.
P_SHORTS = overlap_centre((340, 100), (1.0, 0.0),
                          [(340, 4), (22, 4), ((8, 40), (4, 76), (10, 96)), (226, 96),
                           ((256, 66), (300, 50), (340, 48))], [])[2]


# ---- geometry ---------------------------------------------------------------------------------
def size_of(base):
    return P[base][0]


def middle(base):
    """x of the body's middle on an L torso half (the pivot); the canvas runs CENTRE_OVERLAP past it."""
    (w, _), (px, _), _, _ = P[base]
    return w * px


def silhouette(base, cut=None):
    (w, h), _, segs, _ = P[base]
    if base == "PANTS" and cut != "trunks":
        segs = P_SHORTS
    if segs == "ellipse":
        return ellipse_pts(w / 2, h / 2, w / 2 - 4, h / 2 - 4)
    return sample(segs, 8)


def inside(pt, pts):
    x, y = pt
    c = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def open_runs(pts, edge):
    """The outline of a polygon as open runs of points, leaving out its edges on x = edge (the inner edge)."""
    n = len(pts)

    def on(p):
        return p[0] >= edge - 0.01

    skip = [i for i in range(n) if on(pts[i]) and on(pts[(i + 1) % n])]
    if not skip:
        return [pts + pts[:1]]
    runs = []
    for k, i in enumerate(skip):
        j, idx, run = skip[(k + 1) % len(skip)], (i + 1) % n, []
        while True:
            run.append(pts[idx])
            if idx == j:
                break
            idx = (idx + 1) % n
        if len(run) >= 2:
            runs.append(run)
    return runs


def centre_full(half, mid):
    """A left half whose first and last points lie on the middle, completed by its mirror image."""
    return half + [(2 * mid - x, y) for x, y in reversed(half[1:-1])]


# ---- garments ---------------------------------------------------------------------------------
class Piece:
    """One garment piece drawn in L coordinates; the R piece is its mirror image."""

    def __init__(self, base, mirror):
        self.base, self.mirror = base, mirror
        (self.w, self.h) = size_of(base)
        self.centre = base in CENTRE_PARTS
        self.mid = middle(base) if self.centre else None
        self.svg = Svg(self.w, self.h)

    def fix(self, pts):
        return [(self.w - x, y) for x, y in pts] if self.mirror else pts

    def fx(self, x):
        return self.w - x if self.mirror else x

    def grad(self, x1, y1, x2, y2, stops):
        return self.svg.grad(self.fx(x1), y1, self.fx(x2), y2, stops)

    def fill(self, pts, fill, opacity=None):
        if len(pts) >= 3:
            self.svg.path(poly(self.fix(pts)), fill=fill, opacity=opacity)

    def outline(self, pts, sw=OUT_W, colour=INK):
        """The ink line round a shape; on a torso half it stays open along the inner edge."""
        if len(pts) < 3:
            return
        if not self.centre:
            self.svg.path(poly(self.fix(pts)), stroke=colour, sw=sw)
            return
        d = " ".join(poly(self.fix(r), close=False) for r in open_runs(pts, self.w))
        self.svg.path(d, stroke=colour, sw=sw, cap="butt")

    def patch(self, pts, colour, sw=2, opacity=None):
        self.fill(pts, colour, opacity)
        self.outline(pts, sw)


def body_fill(pc, col):
    if pc.centre:
        # lit from the front: light over the middle (flat within reach of the other half, so both meet in
        # the same shade), darker out to the side
        return pc.grad(pc.mid - 2 * CENTRE_OVERLAP, 0, 0, 0, [(0, shade(col, 1.18)), (1, shade(col, 0.82))])
    return pc.grad(0, 0, pc.w * 0.25, pc.h, [(0, shade(col, 1.18)), (1, shade(col, 0.82))])


def seed(*key):
    """A stable seed (Python's hash() of a string changes from run to run)."""
    return zlib.crc32("/".join(str(k) for k in key).encode())


def blobs(pc, shape, n, size, stretch, key):
    """Random spots inside the shape, the same on every run; on a torso half a spot that would reach the
    other half is moved onto the middle, where it is its own mirror image."""
    rnd = random.Random(seed(*key))
    out = []
    for _ in range(n):
        cx, cy = rnd.uniform(0, pc.w), rnd.uniform(0, pc.h)
        r = size * rnd.uniform(0.6, 1.2)
        rx = r * stretch
        test = lambda p: True  # noqa: E731
        if pc.centre and cx + rx > pc.mid - CENTRE_OVERLAP:
            if cx < pc.mid - CENTRE_OVERLAP:
                continue  # would straddle the join off centre: leave it out
            cx = pc.mid
            test = lambda p: p[0] <= pc.mid  # noqa: E731
        blob = ellipse_pts(cx, cy, rx, r, 12)
        if all(inside(p, shape) for p in blob if test(p)):
            out.append(xband(blob, 0, pc.w))
    return out


def garment(base, mirror, col, y0=0.0, y1=1.0, x0=0.0, x1=1.0, cut=None, deco=()):
    pc = Piece(base, mirror)
    w, h = pc.w, pc.h
    shape = band(silhouette(base, cut), y0 * h, y1 * h)
    if x0 > 0 or x1 < 1:
        shape = xband(shape, x0 * w, x1 * w)
    pc.fill(shape, body_fill(pc, col))
    if pc.centre:
        # top-to-bottom shade, the same on both halves
        pc.fill(shape, pc.svg.grad(0, 0, 0, h, [(0, "#000000", 0), (1, "#000000", 0.2)]))
    for k, d in enumerate(deco):
        kind = d[0]
        if kind == "stripe":  # ("stripe", y0, y1, colour)
            pc.patch(band(shape, d[1] * h, d[2] * h), d[3])
        elif kind == "vstripe":  # ("vstripe", x0, x1, colour)
            pc.patch(xband(shape, d[1] * w, d[2] * w), d[3])
        elif kind == "check":  # ("check", colour, square)
            step = d[2]
            # on a torso half a square is centred on the middle, so the pattern mirrors onto the other half
            x_start = (pc.mid - step / 2) % step - step if pc.centre else 0
            x_zero = pc.mid - step / 2 if pc.centre else 0
            for yy in range(0, int(h), step):
                xx = x_start
                while xx < w:
                    if (round((xx - x_zero) / step) + yy // step) % 2:
                        pc.fill(band(xband(shape, xx, xx + step), yy, yy + step), d[1])
                    xx += step
        elif kind in ("camo", "dots"):  # (kind, colour, size, count)
            for b in blobs(pc, shape, d[3], d[2], 1.6 if kind == "camo" else 1.0, (base, kind, k)):
                pc.fill(b, d[1], opacity=0.9 if kind == "camo" else 0.8)
        elif kind == "line":  # ("line", path d in L coordinates, colour, width)
            pc.svg.path(d[1] if not mirror else mirror_d(d[1], w), stroke=d[2], sw=d[3])
        elif kind == "shape":  # ("shape", points, colour)
            pc.patch(d[1], d[2], sw=3)
        elif kind == "cshape":  # ("cshape", left half from the middle round to the middle, colour)
            pc.patch(xband(centre_full(d[1], pc.mid), 0, w), d[2], sw=3)
        elif kind == "cline":  # ("cline", path d in L coordinates, colour, width): drawn with its mirror image
            for dd in (d[1], mirror_d(d[1], 2 * pc.mid)):
                pc.svg.path(dd if not mirror else mirror_d(dd, w), stroke=d[2], sw=d[3])
    pc.outline(shape)
    return pc.svg


def mirror_d(d, w):
    from character import mirror_d as md
    return md(d, w)


def orange_half(cx, cy, rx, ry):
    """The left half of an orange slice (half an ellipse) from its top to its bottom on x = cx."""
    return [(cx - rx * math.sin(math.pi * k / 12), cy - ry * math.cos(math.pi * k / 12)) for k in range(13)]


def star_half(cx, cy, r):
    """The left half of a five-pointed star from its top point down to the notch between its feet, both on
    x = cx."""
    pts = []
    for k in range(6):
        a = math.radians(-90 - 36 * k)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [(cx, p[1]) if abs(p[0] - cx) < 1e-6 else p for p in pts]


# ---- head items (head box 200 x 210, face centre 100,110, eyes at 72/128,108) -----------------
def head(fn):
    s = Svg(*HEAD_BOX)
    fn(s)
    return s


def glasses(s):
    for x in (72, 128):
        s.path(ellipse(x, 108, 24, 22), fill="#dff4ff", opacity=0.35)
        s.path(ellipse(x, 108, 24, 22), stroke="#1d1d24", sw=8)
    s.path("M96 104 C98 98 102 98 104 104", stroke="#1d1d24", sw=6)
    s.path("M48 104 L32 98 M152 104 L168 98", stroke="#1d1d24", sw=6)
    s.path("M60 100 L70 92", stroke="#ffffff", sw=4)


def hard_hat(s):
    s.path(bez([(30, 70), ((28, -2), (172, -2), (170, 70))]), fill=s.grad(0, 20, 0, 70, [(0, "#ffe45c"), (1, "#f2b705")]),
           stroke=INK, sw=4)
    s.path(rrect(20, 64, 160, 16, 8), fill="#f2b705", stroke=INK, sw=4)
    s.path("M100 22 L100 64 M70 28 L76 64 M130 28 L124 64", stroke="#d99a00", sw=5)


def delivery_cap(s):
    s.path(bez([(30, 74), ((28, 0), (172, 0), (170, 74))]), fill=s.grad(0, 20, 0, 72, [(0, "#4f8cff"), (1, "#1f4fbf")]),
           stroke=INK, sw=4)
    s.path(bez([(110, 70), ((150, 62), (190, 66), (196, 76)), ((170, 84), (130, 82), (110, 76))]), fill="#1f4fbf", stroke=INK, sw=4)
    s.path(rrect(84, 38, 32, 24, 3), fill="#f5c26b", stroke=INK, sw=3)
    s.path("M84 46 L116 46", stroke=INK, sw=2)


def headband(col):
    def fn(s):
        s.path("M30 78 C60 64 140 64 170 78 L170 94 C140 80 60 80 30 94 Z", fill=col, stroke=INK, sw=4)
        s.path("M166 86 L190 100 L184 112 M166 86 L196 84 L192 96", stroke=col, sw=10)
    return fn


def headgear(s):
    s.path(bez([(32, 120), ((20, 40), (60, 20), (100, 20)), ((140, 20), (180, 40), (168, 120)), ((160, 120), (156, 80), (140, 70)),
                (60, 70), ((44, 80), (40, 120), (32, 120))]), fill=s.grad(0, 20, 0, 120, [(0, "#4f8cff"), (1, "#1f3fa8")]),
           stroke=INK, sw=4)
    s.path(rrect(24, 100, 28, 60, 12), fill="#1f3fa8", stroke=INK, sw=4)
    s.path(rrect(148, 100, 28, 60, 12), fill="#1f3fa8", stroke=INK, sw=4)


def chef_hat(s):
    for x, y, r in ((60, 40, 30), (100, 26, 36), (140, 40, 30)):
        s.path(ellipse(x, y, r, r), fill="#ffffff", stroke=INK, sw=4)
    s.path(rrect(44, 40, 112, 36, 6), fill="#ffffff", stroke=INK, sw=4)
    s.path("M70 48 L70 72 M100 48 L100 72 M130 48 L130 72", stroke="#d0d0d0", sw=3)


def luchador(s):
    s.path(bez([(100, 28), ((150, 28), (172, 64), (170, 112)), ((168, 150), (150, 178), (130, 184)), (70, 184),
                ((50, 178), (32, 150), (30, 112)), ((28, 64), (50, 28), (100, 28))]),
           fill=s.grad(0, 28, 0, 184, [(0, "#ff4d6d"), (1, "#b5173a")]), stroke=INK, sw=4)
    for x in (72, 128):
        s.path(bez([(x - 24, 108), ((x - 20, 84), (x + 20, 84), (x + 24, 108)), ((x + 16, 126), (x - 16, 126), (x - 24, 108))]),
               fill="#ffd60a", stroke=INK, sw=3)
        s.path(ellipse(x, 108, 15, 16), fill="#ffffff", opacity=0.0)
    s.path("M100 30 L100 80", stroke="#ffd60a", sw=8)
    s.path(ellipse(101, 155, 26, 16), fill="#ffd60a", stroke=INK, sw=3)


def luchador_with_holes(s):
    # the eye and mouth holes are left open so the face sprite below shows through
    outer = [(100, 8), ((156, 8), (178, 60), (176, 112)), ((172, 150), (150, 178), (130, 186)), (70, 186),
             ((50, 178), (28, 150), (24, 112)), ((22, 60), (44, 8), (100, 8))]
    d = bez(outer)
    holes = ""
    for x in (72, 128):
        holes += " " + ellipse_rev(x, 108, 17, 18)
    holes += " " + ellipse_rev(101, 155, 22, 13)
    s.raw('<path d="%s%s" fill-rule="evenodd" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (d, holes, s.grad(0, 28, 0, 184, [(0, "#ff4d6d"), (1, "#b5173a")]), INK))
    for x in (72, 128):
        s.path(ellipse(x, 108, 22, 23), stroke="#ffd60a", sw=6)
    s.path(ellipse(101, 155, 27, 18), stroke="#ffd60a", sw=6)
    s.path("M100 10 L100 78", stroke="#ffd60a", sw=8)


def ellipse_rev(cx, cy, rx, ry):
    pts = ellipse_pts(cx, cy, rx, ry, 20)[::-1]
    return poly(pts)


def bandana(s):
    s.path("M30 70 C60 50 140 50 170 70 L172 92 C140 78 60 78 28 92 Z", fill="#d62828", stroke=INK, sw=4)
    s.path("M34 80 L10 100 L18 110 M34 82 L8 84 L14 96", stroke="#d62828", sw=10)
    for x in (60, 100, 140):
        s.path(ellipse(x, 72, 4, 3), fill="#ffffff")


def sunglasses(s):
    for x in (72, 128):
        s.path(bez([(x - 26, 98), (x + 26, 98), ((x + 26, 124), (x + 10, 128), (x, 128)), ((x - 16, 128), (x - 26, 120), (x - 26, 98))]),
               fill=s.grad(0, 98, 0, 128, [(0, "#3d3d4d"), (1, "#101018")]), stroke=INK, sw=4)
        s.path("M%d 104 L%d 112" % (x - 14, x - 4), stroke="#ffffff", sw=4, opacity=0.6)
    s.path("M98 102 L102 102 M46 100 L30 96 M154 100 L170 96", stroke=INK, sw=6)


def shower_cap(s):
    s.path(bez([(30, 80), ((20, 20), (180, 20), (170, 80)), ((140, 90), (60, 90), (30, 80))]),
           fill=s.grad(0, 20, 0, 90, [(0, "#ffd1e8"), (1, "#ff8fc2")]), stroke=INK, sw=4)
    s.path("M30 80 C60 92 140 92 170 80", stroke="#ffffff", sw=5)
    for x, y, r in ((160, 30, 14), (178, 52, 9), (40, 34, 10), (120, 14, 8)):
        s.path(ellipse(x, y, r, r), fill="#e6f7ff", stroke="#7cc6e8", sw=3, opacity=0.9)


def gladiator_helmet(s):
    s.path(bez([(28, 104), ((20, 30), (60, 8), (100, 8)), ((140, 8), (180, 30), (172, 104)), (150, 104), (150, 80), (50, 80),
                (50, 104)]), fill=s.grad(0, 24, 0, 104, [(0, "#ffd58a"), (1, "#b8761f")]), stroke=INK, sw=4)
    s.path(rrect(26, 96, 26, 70, 10), fill="#c98a2c", stroke=INK, sw=4)
    s.path(rrect(148, 96, 26, 70, 10), fill="#c98a2c", stroke=INK, sw=4)
    s.path(bez([(64, 18), ((64, -4), (136, -4), (136, 18))]), fill="#d62828", stroke=INK, sw=4)
    for x in range(68, 136, 12):
        s.path("M%d 12 L%d 2" % (x, x), stroke="#8e1b1b", sw=3)


def combat_helmet(s):
    s.path(bez([(24, 92), ((20, 2), (180, 2), (176, 92)), ((150, 84), (50, 84), (26, 92))]),
           fill=s.grad(0, 22, 0, 92, [(0, "#7a8b4a"), (1, "#4a5a2a")]), stroke=INK, sw=4)
    for x, y in ((70, 50), (120, 40), (150, 66), (48, 72)):
        s.path(ellipse(x, y, 14, 8), fill="#3a4520", opacity=0.8)
    s.path("M26 92 C60 80 140 80 174 92", stroke="#3a4520", sw=6)


def face_paint(s):
    for x in (60, 140):
        s.path("M%d 132 L%d 132 M%d 142 L%d 142" % (x - 18, x + 18, x - 14, x + 14), stroke="#2f3b1a", sw=6)
    s.path("M92 80 L108 80", stroke="#2f3b1a", sw=5)


def orange_hat(s):
    s.path(bez([(30, 70), ((30, 10), (170, 10), (170, 70))]), fill=s.rgrad(100, 60, 80, [(0, "#ffd27a"), (1, "#ff8c1a")]),
           stroke=INK, sw=4)
    s.path("M30 70 L170 70", stroke="#fff3d6", sw=8)
    s.path("M30 70 L170 70", stroke=INK, sw=3)
    for x in (60, 80, 100, 120, 140):
        s.path("M100 68 L%d 30" % x, stroke="#ffe0a0", sw=3)
    s.path("M100 22 C110 4 130 2 140 8 C130 20 116 24 100 22 Z", fill="#4caf50", stroke=INK, sw=3)


def ranger_helmet(s):
    s.path(bez([(100, 4), ((160, 4), (182, 56), (178, 120)), ((174, 170), (150, 192), (100, 194)), ((50, 192), (26, 170), (22, 120)),
                ((18, 56), (40, 4), (100, 4))]), fill=s.grad(0, 18, 0, 192, [(0, "#ff5a5a"), (1, "#b31212")]), stroke=INK, sw=4)
    s.path(bez([(40, 96), ((60, 86), (140, 86), (160, 96)), (150, 124), ((130, 132), (110, 150), (100, 170)),
                ((90, 150), (70, 132), (50, 124))]), fill=s.grad(0, 86, 0, 170, [(0, "#3a3a4a"), (1, "#0d0d14")]), stroke=INK, sw=4)
    s.path("M56 100 L80 96", stroke="#ffffff", sw=4, opacity=0.6)
    s.path("M100 6 L100 80", stroke="#ffffff", sw=6)


def headset(s):
    s.path("M34 104 C30 30 170 30 166 104", stroke="#2f2f38", sw=10)
    for x in (30, 170):
        s.path(rrect(x - 16, 88, 32, 46, 12), fill="#3ad1a8", stroke=INK, sw=4)
    s.path("M30 130 C40 160 60 166 80 160", stroke="#2f2f38", sw=5)
    s.path(ellipse(82, 160, 6, 5), fill="#2f2f38")


def domino(s):
    s.path(bez([(40, 96), ((60, 84), (90, 88), (100, 96)), ((110, 88), (140, 84), (160, 96)), ((164, 112), (150, 126), (130, 124)),
                ((116, 122), (106, 114), (100, 112)), ((94, 114), (84, 122), (70, 124)), ((50, 126), (36, 112), (40, 96))]),
           fill="#15151d", stroke=INK, sw=4)
    for x in (72, 128):
        s.path(ellipse(x, 108, 11, 9), fill="#ffffff")
        s.path(ellipse(x + 2, 109, 5, 5), fill="#3a2a20")


def wild_hair(s):
    pts = [(30, 110)]
    for k in range(13):
        a = math.radians(200 + k * 11.7)
        r = 118 if k % 2 == 0 else 70
        pts.append((100 + r * math.cos(a), 112 + r * math.sin(a) * 0.95))
    pts.append((170, 110))
    pts += [(160, 80), (130, 70), (100, 76), (70, 70), (40, 80)]
    s.path(poly(pts), fill=s.grad(0, 0, 0, 110, [(0, "#ff3b3b"), (1, "#8e0e0e")]), stroke=INK, sw=4)


def scar(s):
    s.path("M124 124 L152 150", stroke="#8e1f2a", sw=5)
    for t in (0.25, 0.5, 0.75):
        x, y = 124 + 28 * t, 124 + 26 * t
        s.path("M%g %g L%g %g" % (x - 8, y + 7, x + 8, y - 7), stroke="#8e1f2a", sw=3)
    s.path("M50 76 L90 90 M150 76 L110 90", stroke=INK, sw=9)


# ---- jobs -------------------------------------------------------------------------------------
CAMO = [("camo", "#4a5a2a", 16, 40), ("camo", "#8a7a4a", 12, 30)]
JOBS = {
    0: {34: ("Thick round nerd glasses", glasses)},
    1: {34: ("Yellow hard hat", hard_hat)},
    2: {34: ("Blue delivery cap with a parcel badge", delivery_cap)},
    3: {"NECK": ("Red tank top, shoulder part", dict(col="#e63946")),
        "CHEST": ("Red tank top, chest", dict(col="#e63946", deco=[("stripe", 0, 0.12, "#ffffff")])),
        "STOMACH": ("Red tank top, waist", dict(col="#e63946")),
        "HIP": ("Black track shorts, hips", dict(col="#262630")),
        "LEG_UPPER": ("Black track shorts, legs", dict(col="#262630", y1=0.45)),
        "PANTS": ("Black track shorts with a white side stripe", dict(col="#262630", deco=[("vstripe", 0.03, 0.09, "#ffffff")]))},
    4: {"NECK": ("Tight white T-shirt, collar", dict(col="#f4f4f4")),
        "CHEST": ("Tight white T-shirt", dict(col="#f4f4f4", deco=[("line", "M60 96 C120 112 230 114 300 100", "#c8c8c8", 3)])),
        "SHOULDER": ("White T-shirt sleeve", dict(col="#f4f4f4", y1=0.75)),
        "KNEE": ("Skinny jeans, knee", dict(col="#3b6fb6")),
        "LEG_LOWER": ("Skinny jeans, shin", dict(col="#3b6fb6", y1=0.9)),
        "LEG_UPPER": ("Skinny jeans, thigh", dict(col="#3b6fb6")),
        "PANTS": ("Skinny jeans with a brown belt", dict(col="#3b6fb6", deco=[("stripe", 0, 0.14, "#7a4a24")]))},
    5: {"ARM_LOWER": ("White forearm wraps", dict(col="#f4f4f4", y0=0.55)),
        "KNEE": ("White gi trousers, knee", dict(col="#f7f7f2")),
        "LEG_LOWER": ("White gi trousers, shin", dict(col="#f7f7f2", y1=0.8)),
        "LEG_UPPER": ("White gi trousers, thigh", dict(col="#f7f7f2")),
        "PANTS": ("White gi trousers with a black belt", dict(col="#f7f7f2", deco=[("stripe", 0, 0.18, "#1d1d24")])),
        34: ("Red headband", headband("#d62828"))},
    6: {"ARM_LOWER": ("Red hand tape", dict(col="#e63946", y0=0.6)),
        "KNEE": ("Shin guard, knee", dict(col="#f4f4f4")),
        "LEG_LOWER": ("Red and white shin guards", dict(col="#f4f4f4", y1=0.85, deco=[("stripe", 0.3, 0.5, "#e63946")])),
        "LEG_UPPER": ("Black fight shorts, legs", dict(col="#1d1d24", y1=0.5)),
        "PANTS": ("Black fight shorts with a red stripe", dict(col="#1d1d24", deco=[("vstripe", 0.03, 0.1, "#e63946")])),
        34: ("Blue sparring headgear", headgear)},
    7: {"NECK": ("Overall strap", dict(col="#3f8f4f", x0=0.36, x1=0.5)),
        "CHEST": ("Green overall bib", dict(col="#3f8f4f", y0=0.3, x0=0.45, deco=[("cshape", [(330, 60), (304, 60), (304, 90), (330, 90)], "#2f6f3f")])),
        "STOMACH": ("Green overalls, body", dict(col="#3f8f4f", deco=[("stripe", 0.4, 0.5, "#f2c94c")])),
        "HIP": ("Green overalls, hips", dict(col="#3f8f4f")),
        "PANTS": ("Green overalls with a patched pocket", dict(col="#3f8f4f", deco=[("shape", [(120, 30), (180, 30), (180, 70), (120, 70)], "#a66b3c")]))},
    8: {"PANTS": ("Shiny gold posing trunks", dict(col="#f2b705", cut="trunks", deco=[("stripe", 0, 0.12, "#fff0a0")]))},
    9: {"PANTS": ("Checked chef trousers", dict(col="#f4f4f4", deco=[("check", "#2f2f38", 24)])),
        34: ("Tall white chef hat", chef_hat)},
    10: {"ARM_LOWER": ("White wrist tape", dict(col="#f4f4f4", y0=0.6)),
         "FOOT": ("Red wrestling boots", dict(col="#d62828")),
         "KNEE": ("White knee pads", dict(col="#f4f4f4")),
         "LEG_UPPER": ("Red wrestling tights", dict(col="#d62828", deco=[("vstripe", 0.05, 0.12, "#f2b705")])),
         "PANTS": ("Red trunks with a gold waistband", dict(col="#d62828", deco=[("stripe", 0, 0.14, "#f2b705")])),
         34: ("Red and gold wrestling mask", luchador_with_holes)},
    11: {"FOOT": ("Black combat boots", dict(col="#2a2a30")),
         "KNEE": ("Camouflage cargo trousers, knee", dict(col="#6b7a3a", deco=CAMO)),
         "LEG_LOWER": ("Cargo trousers tucked into boots", dict(col="#6b7a3a", deco=CAMO + [("stripe", 0.75, 1, "#2a2a30")])),
         "LEG_UPPER": ("Camouflage cargo trousers, thigh", dict(col="#6b7a3a", deco=CAMO)),
         "PANTS": ("Camouflage cargo trousers with a belt", dict(col="#6b7a3a", deco=CAMO + [("stripe", 0, 0.14, "#3a2a1a")])),
         34: ("Red bandana", bandana), 35: ("Dark sunglasses", sunglasses)},
    12: {"HAND": ("Yellow rubber gloves", dict(col="#ffd60a")),
         "ARM_LOWER": ("Rubber glove cuffs", dict(col="#ffd60a", y0=0.35)),
         "LEG_UPPER": ("Light blue shorts, legs", dict(col="#7cc6e8", y1=0.5)),
         "PANTS": ("Light blue shorts with soap bubbles", dict(col="#7cc6e8", deco=[("dots", "#ffffff", 9, 40)])),
         35: ("Pink shower cap with bubbles", shower_cap)},
    13: {"FOOT": ("Leather sandals", dict(col="#8a5a2b", y0=0.0, y1=1.0, deco=[("stripe", 0.35, 0.5, "#5a3515")])),
         "LEG_LOWER": ("Bronze greaves", dict(col="#d19a3a", y1=0.75, deco=[("stripe", 0.1, 0.16, "#8a5a1a")])),
         "LEG_UPPER": ("Leather war skirt strips", dict(col="#8a5a2b", y1=0.5, deco=[("vstripe", 0.3, 0.36, "#5a3515"), ("vstripe", 0.6, 0.66, "#5a3515")])),
         "PANTS": ("Leather war skirt with a bronze belt", dict(col="#8a5a2b", deco=[("stripe", 0, 0.2, "#d19a3a")])),
         35: ("Bronze helmet with a red crest", gladiator_helmet)},
    14: {"FOOT": ("Black tactical boots", dict(col="#2a2a30")),
         "KNEE": ("Black knee pads", dict(col="#2a2a30")),
         "LEG_LOWER": ("Camouflage trousers, shin", dict(col="#5c6b3a", deco=CAMO + [("stripe", 0.8, 1, "#2a2a30")])),
         "LEG_UPPER": ("Camouflage trousers, thigh", dict(col="#5c6b3a", deco=CAMO)),
         "PANTS": ("Camouflage trousers with a belt", dict(col="#5c6b3a", deco=CAMO + [("stripe", 0, 0.14, "#2a2a30")])),
         34: ("Combat helmet", combat_helmet), 35: ("Camouflage face paint", face_paint)},
    15: {"NECK": ("Orange T-shirt, collar", dict(col="#ff9f1c")),
         "CHEST": ("Orange T-shirt with an orange slice", dict(col="#ff9f1c", deco=[("cshape", orange_half(330, 62, 34, 24), "#ffd27a"),
                                                                                    ("cline", "M330 62 L306 50 M330 62 L302 66 M330 62 L316 82", "#ff9f1c", 3)])),
         "SHOULDER": ("Orange T-shirt sleeve", dict(col="#ff9f1c", y1=0.75)),
         "PANTS": ("Leaf-green shorts", dict(col="#6ab04c")),
         34: ("Half-orange hat with a leaf", orange_hat)},
    16: {"NECK": ("Red ranger suit, collar", dict(col="#d62828")),
         "CHEST": ("Red ranger suit with a white chevron", dict(col="#d62828", deco=[("cshape", [(330, 40), (200, 14), (150, 14), (330, 80)], "#ffffff")])),
         "HAND": ("White ranger gloves", dict(col="#f4f4f4")),
         "ELBOW": ("Red ranger suit, elbow", dict(col="#d62828")),
         "ARM_LOWER": ("Red sleeve with white glove cuffs", dict(col="#d62828", deco=[("stripe", 0.7, 1, "#f4f4f4")])),
         "ARM_UPPER": ("Red ranger sleeve", dict(col="#d62828")),
         "SHOULDER": ("Red ranger shoulder", dict(col="#d62828")),
         "STOMACH": ("Red ranger suit, waist", dict(col="#d62828")),
         "HIP": ("Red ranger suit, hips", dict(col="#d62828")),
         "FOOT": ("White ranger boots", dict(col="#f4f4f4")),
         "KNEE": ("Red ranger suit, knee", dict(col="#d62828")),
         "LEG_LOWER": ("Red leg with white boot tops", dict(col="#d62828", deco=[("stripe", 0.7, 1, "#f4f4f4")])),
         "LEG_UPPER": ("Red ranger suit, thigh", dict(col="#d62828")),
         "PANTS": ("Red ranger suit with a black belt", dict(col="#d62828", deco=[("stripe", 0, 0.16, "#1d1d24")])),
         34: ("Red ranger helmet with a black visor", ranger_helmet)},
    17: {"LEG_UPPER": ("Grey sweatpants, thigh", dict(col="#8d8d99")),
         "PANTS": ("Grey sweatpants with a drawstring", dict(col="#8d8d99", deco=[("stripe", 0, 0.16, "#6d6d79"), ("line", "M330 18 C320 40 316 50 318 60", "#ffffff", 3)])),
         34: ("Gamer headset", headset), 35: ("Black eye mask", domino)},
    18: {"NECK": ("Blue hero suit with a red cape collar", dict(col="#1f4fbf", deco=[("stripe", 0.55, 1, "#d62828")])),
         "CHEST": ("Blue hero suit with a gold star", dict(col="#1f4fbf", deco=[("cshape", star_half(330, 56, 40), "#ffd60a")])),
         "FOOT": ("Red hero boots", dict(col="#d62828")),
         "LEG_LOWER": ("Red knee-high hero boots", dict(col="#d62828", deco=[("stripe", 0.0, 0.1, "#ffd60a")]))},
    19: {34: ("Wild red mane", wild_hair), 35: ("Battle scar and fierce brows", scar)},
}


def base_of(slot):
    m = MUSCLE[slot]
    for b in P:
        if m.startswith(b) or (b == "NECK" and m.startswith("NECK")):
            return b, ("R" if m.endswith("R") or "R_" in m else "L")
    raise KeyError(m)


if __name__ == "__main__":
    doc = {"about": "Job outfit pieces. Slot 0-33: over the body part of that MUSCLE index, same size and pivot, "
                    "drawn at the part's order + 5. Slots 34, 35: head items in the head box (see skeleton.json).",
           "jobs": []}
    for job in range(20):
        outfit = JOBS[job]
        pieces = []
        for slot in JOB_SLOTS[job]:
            f = "JobItem_%02d/%02d_%02d.svg" % (job + 1, slot, job + 1)
            if slot >= 34:
                what, fn = outfit[slot]
                head(fn).save(os.path.join(ROOT, f))
            else:
                b, side = base_of(slot)
                what, kw = outfit[b]
                garment(b, side == "R", **kw).save(os.path.join(ROOT, f))
            pieces.append({"slot": slot, "sprite": "JobItem/" + f, "piece": what})
        doc["jobs"].append({"job": job, "folder": "JobItem/JobItem_%02d" % (job + 1), "pieces": pieces})
    with open(os.path.join(ROOT, "outfits.json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
