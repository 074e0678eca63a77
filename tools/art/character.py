"""Body parts of the body builder and the skeleton that places them.

Sections: sizes and shapes of the parts | the skeleton (nodes, frames, bones) | writers.
Sprite coordinates are canvas units at scale 1, SVG style (origin top-left, y down).
Skeleton positions are x right, y up; rotations in degrees counter-clockwise.
"""
import json
import math
import os

from svgkit import (INK, OUT_W, Svg, bez, ellipse, mirror_segs, poly, rrect, sample)

SKIN_LIGHT, SKIN_DARK, SKIN_LINE = "#ffffff", "#d6d6d6", "#a9a9a9"
HAIR_LIGHT, HAIR_DARK, HAIR_LINE = "#ffffff", "#cfcfcf", "#9a9a9a"

# ---- the tables the engine applies (scale pairs and position offsets) -----------------------
MUSCLE = ["NECK_L", "NECK_R", "CHESTL", "CHESTR", "HANDL", "HANDR", "ELBOWL", "ELBOWR", "ARM_LOWERL",
          "ARM_LOWERR", "ARM_UPPERL", "ARM_UPPERR", "SHOULDERL", "SHOULDERR", "STOMACHL", "STOMACHR", "HIPL",
          "HIPR", "ABSL_00", "ABSR_00", "ABSL_01", "ABSR_01", "ABSL_02", "ABSR_02", "FOOTL", "FOOTR", "KNEEL",
          "KNEER", "LEG_LOWERL", "LEG_LOWERR", "LEG_UPPERL", "LEG_UPPERR", "PANTSL", "PANTSR"]
BONE = ["ARM_UPPERL", "ARM_UPPERR", "ARM_LOWERL", "ARM_LOWERR", "HANDL", "HANDR", "LEG_UPPERL", "LEG_UPPERR"]
SCALE_MIN = [(0.02, 0.11), (0.1, 0.9), (0.3, 0.3), (0.06, 0.06), (0.05, 0.7), (0.06, 0.7), (0.1, 0.1), (0.08, 1),
             (0.1, 0.5), (0.06, 0.55), (0.06, 0.55), (0.06, 0.55), (0.2, 0.4), (0.06, 0.06), (0.05, 0.5),
             (0.06, 0.6), (0.11, 0.6)]
SCALE_MAX = [(0.65, 0.8), (0.75, 0.9), (0.75, 0.75), (0.5, 0.5), (1, 1), (1, 1), (0.5, 0.7), (0.65, 1),
             (0.55, 0.8), (0.55, 0.55), (0.5, 0.55), (0.45, 0.55), (0.3, 0.5), (0.3, 0.3), (0.5, 0.5),
             (0.8, 0.6), (0.53, 1)]
POS_MINMAX = {"NECK_L": ((0.045, 0), (-0.013, 0)), "NECK_R": ((0.045, 0), (-0.013, 0)),
              "HANDL": ((0.7, 0), (1, 0)), "HANDR": ((0.7, 0), (1, 0)),
              "ARM_LOWERL": ((0.7, 0), (1, 0)), "ARM_LOWERR": ((0.7, 0), (1, 0)),
              "ARM_UPPERL": ((0.65, 0.218), (0.6, 1.15)), "ARM_UPPERR": ((0.65, -0.218), (0.6, -1.15)),
              "LEG_UPPERL": ((-0.08, 0.11), (-0.08, 0.4)), "LEG_UPPERR": ((-0.08, -0.11), (-0.08, -0.4))}
# The group whose level drives each part's scale / each bone's position.
GROUP_NAMES = ["CHEST", "SHOULDER", "LATISSIMUS", "ABS", "ARM_UPPER", "ARM_LOWER", "HIP", "LEG_UPPER", "LEG_LOWER"]
SCALE_GROUP = {"CHEST": 0, "NECK": 0, "SHOULDER": 1, "STOMACH": 2, "ABS": 2, "ARM_UPPER": 4, "ELBOW": 4,
               "ARM_LOWER": 5, "HAND": 5, "HIP": 6, "PANTS": 6, "LEG_UPPER": 7, "KNEE": 7, "LEG_LOWER": 8,
               "FOOT": 8}
BONE_GROUP = {"ARM_UPPER": 0, "ARM_LOWER": 4, "HAND": 5, "LEG_UPPER": 6}

