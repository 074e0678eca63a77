"""Writes the 22 vehicles (side views, facing right, 300 x 200, ground at y 190) and vehicles.json."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import INK, Svg, bez, ellipse, poly, rect, rrect, shade  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites", "Vehicles")
W, H = 300, 200
GROUND = 190


def body(s, d, col, y0=40, y1=190):
    s.path(d, fill=s.grad(0, y0, 0, y1, [(0, shade(col, 1.35)), (0.5, col), (1, shade(col, 0.7))]), stroke=INK, sw=4)


def wheel(s, cx, cy, r, rim="#d9dde3", tyre="#2f2f38"):
    s.path(ellipse(cx, cy, r, r), fill=tyre, stroke=INK, sw=4)
    s.path(ellipse(cx, cy, r * 0.55, r * 0.55), fill=s.rgrad(cx - r * 0.2, cy - r * 0.2, r * 0.6, [(0, "#ffffff"), (1, rim)]),
           stroke=INK, sw=3)
    s.path(ellipse(cx, cy, r * 0.16, r * 0.16), fill="#7b808a")


def spoke_wheel(s, cx, cy, r):
    s.path(ellipse(cx, cy, r, r), fill="none", stroke="#2f2f38", sw=7)
    for k in range(6):
        import math
        a = k * math.pi / 3
        s.path("M%.1f %.1f L%.1f %.1f" % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)), stroke="#9aa0aa", sw=2)
    s.path(ellipse(cx, cy, r + 3, r + 3), stroke=INK, sw=2)
    s.path(ellipse(cx, cy, 5, 5), fill="#7b808a", stroke=INK, sw=2)


def glass(s, d):
    s.path(d, fill=s.grad(0, 40, 60, 120, [(0, "#e8fbff"), (1, "#7cc6e8")]), stroke=INK, sw=3)


def shadow(s, x0=30, x1=270):
    s.path(ellipse((x0 + x1) / 2, GROUND + 2, (x1 - x0) / 2, 7), fill="#000000", opacity=0.18)


def light(s, x, y, col="#fff6a8"):
    s.path(ellipse(x, y, 7, 5), fill=col, stroke=INK, sw=2)


def car(s, col, roof, wheels=(80, 225), r=26, low=False):
    shadow(s)
    body(s, roof, col)
    for x in wheels:
        wheel(s, x, GROUND - r, r)


def v00(s):  # bicycle
    shadow(s, 40, 260)
    spoke_wheel(s, 80, 150, 40)
    spoke_wheel(s, 220, 150, 40)
    s.path("M80 150 L130 150 L185 92 L115 92 Z M130 150 L108 78 M185 92 L220 150 M185 92 L180 70", stroke="#e8413c", sw=8)
    s.path("M96 74 L124 74", stroke=INK, sw=9)
    s.path("M168 66 C176 60 190 60 196 68", stroke=INK, sw=6)
    s.path(ellipse(130, 150, 10, 10), fill="#9aa0aa", stroke=INK, sw=2)


def v01(s):  # kick scooter
    shadow(s, 50, 260)
    s.path(rrect(60, 150, 170, 14, 7), fill="#36c2a8", stroke=INK, sw=4)
    s.path("M222 156 L240 40", stroke="#9aa0aa", sw=10)
    s.path("M222 156 L240 40", stroke=INK, sw=3)
    s.path("M220 40 L262 40", stroke=INK, sw=10)
    wheel(s, 80, 170, 18)
    wheel(s, 236, 170, 18)


def v02(s):  # moped
    shadow(s)
    body(s, bez([(70, 150), ((60, 110), (110, 100), (150, 110)), (180, 120), ((190, 90), (200, 70), (210, 60)),
                 (230, 62), ((226, 110), (240, 140), (244, 158)), (90, 164)]), "#f5a623")
    s.path(rrect(90, 100, 70, 16, 8), fill="#5a3d2b", stroke=INK, sw=3)
    s.path("M212 60 L196 40 L226 36", stroke=INK, sw=6)
    wheel(s, 84, 166, 22)
    wheel(s, 232, 166, 22)
    light(s, 236, 74)


def v03(s):  # motorbike
    shadow(s)
    wheel(s, 70, 158, 32)
    wheel(s, 236, 158, 32)
    body(s, bez([(90, 120), ((110, 84), (160, 80), (200, 92)), (230, 110), (210, 140), (120, 150)]), "#d7263d")
    s.path(rrect(70, 98, 60, 14, 7), fill="#2f2f38", stroke=INK, sw=3)
    s.path("M200 92 L220 60 L244 58 M222 110 L236 158", stroke="#9aa0aa", sw=7)
    s.path("M110 150 L180 150", stroke="#9aa0aa", sw=10)
    light(s, 238, 80)


def v04(s):  # compact car
    car(s, "#4fb0e8", bez([(30, 160), (30, 120), ((40, 100), (70, 96), (90, 94)), ((110, 60), (150, 50), (190, 56)),
                            ((220, 60), (240, 90), (250, 98)), ((270, 102), (276, 120), (274, 160)), (30, 164)]))
    glass(s, poly([(100, 94), (124, 66), (160, 62), (160, 94)]))
    glass(s, poly([(170, 94), (170, 62), (196, 64), (226, 94)]))
    light(s, 266, 116)


def v05(s):  # pickup truck
    car(s, "#e85d3a", poly([(20, 164), (20, 110), (150, 110), (160, 56), (220, 56), (250, 104), (282, 110), (284, 164)]),
        wheels=(72, 232), r=28)
    glass(s, poly([(170, 100), (172, 66), (214, 66), (236, 100)]))
    s.path("M24 110 L150 110", stroke=INK, sw=4)
    s.path(rect(40, 96, 70, 14), fill="#8a5a36", stroke=INK, sw=3)
    light(s, 276, 124)


def v06(s):  # delivery van
    car(s, "#f4f1e8", poly([(20, 166), (20, 46), (210, 46), (244, 96), (284, 106), (284, 166)]), wheels=(70, 236), r=26)
    glass(s, poly([(214, 56), (214, 98), (240, 98)]))
    s.path(rect(40, 70, 140, 40), fill="#f5a623", stroke=INK, sw=3)
    s.path("M90 80 L130 80 L130 100 L90 100 Z M110 80 L110 100", fill="#c47a2c", stroke=INK, sw=2)
    light(s, 278, 120)


def v07(s):  # sedan
    car(s, "#2d6a4f", bez([(20, 160), (20, 124), (70, 112), ((100, 76), (130, 66), (170, 66)), ((200, 66), (220, 90), (236, 110)),
                            (278, 118), (282, 160), (20, 164)]), wheels=(70, 228))
    glass(s, poly([(84, 112), (110, 80), (150, 76), (150, 112)]))
    glass(s, poly([(160, 112), (160, 76), (196, 80), (222, 112)]))
    light(s, 274, 128)


def v08(s):  # SUV
    car(s, "#3b3f58", poly([(20, 164), (20, 90), (60, 52), (210, 52), (246, 96), (282, 104), (284, 164)]), wheels=(72, 232), r=30)
    glass(s, poly([(66, 92), (70, 62), (130, 62), (130, 92)]))
    glass(s, poly([(140, 92), (140, 62), (204, 62), (232, 96)]))
    s.path("M40 46 L200 46", stroke=INK, sw=6)
    light(s, 276, 118)


def v09(s):  # sports car
    car(s, "#ff2d2d", bez([(14, 156), (16, 128), ((60, 110), (90, 100), (110, 98)), ((140, 72), (180, 70), (200, 84)),
                            ((230, 100), (270, 110), (288, 130)), (290, 156), (14, 160)]), wheels=(70, 234), r=24)
    glass(s, poly([(122, 98), (146, 80), (186, 80), (206, 98)]))
    s.path("M14 128 L4 110 L30 110", fill="#ff2d2d", stroke=INK, sw=4)
    s.path("M60 134 L250 134", stroke="#ffffff", sw=5, opacity=0.7)
    light(s, 282, 134)


def v10(s):  # limousine
    car(s, "#1c1c24", poly([(6, 160), (6, 120), (70, 112), (90, 84), (230, 84), (256, 112), (294, 120), (294, 160)]),
        wheels=(50, 254), r=22)
    for x0 in (96, 140, 184):
        glass(s, poly([(x0, 110), (x0, 92), (x0 + 38, 92), (x0 + 38, 110)]))
    glass(s, poly([(228, 110), (228, 92), (244, 110)]))
    s.path("M6 136 L294 136", stroke="#c9a227", sw=3)
    light(s, 290, 130)


def v11(s):  # monster truck
    shadow(s, 20, 280)
    body(s, poly([(30, 110), (30, 70), (130, 68), (150, 30), (220, 30), (246, 68), (276, 74), (276, 110)]), "#7bd63a")
    glass(s, poly([(156, 64), (160, 40), (212, 40), (234, 64)]))
    s.path("M40 110 L266 110 L266 124 L40 124 Z", fill="#444a55", stroke=INK, sw=3)
    for x in (74, 226):
        wheel(s, x, 148, 42, rim="#ffce3a")
    light(s, 270, 86)


def v12(s):  # camper van
    car(s, "#ffffff", poly([(14, 164), (14, 40), (220, 40), (220, 64), (250, 70), (286, 110), (286, 164)]), wheels=(70, 236), r=26)
    s.path(rect(14, 110, 272, 14), fill="#36a2d9", stroke=INK, sw=3)
    glass(s, poly([(226, 76), (248, 78), (272, 106), (226, 106)]))
    glass(s, rrect(40, 60, 50, 34, 8))
    glass(s, rrect(110, 60, 50, 34, 8))
    s.path(rect(170, 56, 36, 70), fill="#e9e2d0", stroke=INK, sw=3)
    light(s, 280, 126)


def v13(s):  # tank
    shadow(s, 20, 280)
    s.path(rrect(24, 130, 252, 50, 25), fill="#3a3f2a", stroke=INK, sw=4)
    for x in (52, 94, 136, 178, 220, 250):
        wheel(s, x, 155, 16, rim="#8c9560")
    body(s, poly([(40, 130), (60, 100), (250, 100), (266, 130)]), "#6b7f3a")
    body(s, bez([(100, 100), ((100, 66), (130, 58), (160, 58)), ((200, 58), (210, 80), (210, 100))]), "#6b7f3a")
    s.path("M206 76 L296 70 L296 82 L206 88 Z", fill="#55652e", stroke=INK, sw=3)
    s.path(ellipse(150, 80, 10, 8), fill="#f5d042", stroke=INK, sw=2)


def v14(s):  # speedboat
    s.path("M0 176 C40 168 80 184 120 176 C160 168 200 184 240 176 C270 170 290 176 300 176 L300 200 L0 200 Z",
           fill=s.grad(0, 170, 0, 200, [(0, "#5fd0ff"), (1, "#2478c8")]))
    body(s, poly([(16, 120), (250, 120), (292, 110), (250, 172), (40, 172)]), "#ffffff", 110, 172)
    s.path("M30 146 L270 138", stroke="#ff4d4d", sw=8)
    glass(s, poly([(140, 120), (170, 88), (200, 88), (190, 120)]))
    s.path("M20 120 L20 96 L40 96", stroke=INK, sw=5)


def v15(s):  # helicopter
    shadow(s, 60, 260)
    s.path("M30 40 L290 40", stroke="#2f2f38", sw=8)
    s.path("M160 40 L160 64", stroke=INK, sw=8)
    body(s, bez([(90, 100), ((90, 70), (130, 60), (170, 62)), ((230, 64), (260, 100), (250, 140)), (110, 140),
                 ((96, 136), (90, 120), (90, 100))]), "#ffcc33")
    s.path("M90 104 L20 96 L12 76 L26 78 L40 100", fill="#ffcc33", stroke=INK, sw=4)
    glass(s, bez([(200, 72), ((236, 80), (250, 110), (248, 124)), (200, 124)]))
    s.path("M110 160 L250 160 M140 140 L130 160 M220 140 L230 160", stroke=INK, sw=6)
    s.path(ellipse(14, 78, 10, 10), stroke=INK, sw=3)


def v16(s):  # hot-air balloon
    s.path(bez([(150, 8), ((220, 8), (250, 60), (236, 96)), ((224, 124), (180, 140), (170, 150)), (130, 150),
                ((120, 140), (76, 124), (64, 96)), ((50, 60), (80, 8), (150, 8))]),
           fill=s.grad(60, 0, 240, 0, [(0, "#ff5e5e"), (0.33, "#ffd34e"), (0.66, "#5ec8ff"), (1, "#a66bff")]), stroke=INK, sw=4)
    s.path("M150 8 C120 40 118 110 136 150 M150 8 C180 40 182 110 164 150", stroke=INK, sw=3)
    s.path("M132 150 L124 168 M168 150 L176 168", stroke=INK, sw=3)
    s.path(rrect(116, 166, 68, 26, 5), fill="#a66b3c", stroke=INK, sw=4)


def v17(s):  # private jet
    shadow(s, 40, 260)
    body(s, bez([(20, 110), ((40, 86), (80, 80), (120, 80)), (250, 84), ((290, 90), (296, 106), (286, 116)),
                 (40, 126), ((26, 124), (20, 118), (20, 110))]), "#f2f4f7")
    s.path("M40 86 L20 40 L52 40 L86 82 Z", fill="#2b59c3", stroke=INK, sw=4)
    s.path("M130 110 L190 110 L150 150 L120 150 Z", fill="#d6dbe4", stroke=INK, sw=4)
    for x in (110, 134, 158, 182, 206):
        glass(s, ellipse(x, 96, 7, 6))
    glass(s, poly([(256, 88), (276, 92), (282, 102), (262, 100)]))
    s.path("M60 112 L280 112", stroke="#2b59c3", sw=4)
    s.path("M150 150 L150 180 M250 118 L250 180", stroke=INK, sw=4)
    wheel(s, 150, 182, 8)
    wheel(s, 250, 182, 8)


def v18(s):  # fighter jet
    body(s, poly([(10, 110), (40, 100), (200, 96), (296, 110), (200, 124), (40, 120)]), "#8b98a8", 90, 130)
    s.path("M120 100 L40 40 L70 40 L170 98 Z", fill="#6d7a8b", stroke=INK, sw=4)
    s.path("M120 122 L60 176 L90 176 L170 122 Z", fill="#6d7a8b", stroke=INK, sw=4)
    s.path("M30 102 L14 70 L34 70 L60 100 Z", fill="#6d7a8b", stroke=INK, sw=4)
    glass(s, bez([(200, 98), ((220, 84), (250, 86), (262, 104)), (200, 104)]))
    s.path("M10 110 L-4 104 L-4 116 Z", fill="#ff8a2b", stroke=INK, sw=3)
    s.path(ellipse(150, 110, 10, 8), fill="#ffffff", stroke=INK, sw=2)
    s.path(ellipse(150, 110, 5, 4), fill="#e8413c")


def v19(s):  # yacht
    s.path("M0 176 C40 168 80 184 120 176 C160 168 200 184 240 176 C270 170 290 176 300 176 L300 200 L0 200 Z",
           fill=s.grad(0, 170, 0, 200, [(0, "#5fd0ff"), (1, "#2478c8")]))
    body(s, poly([(6, 130), (296, 124), (260, 174), (30, 174)]), "#ffffff", 120, 174)
    s.path("M20 150 L280 146", stroke="#1e3a8a", sw=6)
    body(s, poly([(60, 130), (80, 96), (220, 96), (240, 126)]), "#f2f4f7", 96, 130)
    body(s, poly([(100, 96), (116, 70), (190, 70), (200, 96)]), "#f2f4f7", 70, 96)
    for x in (96, 130, 164, 198):
        glass(s, rrect(x, 104, 24, 12, 4))
    glass(s, poly([(124, 76), (184, 76), (190, 92), (118, 92)]))
    s.path("M150 70 L150 30 M150 30 L176 40 L150 48", stroke=INK, sw=4, cap="round")
    s.path("M150 30 L176 40 L150 48 Z", fill="#ff4d4d", stroke=INK, sw=2)


def v20(s):  # UFO
    s.path("M120 150 L60 196 L240 196 L180 150 Z", fill="#b8ff6a", opacity=0.35)
    glass(s, bez([(96, 100), ((96, 50), (204, 50), (204, 100))]))
    body(s, bez([(20, 110), ((40, 88), (260, 88), (280, 110)), ((260, 140), (40, 140), (20, 110))]), "#a7b4c8", 88, 140)
    for x in (60, 105, 150, 195, 240):
        s.path(ellipse(x, 118, 8, 6), fill="#ffe45e", stroke=INK, sw=2)
    s.path(ellipse(150, 86, 16, 14), fill="#7be07b", stroke=INK, sw=3)
    s.path(ellipse(144, 84, 3, 5), fill=INK)
    s.path(ellipse(156, 84, 3, 5), fill=INK)


def v21(s):  # rocket, lying ready on its launch cradle
    shadow(s, 20, 280)
    s.path("M60 150 L60 176 M220 150 L220 176 M40 176 L240 176", stroke="#6b6f7a", sw=8)
    body(s, bez([(30, 110), ((30, 90), (40, 86), (60, 86)), (210, 86), ((260, 86), (290, 100), (296, 110)),
                 ((290, 120), (260, 134), (210, 134)), (60, 134), ((40, 134), (30, 130), (30, 110))]), "#f2f4f7", 86, 134)
    s.path("M210 86 C260 86 290 100 296 110 C290 120 260 134 210 134 Z", fill="#e8413c", stroke=INK, sw=4)
    s.path("M60 86 L20 56 L40 86 Z M60 134 L20 164 L40 134 Z", fill="#e8413c", stroke=INK, sw=4)
    s.path("M30 100 L4 110 L30 120 Z", fill="#ffb02e", stroke=INK, sw=3)
    glass(s, ellipse(170, 110, 14, 14))
    s.path("M100 86 L100 134", stroke=INK, sw=3)


NAMES = ["Bicycle", "Kick Scooter", "Moped", "Motorbike", "Compact Car", "Pickup Truck", "Delivery Van", "Sedan",
         "SUV", "Sports Car", "Limousine", "Monster Truck", "Camper Van", "Tank", "Speedboat", "Helicopter",
         "Hot-Air Balloon", "Private Jet", "Fighter Jet", "Yacht", "UFO", "Rocket"]

if __name__ == "__main__":
    fns = [globals()["v%02d" % i] for i in range(22)]
    items = []
    for i, fn in enumerate(fns):
        s = Svg(W, H)
        fn(s)
        s.save(os.path.join(ROOT, "Vehicles_%02d.svg" % i))
        items.append({"index": i, "name": NAMES[i], "sprite": "Vehicles/Vehicles_%02d.svg" % i})
    doc = {"about": "Vehicles, side view facing right. The vehicle template is scaled by 90, so the sprite's "
                    "size in template units is size_canvas / 90.",
           "size_canvas": [W, H], "size_template": [round(W / 90, 4), round(H / 90, 4)],
           "pivot": [0.5, 0.95], "pivot_note": "fraction, origin top-left, y down: the middle of the ground line",
           "vehicles": items}
    with open(os.path.join(ROOT, "vehicles.json"), "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")
