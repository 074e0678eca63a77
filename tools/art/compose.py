"""Compose the figure from skeleton.json into one SVG (for previews only; the engine does this itself)."""
import json
import os
import re

SKIN = [(255, 234, 203), (255, 217, 176), (174, 126, 73), (122, 75, 47), (162, 246, 43)]
HAIR = [(219, 219, 219), (255, 207, 0), (207, 71, 42), (113, 74, 31), (60, 56, 52)]
JOB_SLOTS = {0: [34], 1: [34], 2: [34], 3: list(range(0, 4)) + list(range(14, 18)) + list(range(30, 34)),
             4: list(range(0, 4)) + [12, 13] + list(range(26, 34)), 5: [8, 9] + list(range(26, 35)),
             6: [8, 9] + list(range(26, 35)), 7: list(range(0, 4)) + list(range(14, 18)) + [32, 33],
             8: [32, 33], 9: [32, 33, 34], 10: [8, 9, 24, 25, 26, 27] + list(range(30, 35)),
             11: list(range(24, 36)), 12: [4, 5, 8, 9, 30, 31, 32, 33, 35], 13: [24, 25] + list(range(28, 34)) + [35],
             14: list(range(24, 36)), 15: [0, 1, 2, 3, 12, 13, 32, 33, 34], 16: list(range(0, 18)) + list(range(24, 35)),
             17: list(range(30, 36)), 18: [0, 1, 2, 3, 24, 25, 28, 29], 19: [34, 35]}


def tint_svg(text, rgb):
    def rep(m):
        h = m.group(1)
        r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
        return "#%02x%02x%02x" % (r * rgb[0] // 255, g * rgb[1] // 255, b * rgb[2] // 255)
    return re.sub(r"#([0-9a-fA-F]{6})", rep, text)


def inner(path, prefix):
    t = open(path).read()
    t = re.sub(r"<svg[^>]*>", "", t).replace("</svg>", "")
    t = re.sub(r'id="', 'id="%s' % prefix, t)
    t = t.replace("url(#", "url(#%s" % prefix)
    return t


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def compose(sprites_root, levels, job=-1, skin=0, hair=0, fever=False, w=750, h=700, ox=375, oy=660, scale=1.0):
    import sys
    sys.path.insert(0, os.path.dirname(__file__))
    from character import world_matrices
    sk = json.load(open(os.path.join(sprites_root, "Character", "skeleton.json")))
    nodes = sk["nodes"]
    M = world_matrices(nodes, levels)
    F = (scale, 0, 0, -scale, ox, oy)
    items = []
    slots = JOB_SLOTS.get(job, []) if job >= 0 else []
    for n in nodes:
        if "sprite" not in n:
            continue
        if n["name"] in ("FeverFace",) and not fever:
            continue
        if n["name"] in ("Face", "Brows") and fever:
            continue
        items.append((n["order"], n, n["sprite"], n.get("tint", "none")))
        if n.get("outfit_slot") is not None and n["outfit_slot"] in slots:
            f = "JobItem/JobItem_%02d/%02d_%02d.svg" % (job + 1, n["outfit_slot"], job + 1)
            items.append((n["order"] + 5, n, f, "none"))
    head = next(n for n in nodes if n["name"] == "Head")
    for s in (34, 35):
        if s in slots:
            items.append((460 + (s - 34) * 10, head, "JobItem/JobItem_%02d/%02d_%02d.svg" % (job + 1, s, job + 1), "none"))
    items.sort(key=lambda it: it[0])
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    for k, (order, n, f, tint) in enumerate(items):
        path = os.path.join(sprites_root, f)
        if not os.path.exists(path):
            continue
        wc, hc = n["size_canvas"]
        lw, lh = n["size"]
        px, py = n["pivot"]
        S = (lw / wc, 0, 0, -lh / hc, -px * lw, py * lh)
        m = mul(F, mul(M[n["name"]], S))
        body = inner(path, "p%d_" % k)
        if tint == "skin":
            body = tint_svg(body, SKIN[skin])
        elif tint == "hair":
            body = tint_svg(body, HAIR[hair])
        op = ""
        if n.get("alpha_group") == "ABS" and f.startswith("Character/"):
            op = ' opacity="%.3f"' % (levels["ABS"] / 200.0)
        out.append('<g transform="matrix(%s)"%s>%s</g>' % (",".join("%.5f" % v for v in m), op, body))
    out.append("</svg>")
    return "\n".join(out)


GROUPS = ["CHEST", "SHOULDER", "LATISSIMUS", "ABS", "ARM_UPPER", "ARM_LOWER", "HIP", "LEG_UPPER", "LEG_LOWER"]


def all_levels(v):
    return {g: v for g in GROUPS}