# ---- skeleton constants (canvas units, level 1 figure ~605 tall) -----------------------------
TORSO_Y = 280.0        # origin of the torso frame (waist), feet at 0
FRAME_UNIT = 230.0     # one table unit of the torso and neck frames in canvas units
NECK_Y = 418.0
UPPER_ARM = 150.0      # elbow distance at upper-arm scale y 1 (the lower-arm bone at table x 1)
LOWER_ARM = 140.0      # wrist distance at lower-arm scale y 1
ARM_OUT = 16.0         # the arms hang 16 degrees out from vertical
ELBOW_BEND = 12.0      # the forearm turns back towards the body
KNEE_DROP = 126.6      # hip joint to knee
ANKLE_DROP = 231.6     # hip joint to ankle
HEAD_BOX = (200.0, 210.0)
HEAD_Y = 520.0


def side_name(base, side):
    return {"NECK": "NECK_" + side}.get(base, base + side)


# ---- part shapes (L halves; R halves are mirror images) --------------------------------------
# Halves of the torso: their outline stops at the inner edge, where the other half continues the shape.
CENTRE_PARTS = ("CHEST", "STOMACH", "HIP", "PANTS", "NECK")


# Each entry: size (w, h) canvas, pivot (fraction, top-left, y down), outline, details (grey lines).
def part_shapes():
    P = {}
    # The torso halves meet at their inner edge (x = w); their outlines leave it open and the fill runs to
    # the canvas edge, so the two halves join without a seam or a line down the middle.
    P["CHEST"] = ((330, 120), (1.0, 0.0),
                  [(330, 5), ((220, 1), (100, 0), (40, 12)), ((12, 20), (4, 52), (16, 82)),
                   ((40, 116), (200, 122), (330, 106))],
                  ["M60 96 C120 112 230 114 300 100", "M300 20 C240 30 230 60 250 90"])
    P["STOMACH"] = ((350, 110), (1.0, 0.0),
                    [(350, 4), (28, 5), ((10, 40), (50, 80), (110, 106)), (350, 106)],
                    ["M40 30 C60 34 70 40 80 48", "M50 52 C66 56 76 62 86 70"])
    P["ABS"] = ((120, 55), (1.0, 0.0), "abs", [])
    # Posing trunks, cut high so the thighs show below them even where the hip group makes them tall; they
    # stay inside the crotch arch of the job outfits' shorts (cut to the first, longer pants), and the hip
    # stays hidden behind them at every level.
    P["HIP"] = ((300, 150), (1.0, 0.0),
                [(300, 4), (60, 4), ((30, 12), (26, 24), (30, 32)), ((120, 44), (240, 60), (300, 66))],
                [])
    P["PANTS"] = ((340, 100), (1.0, 0.0),
                  [(340, 4), (22, 4), ((16, 14), (14, 24), (16, 34)), ((120, 38), (250, 42), (340, 46))],
                  [])
    P["NECK"] = ((300, 120), (1.0, 1.0),
                 [(300, 8), ((250, 4), (200, 30), (130, 60)), ((70, 84), (20, 96), (6, 114)), (300, 116)],
                 ["M270 40 C240 60 220 80 210 100"])
    P["SHOULDER"] = ((260, 170), (0.5, 0.25),
                     [(130, 4), ((210, 4), (256, 50), (250, 110)), ((230, 150), (180, 166), (130, 150)),
                      ((80, 166), (30, 150), (10, 110)), ((4, 50), (50, 4), (130, 4))],
                     ["M70 60 C100 90 110 120 130 148", "M190 60 C160 90 150 120 130 148"])
    P["ARM_UPPER"] = ((150, 165), (0.5, 0.05),
                      [(40, 4), (110, 4), ((140, 30), (148, 96), (116, 161)), (34, 161),
                       ((4, 110), (2, 40), (40, 4))],
                      ["M30 60 C50 90 60 110 62 140", "M112 40 C120 70 118 100 106 130"])
    P["ELBOW"] = ((120, 120), (0.5, 0.5), "ellipse", ["M40 64 C54 74 66 74 80 64"])
    P["ARM_LOWER"] = ((130, 151), (0.5, 0.04),
                      [(22, 5), (108, 5), ((128, 30), (114, 110), (92, 147)), (40, 147),
                       ((18, 110), (2, 40), (22, 5))],
                      ["M30 30 C50 60 56 90 58 120"])
    P["HAND"] = ((130, 150), (0.5, 0.1),
                 [(30, 5), (100, 5), ((112, 20), (118, 40), (118, 60)), ((128, 70), (128, 100), (112, 110)),
                  ((108, 140), (90, 146), (64, 146)), ((30, 146), (8, 134), (8, 100)), ((4, 60), (10, 20), (30, 5))],
                 ["M22 104 C40 112 70 112 96 104", "M40 106 L40 130", "M62 108 L62 134", "M84 106 L84 130",
                  "M104 62 C110 80 108 96 100 104"])
    # The legs carry the body builder: wide canvases so the level-200 thighs and calves outweigh the arms
    # (their width scale runs from about 0.05 to 0.8, so level 1 still draws them thin). The thigh's outer
    # side stays inside the job outfits' shorts, which are cut to the first, longer pants.
    P["LEG_UPPER"] = ((280, 230), (0.5, 0.05),
                      [(48, 6), (250, 6), ((252, 70), (292, 170), (216, 226)), (66, 226),
                       ((37, 212), (33, 170), (37, 120)), ((41, 70), (46, 40), (48, 6))],
                      ["M214 126 C246 158 244 198 206 218", "M52 44 C62 104 78 160 100 210",
                       "M150 36 C136 96 138 150 160 204"])
    P["KNEE"] = ((160, 160), (0.5, 0.5), "ellipse", ["M50 96 C70 110 90 110 110 96"])
    P["LEG_LOWER"] = ((320, 240), (0.5, 0.04),
                      [(80, 8), (240, 8), ((315, 40), (309, 120), (203, 236)), (117, 236),
                       ((11, 120), (5, 40), (80, 8))],
                      ["M93 50 C120 90 133 120 139 160", "M237 50 C213 90 200 120 195 160"])
    # a little wider than the first cut, to stand under the level-200 calves
    P["FOOT"] = ((300, 110), (0.6, 0.25),
                 [(162, 5), (238, 5), ((284, 14), (295, 70), (284, 104)), (39, 104),
                  ((5, 104), (2, 66), (39, 60)), ((97, 52), (138, 34), (162, 5))],
                 ["M42 70 C35 80 35 92 42 100", "M72 64 C65 76 65 90 72 100"])
    for base in CENTRE_PARTS:
        P[base] = overlap_centre(*P[base])
    return P


