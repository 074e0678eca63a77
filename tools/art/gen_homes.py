"""Writes the 22 homes, three layers each, and backgrounds.json.

layer0 750 x 1136: sky or far wall; layer1 750 x 560: the room or building, standing on y 460;
layer2 750 x 540: floor or ground, its back edge at the top. Sections: primitives | homes | writer.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import INK, Svg, bez, ellipse, poly, rect, rrect, shade  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "BG")
W = 750
L0H, L1H, L2H = 1136, 560, 540
BASE = 460  # where things of layer1 stand


# ---- primitives ------------------------------------------------------------------------------
def fillg(s, col, y0, y1, k0=1.15, k1=0.85):
    return s.grad(0, y0, 0, y1, [(0, shade(col, k0)), (1, shade(col, k1))])


def box(s, x, y, w, h, col, sw=4):
    s.path(rect(x, y, w, h), fill=fillg(s, col, y, y + h), stroke=INK, sw=sw)


def window(s, x, y, w, h, frame="#ffffff", sky=("#dff6ff", "#8fd3f4"), cross=True, night=False):
    if night:
        sky = ("#ffe9a8", "#f5c04a")
    s.path(rect(x - 6, y - 6, w + 12, h + 12), fill=frame, stroke=INK, sw=4)
    s.path(rect(x, y, w, h), fill=s.grad(0, y, 0, y + h, [(0, sky[0]), (1, sky[1])]), stroke=INK, sw=3)
    if cross:
        s.path("M%g %g L%g %g M%g %g L%g %g" % (x + w / 2, y, x + w / 2, y + h, x, y + h / 2, x + w, y + h / 2),
               stroke=frame, sw=6)
    s.path("M%g %g L%g %g" % (x + 8, y + h * 0.7, x + w * 0.4, y + 8), stroke="#ffffff", sw=5, opacity=0.6)


def door(s, x, y, w, h, col="#8a5a36"):
    s.path(rrect(x, y, w, h, 10), fill=fillg(s, col, y, y + h), stroke=INK, sw=4)
    s.path(ellipse(x + w * 0.8, y + h * 0.55, 5, 5), fill="#f5d042", stroke=INK, sw=2)


def roof(s, x, y, w, h, col, over=20):
    s.path(poly([(x - over, y + h), (x + w / 2, y), (x + w + over, y + h)]), fill=fillg(s, col, y, y + h), stroke=INK, sw=4)


def tree(s, x, y, r=50, col="#4caf50"):
    s.path(rect(x - 8, y - r, 16, r), fill="#8a5a36", stroke=INK, sw=3)
    s.path(ellipse(x, y - r - r * 0.6, r * 0.9, r), fill=s.rgrad(x - r * 0.3, y - r * 1.9, r * 1.3, [(0, shade(col, 1.3)), (1, col)]),
           stroke=INK, sw=4)


def pine(s, x, y, h=160, col="#2e7d4f"):
    s.path(rect(x - 7, y - 24, 14, 24), fill="#6b4226", stroke=INK, sw=3)
    for k in range(3):
        yy = y - 20 - k * h * 0.25
        w = h * (0.42 - k * 0.1)
        s.path(poly([(x - w, yy), (x, yy - h * 0.45), (x + w, yy)]), fill=fillg(s, col, yy - h * 0.45, yy), stroke=INK, sw=3)


def palm(s, x, y, h=260):
    s.path("M%g %g C%g %g %g %g %g %g" % (x, y, x + 10, y - h * 0.4, x + 30, y - h * 0.8, x + 40, y - h),
           stroke="#8a5a36", sw=18)
    for a in (-160, -120, -60, -20, 20):
        r = math.radians(a)
        ex, ey = x + 40 + 110 * math.cos(r), y - h + 60 * math.sin(r) + 40
        s.path("M%g %g Q%g %g %g %g" % (x + 40, y - h, (x + 40 + ex) / 2, y - h - 40, ex, ey), stroke="#3fa34d", sw=20)


def cloud(s, x, y, k=1.0):
    for dx, dy, r in ((0, 0, 40), (45, -18, 50), (95, 0, 40), (50, 12, 45)):
        s.path(ellipse(x + dx * k, y + dy * k, r * k, r * k * 0.8), fill="#ffffff")


def sky(s, top, bottom, h=L0H):
    s.path(rect(0, 0, W, h), fill=s.grad(0, 0, 0, h * 0.7, [(0, top), (1, bottom)]))


def sun(s, x, y, r=60, col="#ffe066"):
    s.path(ellipse(x, y, r * 1.5, r * 1.5), fill=col, opacity=0.3)
    s.path(ellipse(x, y, r, r), fill=col)


def hills(s, y, col, amp=60, seed=1):
    rnd = random.Random(seed)
    pts = [(0, L0H), (0, y)]
    for i in range(7):
        pts.append((i * 125 + 62, y - rnd.uniform(0.3, 1) * amp))
    pts += [(W, y), (W, L0H)]
    d = "M0 %g" % L0H + " L0 %g" % y
    for i in range(1, len(pts) - 2):
        x0, y0 = pts[i]
        x1, y1 = pts[i + 1]
        d += " Q%g %g %g %g" % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    d += " L%g %g L%g %gZ" % (W, y, W, L0H)
    s.path(d, fill=fillg(s, col, y - amp, y + 200))


def skyline(s, y, col, seed=3, lit=False):
    rnd = random.Random(seed)
    x = 0
    while x < W:
        w = rnd.randint(50, 110)
        h = rnd.randint(120, 380)
        s.path(rect(x, y - h, w, h + 400), fill=col, stroke=shade(col, 0.7), sw=2)
        for wy in range(int(y - h + 16), int(y), 28):
            for wx in range(x + 10, x + w - 14, 20):
                if rnd.random() < (0.45 if lit else 0.25):
                    s.path(rect(wx, wy, 9, 12), fill="#ffe9a8" if lit else shade(col, 1.25))
        x += w + rnd.randint(0, 8)


def wall(s, col, pattern=None, cracks=False):
    s.path(rect(0, 0, W, L0H), fill=s.grad(0, 0, 0, L0H, [(0, shade(col, 1.1)), (1, shade(col, 0.85))]))
    if pattern == "stripes":
        for x in range(0, W, 60):
            s.path(rect(x, 0, 28, L0H), fill=shade(col, 1.12), opacity=0.6)
    elif pattern == "bricks":
        # mortar as one path keeps the file small
        d = ""
        for r, y in enumerate(range(0, L0H, 40)):
            d += "M0 %d L%d %d " % (y, W, y)
            for x in range(60 if r % 2 else 0, W, 120):
                d += "M%d %d L%d %d " % (x, y, x, y + 40)
        s.path(d.strip(), stroke=shade(col, 0.7), sw=4)
        d = ""
        for r, y in enumerate(range(0, L0H, 40)):
            for x in range(60 if r % 2 else 0, W, 120):
                if (x // 60 + r * 2) % 5 == 0:
                    d += "M%d %d L%d %d L%d %d L%d %dZ " % (x + 4, y + 4, x + 116, y + 4, x + 116, y + 36, x + 4, y + 36)
        s.path(d.strip(), fill=shade(col, 0.9))
    elif pattern == "dots":
        d = ""
        for y in range(30, L0H, 70):
            for x in range(30 + (y // 70 % 2) * 35, W, 70):
                d += "M%d %d L%d %d L%d %d L%d %dZ " % (x, y - 9, x + 9, y, x, y + 9, x - 9, y)
        s.path(d.strip(), fill=shade(col, 1.15), opacity=0.7)
    elif pattern == "panels":
        for x in range(0, W, 150):
            s.path(rect(x + 10, 200, 130, L0H - 260), fill="none", stroke=shade(col, 0.8), sw=4)
    if cracks:
        s.path("M120 300 L150 360 L130 420 L170 480", stroke=shade(col, 0.55), sw=4)
        s.path("M600 200 L580 260 L610 300", stroke=shade(col, 0.55), sw=4)
        s.path(ellipse(540, 640, 70, 40), fill=shade(col, 0.8), opacity=0.6)


def floor(s, col, kind="planks", edge=None):
    s.path(rect(0, 0, W, L2H), fill=s.grad(0, 0, 0, L2H, [(0, shade(col, 0.85)), (1, shade(col, 1.1))]))
    if kind == "planks":
        for i, y in enumerate(range(20, L2H, 46)):
            s.path("M0 %d L%d %d" % (y, W, y), stroke=shade(col, 0.7), sw=3)
            for x in range((i % 3) * 90 + 40, W, 260):
                s.path("M%d %d L%d %d" % (x, y, x, y + 46), stroke=shade(col, 0.7), sw=3)
    elif kind == "tiles":
        for y in range(20, L2H, 90):
            s.path("M0 %d L%d %d" % (y, W, y), stroke=shade(col, 0.75), sw=3)
        for x in range(0, W + 1, 125):
            s.path("M%d 20 L%d %d" % (x, (x - W / 2) * 1.6 + W / 2, L2H), stroke=shade(col, 0.75), sw=3)
    elif kind == "checker":
        for r, y in enumerate(range(20, L2H, 80)):
            for c, x in enumerate(range(0, W, 94)):
                if (r + c) % 2:
                    s.path(rect(x, y, 94, 80), fill=shade(col, 0.7), opacity=0.8)
    elif kind == "grass":
        rnd = random.Random(7)
        for _ in range(60):
            x, y = rnd.uniform(0, W), rnd.uniform(40, L2H)
            s.path("M%.0f %.0f L%.0f %.0f L%.0f %.0f" % (x, y, x + 6, y - 18, x + 12, y), stroke=shade(col, 0.75), sw=3)
    elif kind == "sand":
        rnd = random.Random(9)
        for _ in range(50):
            s.path(ellipse(rnd.uniform(0, W), rnd.uniform(40, L2H), 6, 3), fill=shade(col, 0.85))
    elif kind == "snow":
        rnd = random.Random(11)
        for _ in range(30):
            s.path(ellipse(rnd.uniform(0, W), rnd.uniform(40, L2H), 22, 6), fill="#dfe9f5")
    elif kind == "concrete":
        s.path("M80 120 L140 160 L120 220", stroke=shade(col, 0.7), sw=3)
        s.path(ellipse(560, 300, 90, 30), fill=shade(col, 0.8), opacity=0.6)
    elif kind == "carpet":
        for y in range(40, L2H, 40):
            s.path("M0 %d L%d %d" % (y, W, y), stroke=shade(col, 1.08), sw=10, opacity=0.5)
    edge = edge or shade(col, 0.6)
    s.path(rect(0, 0, W, 22), fill=edge, stroke=INK, sw=3)


def rug(s, col, oval=True):
    if oval:
        s.path(ellipse(W / 2, 250, 280, 80), fill=col, stroke=INK, sw=4)
        s.path(ellipse(W / 2, 250, 240, 60), stroke=shade(col, 1.3), sw=6)
    else:
        s.path(rect(150, 180, 450, 150), fill=col, stroke=INK, sw=4)


def path_stones(s, col="#cfc6b8"):
    for i, y in enumerate(range(60, L2H, 80)):
        w = 80 + i * 20
        s.path(ellipse(W / 2 + (i % 2) * 20 - 10, y, w / 2, 20 + i * 3), fill=col, stroke=INK, sw=3)


def bush(s, x, y, r=50, col="#4caf50"):
    for dx, rr in ((-r * 0.7, r * 0.7), (r * 0.7, r * 0.7), (0, r)):
        s.path(ellipse(x + dx, y - rr * 0.6, rr, rr * 0.8), fill=s.rgrad(x + dx, y - rr, rr * 1.2, [(0, shade(col, 1.25)), (1, col)]),
               stroke=INK, sw=3)


def columns(s, x0, x1, y, h, n, col="#f4f1e8"):
    step = (x1 - x0) / (n - 1)
    for i in range(n):
        x = x0 + i * step
        s.path(rect(x - 14, y, 28, h), fill=s.grad(x - 14, 0, x + 14, 0, [(0, shade(col, 0.8)), (0.5, "#ffffff"), (1, shade(col, 0.8))]),
               stroke=INK, sw=3)
        s.path(rect(x - 20, y - 10, 40, 12), fill=col, stroke=INK, sw=3)


def dome(s, x, y, r, col):
    s.path(bez([(x - r, y), ((x - r, y - r * 1.2), (x - r * 0.2, y - r * 1.3), (x, y - r * 1.6)),
                ((x + r * 0.2, y - r * 1.3), (x + r, y - r * 1.2), (x + r, y))]), fill=fillg(s, col, y - r * 1.6, y, 1.3, 0.8),
           stroke=INK, sw=4)


def tower(s, x, y, w, h, col, roof_col="#3a5fcd", flag="#e8413c"):
    box(s, x, y - h, w, h, col)
    for k in range(0, int(w), 24):
        s.path(rect(x + k, y - h - 16, 14, 16), fill=col, stroke=INK, sw=3)
    if roof_col:
        roof(s, x, y - h - 110, w, 110, roof_col, over=8)
        s.path("M%g %g L%g %g" % (x + w / 2, y - h - 110, x + w / 2, y - h - 160), stroke=INK, sw=4)
        s.path(poly([(x + w / 2, y - h - 160), (x + w / 2 + 40, y - h - 148), (x + w / 2, y - h - 136)]), fill=flag,
               stroke=INK, sw=3)
    window(s, x + w / 2 - 14, y - h + 50, 28, 44, frame="#d9d2c0", cross=False)


def poster(s, x, y, w, h, col, tilt=0):
    s.path(rect(x, y, w, h), fill=col, stroke=INK, sw=3)
    s.path(ellipse(x + w / 2, y + h * 0.4, w * 0.25, w * 0.25), fill="#ffffff", opacity=0.7)
    s.path(rect(x + w * 0.2, y + h * 0.72, w * 0.6, 8), fill="#ffffff", opacity=0.7)


def sofa(s, x, y, w, col):
    s.path(rrect(x, y - 110, w, 70, 20), fill=fillg(s, col, y - 110, y - 40), stroke=INK, sw=4)
    s.path(rrect(x - 20, y - 70, w + 40, 60, 18), fill=fillg(s, col, y - 70, y - 10), stroke=INK, sw=4)
    s.path(rect(x, y - 12, 14, 14), fill=INK)
    s.path(rect(x + w - 14, y - 12, 14, 14), fill=INK)


def bed(s, x, y, w, col, frame="#8a5a36", mattress_only=False):
    if not mattress_only:
        s.path(rect(x - 10, y - 130, 20, 130), fill=frame, stroke=INK, sw=3)
        s.path(rect(x, y - 60, w, 40), fill=frame, stroke=INK, sw=3)
    s.path(rrect(x, y - 90 if not mattress_only else y - 40, w, 36, 10), fill=fillg(s, "#f2f2f2", y - 90, y - 50),
           stroke=INK, sw=3)
    s.path(rrect(x + w * 0.3, y - 96 if not mattress_only else y - 46, w * 0.7, 30, 10), fill=fillg(s, col, y - 96, y - 60),
           stroke=INK, sw=3)
    s.path(rrect(x + 10, y - 104 if not mattress_only else y - 54, 60, 24, 10), fill="#ffffff", stroke=INK, sw=3)


def plant(s, x, y, col="#4caf50"):
    s.path(poly([(x - 26, y - 50), (x + 26, y - 50), (x + 18, y), (x - 18, y)]), fill="#d9774b", stroke=INK, sw=3)
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        s.path("M%g %g Q%g %g %g %g" % (x, y - 50, x + 40 * math.cos(r), y - 80, x + 70 * math.cos(r), y - 50 + 80 * math.sin(r)),
               stroke=col, sw=12)


def lamp(s, x, y, col="#ffd34e"):
    s.path("M%g 0 L%g %g" % (x, x, y), stroke=INK, sw=3)
    s.path(poly([(x - 40, y + 40), (x - 16, y), (x + 16, y), (x + 40, y + 40)]), fill=col, stroke=INK, sw=3)
    s.path(poly([(x - 40, y + 40), (x + 40, y + 40), (x + 90, y + 200), (x - 90, y + 200)]), fill="#fff6c0", opacity=0.25)


def bulb(s, x, y):
    s.path("M%g 0 L%g %g" % (x, x, y), stroke=INK, sw=3)
    s.path(ellipse(x, y + 14, 12, 16), fill="#fff6a8", stroke=INK, sw=3)
    s.path(ellipse(x, y + 14, 50, 50), fill="#fff6a8", opacity=0.25)


def dumbbell(s, x, y):
    s.path("M%g %g L%g %g" % (x - 30, y, x + 30, y), stroke="#6b6f7a", sw=8)
    for dx in (-30, 30):
        s.path(rrect(x + dx - 10, y - 20, 20, 40, 5), fill="#2f2f38", stroke=INK, sw=2)


def shelf(s, x, y, w):
    s.path(rect(x, y, w, 12), fill="#8a5a36", stroke=INK, sw=3)


def sea(s, y, col="#3aa6e0"):
    s.path(rect(0, y, W, L0H - y), fill=s.grad(0, y, 0, y + 300, [(0, shade(col, 1.2)), (1, shade(col, 0.8))]))
    for k in range(6):
        yy = y + 30 + k * 40
        s.path("M%d %d L%d %d" % (60 + k * 97 % 400, yy, 140 + k * 97 % 400, yy), stroke="#ffffff", sw=4, opacity=0.5)


def house(s, x, w, h, wall_c, roof_c, roof_h=150, win=2, door_c="#8a5a36"):
    y = BASE - h
    box(s, x, y, w, h, wall_c)
    roof(s, x, y - roof_h, w, roof_h, roof_c)
    dw = 70
    door(s, x + w / 2 - dw / 2, BASE - 130, dw, 130, door_c)
    gap = (w - dw) / 2
    for k in range(win):
        ww = min(80, gap / win - 30)
        window(s, x + k * gap / win + (gap / win - ww) / 2, y + 40, ww, 70)
        window(s, x + w - (k + 1) * gap / win + (gap / win - ww) / 2, y + 40, ww, 70)


# ---- homes ------------------------------------------------------------------------------------
def h00(l0, l1, l2):
    wall(l0, "#9aa58f", cracks=True)
    window(l1, 470, 100, 140, 110, frame="#7c7363", sky=("#c8d4dc", "#9fb0bc"))
    l1.path("M480 120 L600 200 M600 120 L480 200", stroke="#7c7363", sw=3)
    bulb(l1, 300, 80)
    bed(l1, 40, 470, 240, "#8a8f7a", mattress_only=True)
    box(l1, 560, 360, 110, 100, "#c8a46a")
    l1.path("M560 380 L670 380", stroke=INK, sw=3)
    floor(l2, "#9e9e9a", "concrete")


def h01(l0, l1, l2):
    wall(l0, "#f2dfc0", "dots")
    window(l1, 300, 80, 150, 150, frame="#ffffff")
    bed(l1, 40, 470, 230, "#e57373")
    plant(l1, 640, 460)
    shelf(l1, 520, 180, 150)
    box(l1, 540, 140, 30, 40, "#64b5f6")
    box(l1, 600, 150, 40, 30, "#ffb74d")
    floor(l2, "#c98f56", "planks")
    rug(l2, "#7986cb")


def h02(l0, l1, l2):
    wall(l0, "#a9c8f0", "stripes")
    for x, y in ((80, 80), (560, 100)):
        poster(l1, x, y, 110, 150, "#ff7043" if x < 300 else "#ab47bc")
    bed(l1, 60, 470, 220, "#42a5f5")
    l1.path(rect(60, 170, 220, 14), fill="#8a5a36", stroke=INK, sw=3)
    bed(l1, 60, 300, 220, "#66bb6a", mattress_only=True)
    box(l1, 460, 360, 220, 20, "#8a5a36")
    box(l1, 470, 380, 16, 80, "#8a5a36")
    box(l1, 654, 380, 16, 80, "#8a5a36")
    l1.path(rrect(520, 290, 110, 70, 8), fill="#2f2f38", stroke=INK, sw=3)
    l1.path(rect(530, 300, 90, 50), fill="#4fc3f7")
    floor(l2, "#5c6bc0", "carpet")


def h03(l0, l1, l2):
    wall(l0, "#b5654a", "bricks")
    l1.path(rect(380, 90, 330, 370), fill="#9aa0aa", stroke=INK, sw=4)
    for y in range(110, 460, 40):
        l1.path("M380 %d L710 %d" % (y, y), stroke="#6b6f7a", sw=4)
    for y in (160, 280):
        shelf(l1, 40, y, 260)
        for x in (80, 170, 250):
            dumbbell(l1, x, y - 22)
    l1.path("M60 460 L60 330 L280 330 L280 460 M50 330 L290 330", stroke="#6b6f7a", sw=10)
    floor(l2, "#3c3f46", "tiles")


def h04(l0, l1, l2):
    wall(l0, "#e9d8f2", "stripes")
    l1.path(rect(200, 60, 350, 230), fill="#ffffff", stroke=INK, sw=4)
    l1.path(rect(212, 72, 326, 206), fill=l1.grad(0, 72, 0, 278, [(0, "#8fd3f4"), (1, "#d9f2ff")]))
    skyline_small(l1, 212, 278, 326)
    l1.path("M375 72 L375 278", stroke="#ffffff", sw=8)
    sofa(l1, 200, 470, 350, "#e57373")
    plant(l1, 660, 460)
    lamp(l1, 90, 120)
    floor(l2, "#b07845", "planks")
    rug(l2, "#ffb74d", oval=False)


def skyline_small(s, x0, y1, w):
    rnd = random.Random(5)
    x = x0
    while x < x0 + w - 10:
        bw = min(rnd.randint(30, 60), x0 + w - x)
        bh = rnd.randint(40, 150)
        s.path(rect(x, y1 - bh, bw, bh), fill="#7f8fa6")
        x += bw + 4


def h05(l0, l1, l2):
    wall(l0, "#8d6e63", "bricks")
    for x in (60, 300, 540):
        l1.path(rect(x, 40, 170, 260), fill="#2f2f38", stroke=INK, sw=4)
        l1.path(rect(x + 8, 48, 154, 244), fill=l1.grad(0, 48, 0, 292, [(0, "#ffd8a8"), (1, "#ffb070")]))
        for k in range(1, 3):
            l1.path("M%d 48 L%d 292" % (x + 8 + k * 51, x + 8 + k * 51), stroke="#2f2f38", sw=5)
        l1.path("M%d 170 L%d 170" % (x + 8, x + 162), stroke="#2f2f38", sw=5)
    sofa(l1, 120, 470, 300, "#455a64")
    lamp(l1, 600, 160, "#263238")
    plant(l1, 660, 460, "#2e7d32")
    floor(l2, "#9e9e9e", "concrete")
    rug(l2, "#d7ccc8", oval=False)


def h06(l0, l1, l2):
    sky(l0, "#4fb3f6", "#c9ecff")
    sun(l0, 620, 160)
    cloud(l0, 80, 200)
    cloud(l0, 420, 300, 0.8)
    hills(l0, 760, "#8bc34a", seed=2)
    house(l1, 200, 350, 230, "#fff3d6", "#d84315")
    tree(l1, 90, 460, 60)
    tree(l1, 660, 460, 50, "#66bb6a")
    floor(l2, "#7cc444", "grass", edge="#5a9e2e")
    path_stones(l2)


def h07(l0, l1, l2):
    sky(l0, "#39c0f0", "#bdf1ff")
    sun(l0, 150, 180, 70, "#fff09a")
    sea(l0, 700)
    cloud(l0, 480, 220)
    l1.path(rect(220, 300, 320, 160), fill=fillg(l1, "#e0b878", 300, 460), stroke=INK, sw=4)
    l1.path(poly([(180, 310), (380, 170), (580, 310)]), fill=fillg(l1, "#d6a851", 170, 310), stroke=INK, sw=4)
    for x in range(200, 580, 30):
        l1.path("M%d 300 L%d 320" % (x, x + 6), stroke="#b08437", sw=4)
    door(l1, 350, 340, 70, 120, "#8a5a36")
    window(l1, 250, 340, 70, 60)
    window(l1, 450, 340, 70, 60)
    palm(l1, 80, 470)
    palm(l1, 650, 470, 230)
    floor(l2, "#f3d99b", "sand", edge="#e6c27a")


def h08(l0, l1, l2):
    sky(l0, "#7fb8e6", "#e1f1ff")
    hills(l0, 650, "#7d8fa6", amp=200, seed=5)
    hills(l0, 760, "#5b8c5a", amp=60, seed=6)
    y = 260
    for k in range(8):
        l1.path(rrect(180, y + k * 25, 400, 25, 12), fill=fillg(l1, "#9c6b3e", y + k * 25, y + k * 25 + 25), stroke=INK, sw=3)
    roof(l1, 180, 130, 400, 130, "#5d4037")
    door(l1, 345, 340, 70, 120, "#6d4c41")
    window(l1, 220, 300, 70, 60, frame="#6d4c41")
    window(l1, 470, 300, 70, 60, frame="#6d4c41")
    l1.path(rect(480, 100, 40, 80), fill="#8d8d8d", stroke=INK, sw=3)
    for x in (60, 130, 640, 700):
        pine(l1, x, 470, 220)
    floor(l2, "#6fa556", "grass", edge="#4e7d3a")


def h09(l0, l1, l2):
    sky(l0, "#5ec2ff", "#d4f1ff")
    cloud(l0, 60, 160)
    cloud(l0, 500, 250, 1.2)
    hills(l0, 780, "#9ccc65", 40, seed=8)
    box(l1, 120, 180, 380, 280, "#ffffff")
    roof(l1, 120, 60, 380, 120, "#546e7a")
    box(l1, 500, 280, 170, 180, "#eeeeee")
    l1.path(poly([(490, 280), (585, 220), (680, 280)]), fill="#546e7a", stroke=INK, sw=4)
    l1.path(rect(520, 320, 130, 140), fill="#b0bec5", stroke=INK, sw=3)
    for y in range(340, 460, 24):
        l1.path("M520 %d L650 %d" % (y, y), stroke="#78909c", sw=3)
    for x in (150, 390):
        window(l1, x, 210, 80, 70)
        window(l1, x, 330, 80, 70)
    door(l1, 275, 330, 70, 130, "#1565c0")
    floor(l2, "#74c045", "grass", edge="#9e9e9e")
    bush(l2, 90, 140)
    bush(l2, 680, 160, 40)


def h10(l0, l1, l2):
    sky(l0, "#f7b36b", "#ffe7c2")
    sun(l0, 560, 320, 80, "#ff8a50")
    hills(l0, 720, "#8d6e63", 140, seed=9)
    box(l1, 150, 270, 460, 190, "#f5ecd7")
    for x in range(150, 611, 92):
        l1.path(rect(x - 8, 270, 16, 190), fill="#6d4c41", stroke=INK, sw=3)
    l1.path(bez([(60, 290), ((160, 260), (220, 180), (240, 150)), (520, 150), ((540, 180), (600, 260), (700, 290)), (60, 290)]),
            fill=fillg(l1, "#455a64", 150, 290), stroke=INK, sw=4)
    for x in range(260, 520, 26):
        l1.path("M%d 156 L%d 284" % (x, x + (x - 380) * 0.6), stroke="#37474f", sw=3)
    for x in (200, 480):
        l1.path(rect(x, 310, 80, 90), fill="#fff8e7", stroke=INK, sw=3)
        l1.path("M%d 310 L%d 400 M%d 355 L%d 355" % (x + 40, x + 40, x, x + 80), stroke="#6d4c41", sw=3)
    door(l1, 340, 320, 80, 140, "#8d6e63")
    tree(l1, 80, 470, 55, "#ef9a9a")
    floor(l2, "#cfc09f", "tiles", edge="#8d8d8d")


def h11(l0, l1, l2):
    sky(l0, "#2fb3ff", "#bff0ff")
    sun(l0, 640, 140)
    hills(l0, 760, "#a5d6a7", 50, seed=10)
    box(l1, 100, 200, 560, 260, "#fafafa")
    box(l1, 60, 180, 640, 24, "#cfd8dc")
    l1.path(rect(140, 240, 300, 200), fill=l1.grad(0, 240, 0, 440, [(0, "#b3e5fc"), (1, "#4fc3f7")]), stroke=INK, sw=4)
    for x in (215, 290, 365):
        l1.path("M%d 240 L%d 440" % (x, x), stroke="#ffffff", sw=4)
    box(l1, 480, 240, 140, 220, "#8d6e63")
    palm(l1, 700, 470, 220)
    floor(l2, "#e0e0e0", "tiles", edge="#bdbdbd")
    l2.path(rrect(120, 120, 510, 200, 30), fill=l2.grad(0, 120, 0, 320, [(0, "#4dd0e1"), (1, "#0097a7")]), stroke=INK, sw=5)
    l2.path("M180 200 C220 190 260 210 300 200 M400 250 C440 240 480 260 520 250", stroke="#ffffff", sw=4, opacity=0.7)


def h12(l0, l1, l2):
    sky(l0, "#6fa8dc", "#e6f2ff")
    mountains(l0)
    y = 230
    box(l1, 170, y, 420, 230, "#a1683a")
    l1.path(poly([(120, y + 10), (380, 60), (640, y + 10)]), fill=fillg(l1, "#5d4037", 60, y + 10), stroke=INK, sw=4)
    l1.path(poly([(150, y), (380, 80), (610, y), (560, y), (380, 110), (200, y)]), fill="#ffffff", stroke=INK, sw=3)
    l1.path(rect(170, y + 90, 420, 16), fill="#5d4037", stroke=INK, sw=3)
    for x in range(180, 590, 30):
        l1.path("M%d %d L%d %d" % (x, y + 106, x, y + 130), stroke="#5d4037", sw=5)
    window(l1, 320, y + 20, 120, 60, frame="#5d4037", night=True)
    door(l1, 345, y + 120, 70, 110, "#5d4037")
    for x in (70, 690):
        pine(l1, x, 470, 240, "#2e6b4f")
    floor(l2, "#f5f9ff", "snow", edge="#cfdff0")


def mountains(s):
    for x, h, c in ((100, 420, "#8aa0b8"), (420, 520, "#7a90aa"), (700, 380, "#8aa0b8")):
        s.path(poly([(x - 300, 900), (x, 900 - h), (x + 300, 900)]), fill=fillg(s, c, 900 - h, 900), stroke=shade(c, 0.7), sw=3)
        s.path(poly([(x - 80, 900 - h + 110), (x, 900 - h), (x + 80, 900 - h + 110), (x + 30, 900 - h + 90), (x, 900 - h + 120),
                     (x - 30, 900 - h + 90)]), fill="#ffffff")
    s.path(rect(0, 880, W, L0H - 880), fill="#dbe7f3")


def h13(l0, l1, l2):
    sky(l0, "#1a237e", "#7e57c2")
    for x, y in ((80, 100), (300, 60), (520, 140), (680, 80), (420, 220), (160, 260)):
        l0.path(ellipse(x, y, 3, 3), fill="#ffffff")
    l0.path(ellipse(600, 200, 40, 40), fill="#fff9c4")
    skyline(l0, 900, "#283593", lit=True)
    l1.path(rect(80, 200, 600, 260), fill=l1.grad(0, 200, 0, 460, [(0, "#90caf9"), (1, "#5c6bc0")]), stroke=INK, sw=4)
    for x in range(80, 681, 100):
        l1.path("M%d 200 L%d 460" % (x, x), stroke="#263238", sw=6)
    box(l1, 60, 176, 640, 28, "#263238")
    sofa(l1, 220, 470, 320, "#fafafa")
    lamp(l1, 620, 230, "#ffd54f")
    floor(l2, "#37474f", "tiles", edge="#263238")
    l2.path("M0 60 L750 60", stroke="#b0bec5", sw=6)
    for x in range(20, 750, 60):
        l2.path("M%d 22 L%d 60" % (x, x), stroke="#b0bec5", sw=4)


def h14(l0, l1, l2):
    sky(l0, "#64b5f6", "#e3f2fd")
    cloud(l0, 100, 180)
    cloud(l0, 520, 140, 0.9)
    hills(l0, 760, "#81c784", 40, seed=12)
    box(l1, 60, 200, 630, 260, "#fff8e1")
    l1.path(poly([(30, 200), (375, 60), (720, 200)]), fill=fillg(l1, "#8d6e63", 60, 200), stroke=INK, sw=4)
    l1.path(poly([(250, 200), (375, 110), (500, 200)]), fill="#fff8e1", stroke=INK, sw=4)
    columns(l1, 270, 480, 210, 250, 4)
    for x in (90, 170, 560, 640):
        window(l1, x, 240, 50, 80, frame="#ffffff")
        window(l1, x, 360, 50, 70, frame="#ffffff")
    door(l1, 345, 340, 60, 120, "#5d4037")
    floor(l2, "#8bc34a", "grass", edge="#e0d6c2")
    l2.path(ellipse(375, 230, 120, 40), fill="#b0bec5", stroke=INK, sw=4)
    l2.path(ellipse(375, 222, 100, 28), fill="#4fc3f7")
    l2.path("M375 220 C370 170 360 150 340 140 M375 220 C380 170 390 150 410 140", stroke="#b3e5fc", sw=6)
    bush(l2, 80, 180, 45, "#388e3c")
    bush(l2, 670, 180, 45, "#388e3c")


def h15(l0, l1, l2):
    sky(l0, "#ff9a8b", "#ffd6a5")
    sun(l0, 375, 640, 110, "#ffef9a")
    sea(l0, 700, "#4aa3df")
    box(l1, 90, 180, 570, 280, "#eceff1")
    box(l1, 70, 160, 610, 28, "#90a4ae")
    for x in range(120, 640, 100):
        window(l1, x, 220, 60, 80, frame="#ffffff")
    l1.path(rect(90, 330, 570, 14), fill="#90a4ae", stroke=INK, sw=3)
    for x in range(100, 660, 24):
        l1.path("M%d 344 L%d 380" % (x, x), stroke="#ffffff", sw=5)
    door(l1, 335, 360, 80, 100, "#1e88e5")
    palm(l1, 40, 470, 240)
    floor(l2, "#f1e3c6", "tiles", edge="#bcaaa4")


def h16(l0, l1, l2):
    sky(l0, "#5c9ded", "#d6ecff")
    cloud(l0, 80, 120)
    cloud(l0, 470, 200, 1.1)
    hills(l0, 760, "#7cb342", 90, seed=14)
    box(l1, 150, 220, 450, 240, "#b0a89a")
    for k in range(0, 450, 40):
        l1.path(rect(150 + k, 196, 24, 24), fill="#b0a89a", stroke=INK, sw=3)
    tower(l1, 60, 460, 110, 320, "#a59d8f")
    tower(l1, 580, 460, 110, 320, "#a59d8f")
    tower(l1, 320, 220, 110, 120, "#a59d8f", "#c62828", "#ffd600")
    l1.path(bez([(320, 460), (320, 360), ((320, 320), (430, 320), (430, 360)), (430, 460)]), fill="#5d4037", stroke=INK, sw=4)
    for x in range(330, 430, 20):
        l1.path("M%d 340 L%d 460" % (x, x), stroke="#3e2723", sw=3)
    floor(l2, "#6d9e3c", "grass", edge="#8d8d8d")
    path_stones(l2, "#b0a89a")


def h17(l0, l1, l2):
    sky(l0, "#00b4ff", "#c4f3ff")
    sun(l0, 600, 170)
    sea(l0, 640, "#00a3c4")
    l0.path(ellipse(150, 660, 120, 30), fill="#f3d99b")
    palm_small(l0, 150, 650)
    box(l1, 170, 260, 420, 200, "#ffffff")
    l1.path(poly([(130, 270), (380, 150), (630, 270)]), fill=fillg(l1, "#26a69a", 150, 270), stroke=INK, sw=4)
    l1.path(rect(230, 300, 300, 140), fill=l1.grad(0, 300, 0, 440, [(0, "#e0f7fa"), (1, "#80deea")]), stroke=INK, sw=4)
    for x in (305, 380, 455):
        l1.path("M%d 300 L%d 440" % (x, x), stroke="#ffffff", sw=4)
    palm(l1, 70, 470)
    palm(l1, 640, 470, 280)
    floor(l2, "#f7e1a8", "sand", edge="#e8c97d")
    l2.path("M0 380 C150 350 300 400 450 370 C560 350 660 380 750 360 L750 480 L0 480 Z", fill="#4dd0e1", opacity=0.8)


def palm_small(s, x, y):
    s.path("M%g %g C%g %g %g %g %g %g" % (x, y, x + 4, y - 40, x + 10, y - 70, x + 16, y - 90), stroke="#8a5a36", sw=6)
    for dx in (-40, -20, 20, 40):
        s.path("M%g %g Q%g %g %g %g" % (x + 16, y - 90, x + 16 + dx / 2, y - 110, x + 16 + dx, y - 80), stroke="#3fa34d", sw=7)


def h18(l0, l1, l2):
    sky(l0, "#0d47a1", "#90caf9")
    for x, y, k in ((40, 700, 1.3), (400, 760, 1.5), (200, 860, 1.2), (560, 900, 1.4)):
        cloud(l0, x, y, k)
    skyline(l0, 1100, "#5c7fb0", seed=8)
    l1.path(poly([(140, 460), (200, 80), (560, 80), (620, 460)]), fill=l1.grad(0, 80, 0, 460, [(0, "#b3e5fc"), (1, "#4fc3f7")]), stroke=INK, sw=5)
    for k in range(1, 6):
        y = 80 + k * 63
        l1.path("M%g %g L%g %g" % (200 - k * 10, y, 560 + k * 10, y), stroke="#ffffff", sw=4)
    for k in range(1, 6):
        x = 200 + k * 60
        l1.path("M%g 80 L%g 460" % (x, x - (375 - x) * 0.15), stroke="#ffffff", sw=3)
    l1.path(rect(180, 56, 400, 28), fill="#37474f", stroke=INK, sw=4)
    l1.path("M380 56 L380 0", stroke=INK, sw=6)
    l1.path(ellipse(380, 6, 8, 8), fill="#ff5252", stroke=INK, sw=2)
    floor(l2, "#eceff1", "checker", edge="#90a4ae")


def h19(l0, l1, l2):
    sky(l0, "#ff7043", "#ffcc80")
    sun(l0, 140, 520, 90, "#fff3b0")
    l0.path(rect(0, 800, W, L0H - 800), fill=fillg(l0, "#e3b26b", 800, L0H))
    l0.path("M0 820 C200 780 400 840 750 790 L750 1136 L0 1136 Z", fill="#d9a45a")
    box(l1, 120, 260, 510, 200, "#f3e0b5")
    dome(l1, 375, 260, 120, "#e0b04a")
    for x in (150, 600):
        box(l1, x - 30, 160, 60, 300, "#f3e0b5")
        dome(l1, x, 160, 34, "#e0b04a")
    for x in range(180, 600, 70):
        l1.path(bez([(x, 440), (x, 330), ((x, 300), (x + 40, 300), (x + 40, 330)), (x + 40, 440)]), fill="#8d5a2b", stroke=INK, sw=3)
    floor(l2, "#e8c98e", "tiles", edge="#c49a5a")


def h20(l0, l1, l2):
    sky(l0, "#42a5f5", "#e1f5fe")
    cloud(l0, 60, 150, 1.1)
    cloud(l0, 500, 110)
    hills(l0, 770, "#66bb6a", 40, seed=20)
    box(l1, 40, 230, 670, 230, "#fffdf5")
    box(l1, 20, 210, 710, 26, "#e0c068")
    columns(l1, 80, 670, 250, 210, 8, "#fffdf5")
    dome(l1, 375, 210, 150, "#4fc3f7")
    l1.path("M375 -30 L375 -70", stroke=INK, sw=5)
    for x in (120, 630):
        dome(l1, x, 210, 60, "#4fc3f7")
    door(l1, 335, 330, 80, 130, "#c9a227")
    floor(l2, "#8bc34a", "grass", edge="#fffdf5")
    l2.path(poly([(300, 22), (450, 22), (620, 480), (130, 480)]), fill="#e8e2d4", stroke=INK, sw=3)
    for x in (120, 640):
        bush(l2, x, 200, 50, "#2e7d32")
        bush(l2, x, 400, 60, "#2e7d32")


def h21(l0, l1, l2):
    sky(l0, "#6a1b9a", "#ffb74d")
    sun(l0, 375, 500, 140, "#fff59d")
    for x, y in ((100, 120), (640, 200), (300, 80)):
        l0.path(ellipse(x, y, 4, 4), fill="#ffffff")
    hills(l0, 800, "#7e57c2", 60, seed=21)
    gold = "#f6c343"
    box(l1, 30, 220, 690, 240, "#fff4c7")
    box(l1, 10, 200, 730, 26, gold)
    columns(l1, 70, 680, 240, 220, 9, "#ffe89a")
    dome(l1, 375, 200, 170, gold)
    for x in (110, 640):
        box(l1, x - 40, 100, 80, 360, "#fff4c7")
        dome(l1, x, 100, 46, gold)
    l1.path(ellipse(375, 0, 14, 14), fill="#ff5252", stroke=INK, sw=3)
    door(l1, 325, 320, 100, 140, gold)
    floor(l2, "#fff1c1", "checker", edge=gold)
    l2.path(poly([(330, 22), (420, 22), (520, 480), (230, 480)]), fill="#c62828", stroke=INK, sw=3)
    l2.path(poly([(345, 22), (405, 22), (490, 480), (260, 480)]), stroke=gold, sw=4)


NAMES = ["Shabby Room", "Studio Flat", "Student Dorm", "Garage Gym", "City Apartment", "Brick Loft", "Country Cottage",
         "Beach Bungalow", "Log Cabin", "Suburban House", "Tiled-Roof House", "Modern Villa", "Mountain Chalet",
         "Penthouse", "Mansion", "Seaside Mansion", "Castle", "Private Island", "Sky Tower", "Desert Palace",
         "Royal Palace", "Golden Palace"]

if __name__ == "__main__":
    homes = []
    for i in range(22):
        l0, l1, l2 = Svg(W, L0H), Svg(W, L1H), Svg(W, L2H)
        globals()["h%02d" % i](l0, l1, l2)
        d = os.path.join(ROOT, "Background_%02d" % i)
        for k, s in enumerate((l0, l1, l2)):
            s.save(os.path.join(d, "layer%d.svg" % k))
        homes.append({"index": i, "name": NAMES[i], "folder": "BG/Background_%02d" % i})
    U = 90.0
    layers = []
    for k, (h, y) in enumerate(((L0H, 1.0), (L1H, 2.6), (L2H, -2.0))):
        layers.append({"layer": k, "sprite": "layer%d.svg" % k, "size_canvas": [W, h],
                       "size_template": [round(W / U, 4), round(h / U, 4)],
                       "pivot": [0.5, 0.5] if k < 2 else [0.5, round(240.0 / L2H, 4)],
                       "local_y_lowered": y, "order": k})
    doc = {"about": "Homes: three layers each, drawn back to front. The background template is scaled by 90, so "
                    "template units are canvas units / 90; the layers' lowered Y positions are those of BgObject.",
           "pivot_note": "fraction of the sprite, origin top-left, y down",
           "layout_note": "lowered, layer2's top edge (wall foot or horizon) is 60 canvas units above the template "
                          "origin and layer1's content stands on it (its y 460 of 560); layer0 covers a 750 x 1136 "
                          "screen when the template origin is 90 canvas units below the screen centre",
           "layers": layers, "homes": homes}
    with open(os.path.join(ROOT, "backgrounds.json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
