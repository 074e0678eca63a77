"""Writes the new-job pictures JobImg/Image_JobNN.svg (400 x 300): the body builder's head in the job's
head item over a small scene of the job's props."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_outfits as go  # noqa: E402
from svgkit import INK, Svg, bez, ellipse, poly, rect, rrect, shade  # noqa: E402

HERE = os.path.dirname(__file__)
SPR = os.path.join(HERE, "..", "..", "assets", "Sprites")
ROOT = os.path.join(SPR, "JobImg")
W, H = 400, 300
SKIN = [(255, 234, 203), (255, 217, 176), (174, 126, 73), (122, 75, 47)]
HAIR = [(113, 74, 31), (60, 56, 52), (255, 207, 0), (207, 71, 42)]


def tint(text, rgb):
    def rep(m):
        h = m.group(1)
        return "#%02x%02x%02x" % tuple(int(h[i:i + 2], 16) * rgb[i // 2] // 255 for i in (0, 2, 4))
    return re.sub(r"#([0-9a-fA-F]{6})", rep, text)


def inner_text(text, pre):
    t = re.sub(r"<svg[^>]*>", "", text).replace("</svg>", "")
    return t.replace('id="', 'id="%s' % pre).replace("url(#", "url(#%s" % pre)


def portrait(s, job, x, y, k, fever=False):
    """The head (with its job head items) at (x, y) top-left, scaled by k."""
    parts = []
    sk, hr = SKIN[job % 4], HAIR[job % 4]
    names = ["Head", "FeverFace" if fever else "Face"] + ([] if fever else ["Brows"]) + ["Hair"]
    for i, nm in enumerate(names):
        t = open(os.path.join(SPR, "Character", nm + ".svg")).read()
        if nm == "Head":
            t = tint(t, sk)
        elif nm in ("Hair", "Brows"):
            t = tint(t, hr)
        parts.append(inner_text(t, "h%d_" % i))
    for slot in (34, 35):
        if slot in go.JOBS[job]:
            hs = go.head(go.JOBS[job][slot][1])
            parts.append(inner_text(hs.text(), "s%d_" % slot))
    s.raw('<g transform="translate(%g,%g) scale(%g)">%s</g>' % (x, y, k, "".join(parts)))


def bg(s, top, bottom, floor=None, fy=230):
    s.path(rect(0, 0, W, H), fill=s.grad(0, 0, 0, H, [(0, top), (1, bottom)]))
    if floor:
        s.path(rect(0, fy, W, H - fy), fill=s.grad(0, fy, 0, H, [(0, floor), (1, shade(floor, 0.75))]))
        s.path("M0 %d L%d %d" % (fy, W, fy), stroke=INK, sw=3)


def frame(s):
    s.path(rrect(3, 3, W - 6, H - 6, 18), stroke=INK, sw=6)


def vehicle(s, idx, x, y, k):
    t = open(os.path.join(SPR, "Vehicles", "Vehicles_%02d.svg" % idx)).read()
    s.raw('<g transform="translate(%g,%g) scale(%g)">%s</g>' % (x, y, k, inner_text(t, "v_")))


def dumbbell(s, x, y, k=1.0, ang=0):
    s.raw('<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (x, y, ang, k))
    s.path("M-40 0 L40 0", stroke="#6b6f7a", sw=10)
    for dx in (-40, 28):
        s.path(rrect(dx, -24, 12, 48, 4), fill="#2f2f38", stroke=INK, sw=3)
    s.raw("</g>")


def sparkle(s, x, y, r, col="#ffe45e"):
    s.path(poly([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25), (x, y + r),
                 (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)]), fill=col, stroke=INK, sw=2)


def star(s, x, y, r, col):
    pts = [(x + (r if k % 2 == 0 else r * 0.45) * math.cos(math.radians(-90 + 36 * k)),
            y + (r if k % 2 == 0 else r * 0.45) * math.sin(math.radians(-90 + 36 * k))) for k in range(10)]
    s.path(poly(pts), fill=col, stroke=INK, sw=3)


def books(s, x, y):
    for i, c in enumerate(("#e63946", "#457b9d", "#f4a261", "#2a9d8f")):
        s.path(rrect(x + (i % 2) * 6, y - 22 * (i + 1), 90, 20, 3), fill=c, stroke=INK, sw=3)


def laptop(s, x, y):
    s.path(poly([(x, y), (x + 110, y), (x + 124, y + 12), (x - 14, y + 12)]), fill="#b0b6c0", stroke=INK, sw=3)
    s.path(rrect(x + 6, y - 70, 98, 70, 6), fill="#3a3f4a", stroke=INK, sw=3)
    s.path(rect(x + 14, y - 62, 82, 54), fill="#6ee7ff")
    for k in range(4):
        s.path("M%d %d L%d %d" % (x + 20, y - 54 + k * 12, x + 20 + (60 - k * 10), y - 54 + k * 12), stroke="#1d3557", sw=3)


def cone(s, x, y):
    s.path(poly([(x - 26, y), (x - 8, y - 70), (x + 8, y - 70), (x + 26, y)]), fill="#ff7a1a", stroke=INK, sw=3)
    s.path("M%d %d L%d %d" % (x - 17, y - 34, x + 17, y - 34), stroke="#ffffff", sw=8)
    s.path(rect(x - 34, y - 6, 68, 8), fill="#ff7a1a", stroke=INK, sw=3)


def bricks(s, x, y, n):
    for r in range(n):
        for c in range(3 - r % 2):
            s.path(rect(x + c * 40 + (r % 2) * 20, y - 22 * (r + 1), 38, 20), fill="#c0583a", stroke=INK, sw=2)


def parcel(s, x, y, w, h):
    s.path(rect(x, y - h, w, h), fill="#d9a066", stroke=INK, sw=3)
    s.path("M%g %g L%g %g" % (x + w / 2, y - h, x + w / 2, y), stroke="#a86f3c", sw=8)


def camera(s, x, y):
    s.path(rrect(x, y, 90, 60, 10), fill="#2f2f38", stroke=INK, sw=3)
    s.path(ellipse(x + 45, y + 32, 20, 20), fill="#6ee7ff", stroke=INK, sw=4)
    s.path(rect(x + 60, y - 10, 20, 10), fill="#2f2f38", stroke=INK, sw=3)


def flower(s, x, y, col):
    s.path("M%d %d L%d %d" % (x, y, x, y - 50), stroke="#3f8f4f", sw=5)
    for a in range(0, 360, 60):
        s.path(ellipse(x + 12 * math.cos(math.radians(a)), y - 50 + 12 * math.sin(math.radians(a)), 9, 9), fill=col, stroke=INK, sw=2)
    s.path(ellipse(x, y - 50, 8, 8), fill="#ffd60a", stroke=INK, sw=2)


def trophy(s, x, y):
    s.path(rect(x - 30, y - 20, 60, 20), fill="#6d4c41", stroke=INK, sw=3)
    s.path("M%d %d L%d %d" % (x, y - 20, x, y - 50), stroke="#d4a017", sw=12)
    s.path(bez([(x - 40, y - 120), (x + 40, y - 120), ((x + 40, y - 70), (x + 20, y - 50), (x, y - 50)),
                ((x - 20, y - 50), (x - 40, y - 70), (x - 40, y - 120))]), fill=s.grad(0, y - 120, 0, y - 50, [(0, "#ffe066"), (1, "#d4a017")]),
           stroke=INK, sw=3)
    s.path("M%d %d C%d %d %d %d %d %d" % (x - 40, y - 110, x - 70, y - 110, x - 60, y - 70, x - 30, y - 70), stroke=INK, sw=5)
    s.path("M%d %d C%d %d %d %d %d %d" % (x + 40, y - 110, x + 70, y - 110, x + 60, y - 70, x + 30, y - 70), stroke=INK, sw=5)


def noodles(s, x, y):
    s.path(bez([(x - 70, y - 50), (x + 70, y - 50), ((x + 70, y), (x + 30, y + 10), (x, y + 10)), ((x - 30, y + 10), (x - 70, y), (x - 70, y - 50))]),
           fill="#e63946", stroke=INK, sw=3)
    s.path(ellipse(x, y - 50, 70, 14), fill="#f4d28a", stroke=INK, sw=3)
    for k in range(-3, 4):
        s.path("M%d %d C%d %d %d %d %d %d" % (x + k * 14, y - 50, x + k * 14 - 6, y - 90, x + k * 14 + 6, y - 100, x + k * 14, y - 120),
               stroke="#f4d28a", sw=5)
    s.path("M%d %d L%d %d M%d %d L%d %d" % (x + 20, y - 60, x + 90, y - 150, x + 34, y - 58, x + 100, y - 140), stroke="#8a5a36", sw=6)
    s.path(ellipse(x - 30, y - 54, 14, 6), fill="#ffffff", stroke=INK, sw=2)
    s.path(ellipse(x - 30, y - 54, 6, 3), fill="#ffd60a")


def ropes(s, y0, col):
    for k in range(3):
        s.path("M0 %d L%d %d" % (y0 + k * 30, W, y0 + k * 30), stroke=col, sw=7)
    for x in (20, 380):
        s.path(rect(x - 8, y0 - 20, 16, 120), fill="#d9dde3", stroke=INK, sw=3)


def belt(s, x, y):
    s.path(rrect(x - 90, y - 14, 180, 28, 12), fill="#2f2f38", stroke=INK, sw=3)
    s.path(ellipse(x, y, 40, 30), fill=s.rgrad(x - 10, y - 10, 40, [(0, "#fff3a0"), (1, "#d4a017")]), stroke=INK, sw=3)
    star(s, x, y, 16, "#e63946")


def boom(s, x, y, r):
    pts = [(x + (r if k % 2 == 0 else r * 0.55) * math.cos(math.radians(k * 22.5)),
            y + (r if k % 2 == 0 else r * 0.55) * math.sin(math.radians(k * 22.5))) for k in range(16)]
    s.path(poly(pts), fill="#ff9f1c", stroke=INK, sw=3)
    s.path(poly([(x + (p[0] - x) * 0.55, y + (p[1] - y) * 0.55) for p in pts]), fill="#ffe45e")


def clapper(s, x, y):
    s.path(rect(x, y, 100, 70), fill="#2f2f38", stroke=INK, sw=3)
    s.path(poly([(x, y), (x + 100, y - 24), (x + 104, y - 6), (x + 4, y + 18)]), fill="#f4f4f4", stroke=INK, sw=3)
    for k in range(4):
        s.path(poly([(x + 10 + k * 24, y - 2 - k * 5.5), (x + 22 + k * 24, y - 5 - k * 5.5), (x + 26 + k * 24, y + 10 - k * 5.5), (x + 14 + k * 24, y + 13 - k * 5.5)]), fill="#2f2f38")
    s.path("M%d %d L%d %d" % (x + 10, y + 40, x + 90, y + 40), stroke="#f4f4f4", sw=3)


def washer(s, x, y):
    s.path(rrect(x, y - 140, 120, 140, 12), fill=s.grad(0, y - 140, 0, y, [(0, "#ffffff"), (1, "#cfd8dc")]), stroke=INK, sw=3)
    s.path(ellipse(x + 60, y - 62, 40, 40), fill="#90a4ae", stroke=INK, sw=4)
    s.path(ellipse(x + 60, y - 62, 30, 30), fill=s.grad(0, y - 92, 0, y - 32, [(0, "#b3e5fc"), (1, "#4fc3f7")]), stroke=INK, sw=3)
    s.path(ellipse(x + 20, y - 124, 6, 6), fill="#e63946")
    s.path(rect(x + 40, y - 130, 60, 10), fill="#90a4ae", stroke=INK, sw=2)


def bubbles(s, pts):
    for x, y, r in pts:
        s.path(ellipse(x, y, r, r), fill="#e6f7ff", stroke="#7cc6e8", sw=3, opacity=0.85)
        s.path(ellipse(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2), fill="#ffffff")


def arches(s, y):
    s.path(rect(0, y - 150, W, 150), fill="#e0c38c", stroke=INK, sw=3)
    for x in range(10, W, 70):
        s.path(bez([(x, y), (x, y - 90), ((x, y - 120), (x + 50, y - 120), (x + 50, y - 90)), (x + 50, y)]), fill="#b08a4a", stroke=INK, sw=3)


def sword_shield(s, x, y):
    s.path(poly([(x + 60, y - 150), (x + 70, y - 160), (x + 80, y - 150), (x + 78, y - 50), (x + 62, y - 50)]), fill="#d9dde3", stroke=INK, sw=3)
    s.path("M%d %d L%d %d" % (x + 44, y - 50, x + 96, y - 50), stroke="#8a5a36", sw=10)
    s.path("M%d %d L%d %d" % (x + 70, y - 46, x + 70, y - 20), stroke="#5d4037", sw=10)
    s.path(ellipse(x, y - 70, 50, 58), fill=s.rgrad(x - 10, y - 90, 60, [(0, "#ffd58a"), (1, "#b8761f")]), stroke=INK, sw=4)
    s.path(ellipse(x, y - 70, 14, 14), fill="#8a5a1a", stroke=INK, sw=3)


def target(s, x, y, r):
    for k, c in enumerate(("#ffffff", "#e63946", "#ffffff", "#e63946")):
        s.path(ellipse(x, y, r * (1 - k * 0.24), r * (1 - k * 0.24)), fill=c, stroke=INK, sw=3)


def glass_juice(s, x, y, col):
    s.path(poly([(x - 30, y - 110), (x + 30, y - 110), (x + 22, y), (x - 22, y)]), fill="#e6f7ff", stroke=INK, sw=3, opacity=0.9)
    s.path(poly([(x - 27, y - 90), (x + 27, y - 90), (x + 22, y - 4), (x - 22, y - 4)]), fill=col)
    s.path("M%d %d L%d %d" % (x + 10, y - 100, x + 30, y - 150), stroke="#ff4d6d", sw=6)
    s.path(ellipse(x - 30, y - 104, 16, 16), fill="#ffd27a", stroke=INK, sw=3)


def fruit(s, x, y, r, col):
    s.path(ellipse(x, y, r, r), fill=s.rgrad(x - r * 0.3, y - r * 0.3, r * 1.2, [(0, shade(col, 1.4)), (1, col)]), stroke=INK, sw=3)
    s.path("M%d %d C%d %d %d %d %d %d" % (x, y - r, x + 4, y - r - 10, x + 14, y - r - 12, x + 20, y - r - 8), stroke="#3f8f4f", sw=5)


def bolt(s, x, y, k=1.0):
    pts = [(0, 0), (40, 0), (20, 50), (50, 50), (-10, 130), (10, 70), (-20, 70)]
    s.path(poly([(x + px * k, y + py * k) for px, py in pts]), fill="#ffd60a", stroke=INK, sw=4)


def monitor(s, x, y):
    s.path(rrect(x, y - 130, 150, 100, 8), fill="#2f2f38", stroke=INK, sw=3)
    s.path(rect(x + 10, y - 120, 130, 80), fill="#0d1b2a")
    for k in range(5):
        s.path("M%d %d L%d %d" % (x + 18, y - 110 + k * 14, x + 18 + (100 - 17 * k % 60), y - 110 + k * 14), stroke="#3ad1a8", sw=4)
    s.path("M%d %d L%d %d" % (x + 75, y - 30, x + 75, y - 10), stroke="#2f2f38", sw=10)
    s.path(rrect(x - 10, y - 8, 170, 22, 5), fill="#4a4f5a", stroke=INK, sw=3)
    for k in range(8):
        s.path(rect(x - 2 + k * 20, y - 3, 14, 10), fill="#8a909a")


def city(s, y, col, seed=1):
    import random
    rnd = random.Random(seed)
    x = 0
    while x < W:
        w = rnd.randint(30, 60)
        h = rnd.randint(60, 170)
        s.path(rect(x, y - h, w, h), fill=col, stroke=shade(col, 0.7), sw=2)
        for wy in range(int(y - h + 10), int(y) - 10, 18):
            for wx in range(x + 6, x + w - 8, 12):
                if rnd.random() < 0.35:
                    s.path(rect(wx, wy, 6, 8), fill="#ffe9a8")
        x += w + 2


def flames(s, y):
    for k in range(9):
        x = k * 50
        s.path(bez([(x - 20, y), ((x - 30, y - 60), (x, y - 80), (x + 10, y - 140 - (k % 3) * 20)),
                    ((x + 20, y - 80), (x + 50, y - 60), (x + 30, y))]), fill="#ff6b1a", stroke="#b31212", sw=3, opacity=0.9)


def j(job, s):
    P = lambda x=130, y=50, k=0.9, fever=False: portrait(s, job, x, y, k, fever)  # noqa: E731
    if job == 0:
        bg(s, "#cfe8ff", "#9ac8f0", "#c98f56")
        books(s, 20, 240)
        laptop(s, 270, 236)
        P(110, 40)
    elif job == 1:
        bg(s, "#ffd28a", "#ffefc9", "#b0a48a")
        s.path("M330 20 L330 230 M300 20 L400 20 M310 20 L330 50 M350 20 L390 60 L390 110", stroke="#f2b705", sw=8)
        bricks(s, 10, 240, 4)
        cone(s, 330, 250)
        P(120, 40)
    elif job == 2:
        bg(s, "#9ee7ff", "#e0f7ff", "#9e9e9e")
        vehicle(s, 6, 190, 110, 0.7)
        parcel(s, 20, 250, 70, 60)
        parcel(s, 40, 190, 50, 40)
        P(70, 30, 0.85)
    elif job == 3:
        bg(s, "#ffe0e0", "#ffb3b3", "#3c3f46")
        dumbbell(s, 70, 250, 1.0, -10)
        dumbbell(s, 330, 240, 0.9, 15)
        s.path(ellipse(330, 100, 40, 40), fill="#f4f4f4", stroke=INK, sw=4)
        s.path("M330 100 L330 72 M330 100 L350 108", stroke=INK, sw=4)
        P()
    elif job == 4:
        bg(s, "#3a2a5a", "#7a4aa0", "#2a1a3a")
        s.path(poly([(200, 0), (60, 300), (340, 300)]), fill="#fff6c0", opacity=0.25)
        camera(s, 290, 200)
        for x, y in ((40, 40), (360, 60), (60, 200), (340, 150)):
            sparkle(s, x, y, 16)
        P()
    elif job == 5:
        bg(s, "#f7e6c4", "#e9d2a0", "#c9a46a")
        s.path(rect(0, 40, W, 12), fill="#8a5a36")
        s.path(ellipse(340, 110, 40, 40), fill="#e63946")
        for k in range(3):
            s.path(rect(20, 200 + k * 14, 90, 12), fill="#d9a066", stroke=INK, sw=2)
        P()
    elif job == 6:
        bg(s, "#1d3557", "#457b9d", "#e9e2d0", 240)
        ropes(s, 150, "#e63946")
        s.path(bez([(310, 170), ((300, 120), (380, 110), (380, 160)), ((380, 200), (330, 210), (310, 190))]), fill="#e63946", stroke=INK, sw=3)
        P()
    elif job == 7:
        bg(s, "#bff0c4", "#e8fff0", "#7cc444")
        for x, c in ((30, "#ff6b9a"), (70, "#ffd60a"), (330, "#a66bff"), (370, "#ff6b1a")):
            flower(s, x, 260, c)
        s.path(rrect(290, 170, 60, 50, 8), fill="#4f8cff", stroke=INK, sw=3)
        s.path("M350 180 L390 150", stroke=INK, sw=6)
        P()
    elif job == 8:
        bg(s, "#2a1a3a", "#6a1b9a", "#4a2a20")
        s.path(poly([(120, 0), (40, 300), (200, 300)]), fill="#fff6c0", opacity=0.2)
        s.path(poly([(280, 0), (200, 300), (360, 300)]), fill="#fff6c0", opacity=0.2)
        trophy(s, 330, 260)
        P(100, 40)
    elif job == 9:
        bg(s, "#fff1d6", "#ffd9a0", "#8a5a36", 240)
        noodles(s, 300, 250)
        P(60, 40)
    elif job == 10:
        bg(s, "#0d1b2a", "#415a77", "#cfd8dc", 240)
        ropes(s, 140, "#ffd60a")
        belt(s, 300, 240)
        P(60)
    elif job == 11:
        bg(s, "#ffb347", "#ffcc33", "#5a4a3a")
        boom(s, 330, 110, 70)
        clapper(s, 20, 190)
        P()
    elif job == 12:
        bg(s, "#d6f3ff", "#a8e0ff", "#e0e0e0")
        washer(s, 270, 260)
        bubbles(s, [(40, 60, 20), (80, 120, 14), (250, 60, 18), (360, 40, 12), (60, 220, 22)])
        P(90)
    elif job == 13:
        bg(s, "#ffb877", "#ffe0b2", "#e6c27a")
        arches(s, 230)
        sword_shield(s, 320, 260)
        P(90)
    elif job == 14:
        bg(s, "#5c6b3a", "#8a9a5a", "#4a5a2a")
        for x, y in ((40, 40), (300, 30), (360, 200), (20, 220), (200, 20)):
            s.path(ellipse(x, y, 50, 26), fill="#3a4520", opacity=0.6)
        target(s, 330, 150, 55)
        P(80)
    elif job == 15:
        bg(s, "#fff6d6", "#ffe08a", "#f4a261", 240)
        glass_juice(s, 330, 250, "#ff9f1c")
        fruit(s, 50, 220, 26, "#ff9f1c")
        fruit(s, 90, 235, 20, "#8ac926")
        P()
    elif job == 16:
        bg(s, "#2b59c3", "#9ad0ff", "#4caf50")
        s.path(poly([(0, 230), (90, 110), (180, 230)]), fill="#5d7aa0", stroke=INK, sw=3)
        s.path(poly([(220, 230), (320, 90), (400, 230)]), fill="#5d7aa0", stroke=INK, sw=3)
        bolt(s, 330, 40, 0.9)
        bolt(s, 40, 60, 0.6)
        P()
    elif job == 17:
        bg(s, "#1d1d2a", "#3a3a5a", "#2a2a3a", 240)
        monitor(s, 230, 240)
        s.path(ellipse(60, 240, 26, 10), fill="#8a5a36", stroke=INK, sw=3)
        P(40, 40)
    elif job == 18:
        bg(s, "#ff9a8b", "#ffd6a5")
        city(s, 300, "#5c6b8a")
        s.path(poly([(200, 80), (60, 300), (340, 300)]), fill="#d62828", opacity=0.85)
        star(s, 340, 60, 30, "#ffd60a")
        P()
    elif job == 19:
        bg(s, "#1a0000", "#5a0a0a", "#3a2a2a", 250)
        flames(s, 260)
        s.path("M100 250 L140 270 L120 300 M300 250 L270 275 L290 300", stroke="#000000", sw=4)
        P(130, 50, 0.9, fever=True)
    frame(s)


if __name__ == "__main__":
    for job in range(20):
        s = Svg(W, H)
        j(job, s)
        s.save(os.path.join(ROOT, "Image_Job%02d.svg" % (job + 1)))