# Each torso half runs this far past the middle under the other half, so the joint shows no seam.
CENTRE_OVERLAP = 6


def overlap_centre(size, pivot, segs, details):
    """Widens a torso half's canvas past the middle (x = w): the pivot stays on the middle and the fill's
    points on it move onto the new inner edge."""
    w, h = size
    w2 = w + CENTRE_OVERLAP

    def move(p):
        return (w2, p[1]) if p[0] == w else p

    segs = [tuple(move(q) for q in sg) if isinstance(sg[0], tuple) else move(sg) for sg in segs]
    return (w2, h), (w / w2, pivot[1]), segs, details


def draw_outline(s, segs, fill, open_edge):
    """Fill and outline; with open_edge the edge from the last point back to the first gets no stroke."""
    if not open_edge:
        s.path(bez(segs), fill=fill, stroke=INK, sw=OUT_W)
        return
    s.path(bez(segs), fill=fill)
    s.path(bez(segs, close=False), stroke=INK, sw=OUT_W, cap="butt")


def draw_skin_shape(s, segs, details, w, h, light=SKIN_LIGHT, dark=SKIN_DARK, line=SKIN_LINE, open_edge=False,
                    mirror=False):
    if open_edge:
        # lit from the front: light at the middle of the body, darker out to the side; mirrored on the R half so
        # both halves have the same shade where they meet
        x1, x2 = (w * 0.8, 0) if not mirror else (w * 0.2, w)
        fill = s.grad(x1, 0, x2, h * 0.6, [(0, light), (1, dark)])
    else:
        fill = s.grad(0, 0, w * 0.3, h, [(0, light), (1, dark)])
    draw_outline(s, segs, fill, open_edge)
    for d in details:
        s.path(d, stroke=line, sw=3)


def abs_svg(mirror):
    w, h = 120, 55
    s = Svg(w, h)
    fill = s.grad(0, 0, 0, h, [(0, SKIN_LIGHT), (1, SKIN_DARK)])
    s.path(rrect(10, 4, 104, 46, 16), fill=fill, stroke=SKIN_LINE, sw=4)
    s.path("M22 40 C50 48 80 48 104 40" if not mirror else "M16 40 C40 48 70 48 98 40", stroke=SKIN_LINE, sw=3)
    return s


