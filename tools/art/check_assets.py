"""Checks the sprite set against what the game's SVG loader and templates need; prints problems, exit 1 if any."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from character import BONE, MUSCLE  # noqa: E402
from compose import JOB_SLOTS  # noqa: E402

R = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites")
bad = []
for root, _, files in os.walk(R):
    for f in files:
        if not f.endswith(".svg"):
            continue
        p = os.path.join(root, f)
        t = open(p).read()
        if re.search(r"<text|<filter|<mask|clipPath|style=|class=|<image|<use|<style", t):
            bad.append("forbidden element or attribute: " + p)
        head = re.search(r"<svg[^>]*>", t).group(0)
        if not all(k in head for k in ('width="', 'height="', 'viewBox="')):
            bad.append("missing width/height/viewBox: " + p)
        if len(re.findall(r"<(linear|radial)Gradient", t)) != t.count('gradientUnits="userSpaceOnUse"'):
            bad.append("gradient without userSpaceOnUse: " + p)
sk = json.load(open(os.path.join(R, "Character", "skeleton.json")))
names = {n["name"]: n for n in sk["nodes"]}
for m in MUSCLE:
    if m not in names or names[m].get("muscle") != MUSCLE.index(m):
        bad.append("part missing or misnumbered: " + m)
for i, b in enumerate(BONE):
    if names.get(b + "_BONE", {}).get("bone") != i:
        bad.append("bone missing or misnumbered: " + b)
for n in sk["nodes"]:
    if n["parent"] and n["parent"] not in names:
        bad.append("unknown parent of " + n["name"])
    if "sprite" in n and not os.path.exists(os.path.join(R, n["sprite"])):
        bad.append("missing sprite " + n["sprite"])
for job, slots in JOB_SLOTS.items():
    for s in slots:
        if not os.path.exists(os.path.join(R, "JobItem", "JobItem_%02d" % (job + 1), "%02d_%02d.svg" % (s, job + 1))):
            bad.append("missing outfit job %d slot %d" % (job, s))
for i in range(22):
    for k in range(3):
        if not os.path.exists(os.path.join(R, "BG", "Background_%02d" % i, "layer%d.svg" % k)):
            bad.append("missing home layer %d %d" % (i, k))
    if not os.path.exists(os.path.join(R, "Vehicles", "Vehicles_%02d.svg" % i)):
        bad.append("missing vehicle %d" % i)
for i in range(1, 21):
    if not os.path.exists(os.path.join(R, "JobImg", "Image_Job%02d.svg" % i)):
        bad.append("missing job picture %d" % i)
print("\n".join(bad) or "ok")
sys.exit(1 if bad else 0)