def part_svg(base, mirror):
    P = part_shapes()
    (w, h), _, segs, details = P[base]
    if base == "ABS":
        return abs_svg(mirror)
    s = Svg(w, h)
    if segs == "ellipse":
        fill = s.rgrad(w * 0.4, h * 0.4, w * 0.6, [(0, SKIN_LIGHT), (1, SKIN_DARK)])
        # knee and elbow caps lie over the limb's outline, so they get the soft line of the inner details
        s.path(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4), fill=fill, stroke=SKIN_LINE, sw=5)
        for d in details:
            s.path(d, stroke=SKIN_LINE, sw=3)
        return s
    if mirror:
        segs = mirror_segs(segs, w)
        details = [mirror_d(d, w) for d in details]
    if base == "PANTS":
        fill = s.grad(0, 0, 0, h, [(0, "#3f7fe0"), (1, "#1f4fa8")])
        draw_outline(s, segs, fill, True)
        # waistband and top edge run to the inner edge, where the other half carries them on
        x0, x1 = (24, w) if not mirror else (0, w - 24)
        s.path("M%d 14 L%d 14" % (x0, x1), stroke="#ffffff", sw=6, cap="butt")
        x0, x1 = (22, w) if not mirror else (0, w - 22)
        s.path("M%d 4 L%d 4" % (x0, x1), stroke=INK, sw=OUT_W, cap="butt")
        return s
    draw_skin_shape(s, segs, details, w, h, open_edge=base in CENTRE_PARTS, mirror=mirror)
    if base == "CHEST":
        # a soft sternum line where the pecs meet (both halves draw it on the middle)
        x = CENTRE_OVERLAP if mirror else w - CENTRE_OVERLAP
        s.path("M%d 56 L%d 110" % (x, x), stroke=SKIN_LINE, sw=4, opacity=0.4)
    return s


def mirror_d(d, w):
    out, toks, i = [], d.replace("M", " M ").replace("C", " C ").replace("L", " L ").split(), 0
    xnext = True
    for t in toks:
        if t in "MCL":
            out.append(t)
            xnext = True
            continue
        v = float(t)
        out.append("%g" % (w - v) if xnext else t)
        xnext = not xnext
    return " ".join(out)


# ---- head sprites (all share HEAD_BOX, pivot centre) ---------------------------------------
def head_svg():
    w, h = HEAD_BOX
    s = Svg(w, h)
    fill = s.grad(0, 30, 60, 190, [(0, SKIN_LIGHT), (1, SKIN_DARK)])
    for ex in (32, 168):
        s.path(ellipse(ex, 114, 16, 22), fill=fill, stroke=INK, sw=OUT_W)
    s.path(bez([(100, 30), ((148, 30), (170, 64), (168, 112)), ((166, 160), (136, 190), (100, 190)),
                ((64, 190), (34, 160), (32, 112)), ((30, 64), (52, 30), (100, 30))]), fill=fill, stroke=INK, sw=OUT_W)
    s.path("M28 106 C32 112 32 118 30 124", stroke=SKIN_LINE, sw=3)
    s.path("M172 106 C168 112 168 118 170 124", stroke=SKIN_LINE, sw=3)
    s.path("M98 112 C92 126 94 134 104 134", stroke=SKIN_LINE, sw=3)
    s.path(ellipse(62, 138, 12, 7), fill="#c8c8c8", opacity=0.6)
    s.path(ellipse(138, 138, 12, 7), fill="#c8c8c8", opacity=0.6)
    return s


def face_svg():
    w, h = HEAD_BOX
    s = Svg(w, h)
    for ex in (72, 128):
        s.path(ellipse(ex, 108, 13, 15), fill="#ffffff", stroke=INK, sw=3)
        s.path(ellipse(ex + 2, 110, 7, 9), fill="#3a2a20")
        s.path(ellipse(ex + 4, 106, 2.5, 3), fill="#ffffff")
    s.path("M80 150 C90 164 112 164 122 150 Z", fill="#b8323a", stroke=INK, sw=3)
    s.path("M92 157 C98 162 106 162 112 157", stroke="#ff8c8c", sw=3)
    return s


def brows_svg():
    w, h = HEAD_BOX
    s = Svg(w, h)
    s.path("M56 86 C64 78 80 78 88 84", stroke=INK, sw=9)
    s.path("M112 84 C120 78 136 78 144 86", stroke=INK, sw=9)
    s.path("M56 86 C64 78 80 78 88 84", stroke=HAIR_LIGHT, sw=4)
    s.path("M112 84 C120 78 136 78 144 86", stroke=HAIR_LIGHT, sw=4)
    return s


def fever_svg():
    w, h = HEAD_BOX
    s = Svg(w, h)
    # squeezed eyes, angry brows, shouting mouth, a sweat drop: drawn over the face, which is hidden
    s.path("M58 100 L84 110 L60 118", stroke=INK, sw=6)
    s.path("M142 100 L116 110 L140 118", stroke=INK, sw=6)
    s.path("M52 80 L90 96", stroke=INK, sw=10)
    s.path("M148 80 L110 96", stroke=INK, sw=10)
    s.path(bez([(70, 138), ((80, 132), (120, 132), (130, 138)), ((134, 160), (120, 182), (100, 182)),
                ((80, 182), (66, 160), (70, 138))]), fill="#8e1f2a", stroke=INK, sw=4)
    s.path("M74 141 C90 137 110 137 126 141 L124 149 C108 146 92 146 76 149 Z", fill="#ffffff")
    s.path("M84 174 C94 166 106 166 116 174 C110 180 90 180 84 174 Z", fill="#ff6f7d")
    s.path("M164 60 C172 72 176 80 170 86 C164 90 156 84 160 76 Z", fill="#9fdcff", stroke=INK, sw=3)
    return s


def hair_svg():
    w, h = HEAD_BOX
    s = Svg(w, h)
    fill = s.grad(60, 10, 140, 90, [(0, HAIR_LIGHT), (1, HAIR_DARK)])
    s.path(bez([(34, 100), ((26, 60), (40, 26), (80, 16)), ((104, 6), (140, 8), (154, 22)),
                ((174, 38), (174, 72), (166, 100)), ((160, 80), (150, 66), (136, 60)),
                ((126, 70), (110, 72), (96, 64)), ((80, 76), (58, 76), (48, 70)), ((40, 80), (36, 90), (34, 100))]),
           fill=fill, stroke=INK, sw=OUT_W)
    s.path("M70 30 C90 20 120 20 140 32", stroke=HAIR_LINE, sw=3)
    s.path("M56 52 C70 44 84 44 96 50", stroke=HAIR_LINE, sw=3)
    return s


def neckbase_svg():
    s = Svg(48, 60)
    fill = s.grad(0, 0, 48, 0, [(0, SKIN_DARK), (0.5, SKIN_LIGHT), (1, SKIN_DARK)])
    s.path(rrect(4, 2, 40, 56, 10), fill=fill, stroke=INK, sw=OUT_W)
    return s


def limb_base_svg(w, h):
    s = Svg(w, h)
    fill = s.grad(0, 0, w, 0, [(0, SKIN_DARK), (0.5, SKIN_LIGHT), (1, SKIN_DARK)])
    s.path(rrect(3, 2, w - 6, h - 4, (w - 6) / 2), fill=fill, stroke=INK, sw=3)
    return s


def torso_base_svg():
    w, h = 84, 200
    s = Svg(w, h)
    fill = s.grad(0, 0, w, 0, [(0, SKIN_DARK), (0.5, SKIN_LIGHT), (1, SKIN_DARK)])
    s.path(bez([(6, 4), (78, 4), ((82, 80), (72, 130), (74, 196)), (10, 196), ((12, 130), (2, 80), (6, 4))]),
           fill=fill, stroke=INK, sw=3)
    return s


# The upper bases reach past the elbow and the knee (their tops where they were), so on thin low-level
# limbs the joint shows the upper limb running on behind the forearm's and calf's rounded top instead
# of two rounded ends pinching into a gap.
BASES = {"ArmUpperBase": (26, 134, (0.5, 4.64 / 134)), "ArmLowerBase": (22, 108, (0.5, 0.04)),
         "LegUpperBase": (34, 160, (0.5, 5.6 / 160)), "LegLowerBase": (28, 124, (0.5, 0.04))}


# ---- the skeleton ----------------------------------------------------------------------------
# The neck base goes behind the chest, so the chest's top edge runs under the chin instead of a collar
# outline sitting on the chest.
ORDER = {"LegUpperBase": 50, "LegLowerBase": 60, "LEG_UPPER": 100, "LEG_LOWER": 110, "KNEE": 120, "FOOT": 130,
         "HIP": 200, "TorsoBase": 210, "STOMACH": 220, "ABS": 222, "PANTS": 240, "NECK": 245, "NeckBase": 248,
         "CHEST": 250, "ArmUpperBase": 300, "ArmLowerBase": 310, "ARM_UPPER": 320, "ARM_LOWER": 340, "ELBOW": 345,
         "HAND": 350, "SHOULDER": 360, "Head": 410, "Face": 420, "Brows": 430, "FeverFace": 440, "Hair": 450}


def build_nodes():
    """Every node of the figure. pos/size are in the parent's / own local units."""
    P = part_shapes()
    nodes = []

    def add(**kw):
        kw.setdefault("rot", 0.0)
        kw.setdefault("scale", [1.0, 1.0])
        nodes.append(kw)
        return kw

    add(name="Body", kind="root", parent=None, pos=[0, 0], unit=1.0)
    add(name="TorsoFrame", kind="frame", parent="Body", pos=[0, TORSO_Y], rot=90.0, scale=[FRAME_UNIT] * 2,
        unit=FRAME_UNIT)
    add(name="NeckFrame", kind="frame", parent="Body", pos=[0, NECK_Y], rot=90.0, scale=[FRAME_UNIT] * 2,
        unit=FRAME_UNIT)

    def sprite(name, parent, unit, pos, base, sprite_file, size, pivot, tint, rot=0.0, muscle=None, side=None):
        n = add(name=name, kind="part" if muscle is not None else "sprite", parent=parent, pos=pos, rot=rot,
                unit=unit, sprite=sprite_file, size=[size[0] / unit, size[1] / unit], size_canvas=list(size),
                pivot=list(pivot), order=ORDER[base], tint=tint)
        if muscle is not None:
            n["muscle"] = MUSCLE.index(muscle)
            n["scale"] = "table"
            n["scale_pair"] = MUSCLE.index(muscle) // 2
            n["scale_group"] = GROUP_NAMES[SCALE_GROUP[base]]
            if muscle.startswith("NECK"):
                n["pos"] = "table"
            n["outfit_slot"] = MUSCLE.index(muscle)
        return n

    def part(base, side, parent, unit, pos, rot=0.0):
        name = side_name(base, side)
        (w, h), pivot, _, _ = P[base]
        if side == "R":
            pivot = (1 - pivot[0], pivot[1])
        tint = "none" if base == "PANTS" else "skin"
        return sprite(name, parent, unit, pos, base, "Character/%s.svg" % name, (w, h), pivot, tint, rot, muscle=name,
                      side=side)

    def base_sprite(base, side, parent, unit, pos, rot=0.0):
        w, h, pivot = BASES[base]
        return sprite(base + side, parent, unit, pos, base, "Character/%s.svg" % base, (w, h), pivot, "skin", rot)

    # torso and head, upright in canvas units
    sprite("TorsoBase", "Body", 1.0, [0, 438], "TorsoBase", "Character/TorsoBase.svg", (84, 200), (0.5, 0.0), "skin")
    for side in "LR":
        part("CHEST", side, "Body", 1.0, [0, 440])
        part("STOMACH", side, "Body", 1.0, [0, 345])
        part("HIP", side, "Body", 1.0, [0, 270])
        part("PANTS", side, "Body", 1.0, [0, 255])
        for row, y in zip(("00", "01", "02"), (330, 301, 272)):
            name = "ABS%s_%s" % (side, row)
            (w, h), pivot, _, _ = P["ABS"]
            pv = pivot if side == "L" else (1 - pivot[0], pivot[1])
            n = sprite(name, "Body", 1.0, [0, y], "ABS", "Character/%s.svg" % name, (w, h), pv, "skin", muscle=name)
            n["alpha_group"] = "ABS"
        part("NECK", side, "NeckFrame", FRAME_UNIT, "table", rot=-90.0)
    sprite("NeckBase", "Body", 1.0, [0, 420], "NeckBase", "Character/NeckBase.svg", (48, 60), (0.5, 1.0), "skin")
    for nm, tint in (("Head", "skin"), ("Face", "none"), ("Brows", "hair"), ("FeverFace", "none"), ("Hair", "hair")):
        n = sprite(nm, "Body", 1.0, [0, HEAD_Y], nm, "Character/%s.svg" % nm, HEAD_BOX, (0.5, 0.5), tint)
        if nm == "FeverFace":
            n["visible"] = False
    # arms: bones point along the arm (local x); parts are turned 90 degrees so the sprite's down runs along it
    for side, sgn in (("L", 1), ("R", -1)):
        up = add(name="ARM_UPPER%s" % side, kind="bone", parent="TorsoFrame", pos="table",
                 rot=180.0 - sgn * ARM_OUT, scale=[UPPER_ARM / FRAME_UNIT] * 2, unit=UPPER_ARM,
                 bone=BONE.index("ARM_UPPER%s" % side), pos_group="CHEST")
        base_sprite("ArmUpperBase", side, up["name"], UPPER_ARM, [0, 0], rot=90.0)
        part("ARM_UPPER", side, up["name"], UPPER_ARM, [0, 0], rot=90.0)
        part("SHOULDER", side, up["name"], UPPER_ARM, [0, 0], rot=90.0)
        lo = add(name="ARM_LOWER%s" % side + "_BONE", kind="bone", parent=up["name"], pos="table",
                 rot=sgn * ELBOW_BEND, scale=[LOWER_ARM / UPPER_ARM] * 2, unit=LOWER_ARM,
                 bone=BONE.index("ARM_LOWER%s" % side), pos_group="ARM_UPPER")
        base_sprite("ArmLowerBase", side, lo["name"], LOWER_ARM, [0, 0], rot=90.0)
        part("ELBOW", side, lo["name"], LOWER_ARM, [0, 0], rot=90.0)
        part("ARM_LOWER", side, lo["name"], LOWER_ARM, [0, 0], rot=90.0)
        ha = add(name="HAND%s" % side + "_BONE", kind="bone", parent=lo["name"], pos="table", rot=0.0,
                 scale=[1.0 / LOWER_ARM] * 2, unit=1.0, bone=BONE.index("HAND%s" % side), pos_group="ARM_LOWER")
        part("HAND", side, ha["name"], 1.0, [0, 0], rot=90.0)
        leg = add(name="LEG_UPPER%s" % side + "_BONE", kind="bone", parent="TorsoFrame", pos="table", rot=-90.0,
                  scale=[1.0 / FRAME_UNIT] * 2, unit=1.0, bone=BONE.index("LEG_UPPER%s" % side), pos_group="HIP")
        base_sprite("LegUpperBase", side, leg["name"], 1.0, [0, 0])
        part("LEG_UPPER", side, leg["name"], 1.0, [0, 0])
        base_sprite("LegLowerBase", side, leg["name"], 1.0, [0, -KNEE_DROP])
        part("KNEE", side, leg["name"], 1.0, [0, -KNEE_DROP])
        part("LEG_LOWER", side, leg["name"], 1.0, [0, -KNEE_DROP])
        part("FOOT", side, leg["name"], 1.0, [0, -ANKLE_DROP])
    # The upper-arm bones share their MUSCLE names with the parts; bones get a _BONE suffix in the node list
    for n in nodes:
        if n["kind"] == "bone" and not n["name"].endswith("_BONE"):
            n["name"] += "_BONE"
    for n in nodes:
        if n["parent"] and n["parent"] in ("ARM_UPPERL", "ARM_UPPERR") :
            n["parent"] += "_BONE"
    for n in nodes:
        nm = n["name"].replace("_BONE", "")
        if n["kind"] == "bone" or n.get("muscle") is not None:
            if nm in POS_MINMAX and (n["kind"] == "bone" or nm.startswith("NECK")):
                n["pos_min"], n["pos_max"] = POS_MINMAX[nm]
                n["pos_index"] = MUSCLE.index(nm)
        if n.get("scale") == "table":
            n["scale_min"], n["scale_max"] = SCALE_MIN[n["scale_pair"]], SCALE_MAX[n["scale_pair"]]
    for n in nodes:
        if n["kind"] == "part" and n["name"].startswith("NECK"):
            n["pos_group"] = "CHEST"
    return nodes


def table_value(n, key, t):
    a, b = n[key + "_min"], n[key + "_max"]
    return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]


def world_matrices(nodes, levels):
    """levels: group name -> level. Returns name -> 2x3 matrix (y up)."""
    byname = {n["name"]: n for n in nodes}
    M = {}

    def mat(n):
        if n["name"] in M:
            return M[n["name"]]
        par = mat(byname[n["parent"]]) if n["parent"] else (1, 0, 0, 1, 0, 0)
        if n["pos"] == "table":
            pos = table_value(n, "pos", levels[n["pos_group"]] / 200.0)
        else:
            pos = n["pos"]
        if n["scale"] == "table":
            sc = table_value(n, "scale", levels[n["scale_group"]] / 200.0)
        else:
            sc = n["scale"]
        r = math.radians(n["rot"])
        c, s = math.cos(r), math.sin(r)
        # local = T(pos) R(rot) S(scale)
        a, b, cc, d = c * sc[0], s * sc[0], -s * sc[1], c * sc[1]
        pa, pb, pc, pd, pe, pf = par
        m = (pa * a + pc * b, pb * a + pd * b, pa * cc + pc * d, pb * cc + pd * d,
             pa * pos[0] + pc * pos[1] + pe, pb * pos[0] + pd * pos[1] + pf)
        M[n["name"]] = m
        return m

    for n in nodes:
        mat(n)
    return M


def write_skeleton(path, nodes):
    out_nodes = []
    keys = ["name", "kind", "parent", "pos", "rot", "scale", "sprite", "size", "size_canvas", "pivot", "order", "tint",
            "muscle", "bone", "scale_pair", "scale_group", "scale_min", "scale_max", "pos_index", "pos_group",
            "pos_min", "pos_max", "alpha_group", "outfit_slot", "visible"]
    for n in nodes:
        o = {}
        for k in keys:
            if k in n:
                v = n[k]
                if isinstance(v, float):
                    v = round(v, 6)
                if isinstance(v, (list, tuple)):
                    v = [round(x, 6) if isinstance(x, float) else x for x in v]
                o[k] = v
        out_nodes.append(o)
    slots = []
    for i, m in enumerate(MUSCLE):
        slots.append({"slot": i, "parent": m, "pos": [0, 0], "note": "same size and pivot as the part; scales with it"})
    for i in (34, 35):
        slots.append({"slot": i, "parent": "Body", "pos": [0, HEAD_Y], "size": list(HEAD_BOX), "pivot": [0.5, 0.5],
                      "order": 460 + (i - 34) * 10, "note": "head items, drawn in the head box"})
    doc = {
        "about": "Skeleton of the body builder. The sprites are the source art; this file says how to assemble them.",
        "conventions": {
            "pos": "local position in the parent's local units, x right, y up; 'table' = set by the position "
                   "tables (pos_min..pos_max by pos_group level); bones of the arms and legs, and the neck halves",
            "rot": "local rotation in degrees, counter-clockwise",
            "scale": "fixed local scale, or 'table' = set by the scale tables (scale_min..scale_max of scale_pair "
                     "by scale_group level); frames and bones carry unit changes so the tables' small numbers fit",
            "size": "sprite size in the node's own local units (before its table scale); size_canvas is the same "
                    "in canvas units when every table scale is 1",
            "pivot": "fraction of the sprite, origin top-left, y down (SVG convention)",
            "order": "sorting order, larger in front; an outfit piece draws at its part's order + 5",
            "tint": "skin: multiply by SKIN_COLOR (abs also take alpha = ABS level / 200); hair: multiply by "
                    "HAIR_COLOR; none: as drawn",
            "L_R": "L parts are on the viewer's left (positive y in the rotated frames)",
            "root": "Body origin is between the feet on the floor; the level-1 figure is about 605 tall",
            "fever": "FeverFace starts hidden; while it shows, hide Face and Brows",
            "bone_names": "bones are named after their MUSCLE name with _BONE; 'bone' is their BONE index",
        },
        "skin_tinted": [n["name"] for n in nodes if n.get("tint") == "skin" and "ABS" not in n["name"]] +
                       [n["name"] for n in nodes if n.get("tint") == "skin" and "ABS" in n["name"]],
        "hair_tinted": [n["name"] for n in nodes if n.get("tint") == "hair"],
        "nodes": out_nodes,
        "outfit_slots": slots,
    }
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")


def write_sprites(root):
    d = os.path.join(root, "Character")
    for base in part_shapes():
        for side in "LR":
            if base == "ABS":
                for row in ("00", "01", "02"):
                    abs_svg(side == "R").save(os.path.join(d, "ABS%s_%s.svg" % (side, row)))
                continue
            part_svg(base, side == "R").save(os.path.join(d, side_name(base, side) + ".svg"))
    head_svg().save(os.path.join(d, "Head.svg"))
    face_svg().save(os.path.join(d, "Face.svg"))
    brows_svg().save(os.path.join(d, "Brows.svg"))
    fever_svg().save(os.path.join(d, "FeverFace.svg"))
    hair_svg().save(os.path.join(d, "Hair.svg"))
    neckbase_svg().save(os.path.join(d, "NeckBase.svg"))
    torso_base_svg().save(os.path.join(d, "TorsoBase.svg"))
    for nm, (w, h, _) in BASES.items():
        limb_base_svg(w, h).save(os.path.join(d, nm + ".svg"))
