#!/usr/bin/env python3
"""Writes the character, outfit, job picture, background and vehicle templates under assets/Prefabs/
from the art manifests under assets/Sprites/ (skeleton.json, outfits.json, backgrounds.json,
vehicles.json). The written JSON templates are committed and are what the game loads; run this again
after the art changes:  python3 tools/prefabgen/gen_prefabs.py

Conventions carried over from the manifests: their pivots are fractions from the top-left corner with y
down, the engine's from the bottom-left with y up; "table" positions and scales are written at level 1
(the game reshapes every part at start-up anyway).
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Sprites")
PREFABS = os.path.join(ROOT, "assets", "Prefabs")

# Draw order bases: scenery behind the character, the character behind every HUD and popup node (which
# use orders from 0 up).
CHARACTER_ORDER = -1000
BG_ORDER = -2000
VEHICLE_ORDER = -1500

MUSCLE = ["NECK_L", "NECK_R", "CHESTL", "CHESTR", "HANDL", "HANDR", "ELBOWL", "ELBOWR", "ARM_LOWERL", "ARM_LOWERR",
          "ARM_UPPERL", "ARM_UPPERR", "SHOULDERL", "SHOULDERR", "STOMACHL", "STOMACHR", "HIPL", "HIPR", "ABSL_00",
          "ABSR_00", "ABSL_01", "ABSR_01", "ABSL_02", "ABSR_02", "FOOTL", "FOOTR", "KNEEL", "KNEER", "LEG_LOWERL",
          "LEG_LOWERR", "LEG_UPPERL", "LEG_UPPERR", "PANTSL", "PANTSR"]
BONES = ["ARM_UPPERL_BONE", "ARM_UPPERR_BONE", "ARM_LOWERL_BONE", "ARM_LOWERR_BONE", "HANDL_BONE", "HANDR_BONE",
         "LEG_UPPERL_BONE", "LEG_UPPERR_BONE"]
HEAD_ITEMS = ["Head", "Face", "Brows", "FeverFace", "Hair"]
SKIN_0 = "#FFEACB"  # first skin colour, so the template looks right before the game colours it
HAIR_0 = "#DBDBDB"
LEVEL1_T = 1.0 / 200.0


def r(v, digits=6):
    return round(float(v), digits)


def pivot(p):
    return [r(p[0]), r(1.0 - p[1])]


def lerp_level1(lo, hi):
    return [r(lo[0] + (hi[0] - lo[0]) * LEVEL1_T), r(lo[1] + (hi[1] - lo[1]) * LEVEL1_T)]


def write(rel, obj):
    path = os.path.join(PREFABS, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def load(rel):
    with open(os.path.join(SPRITES, rel), encoding="utf-8") as f:
        return json.load(f)


# --- The character --------------------------------------------------------------------------------------

def character(skel):
    nodes = {n["name"]: n for n in skel["nodes"]}
    skin, hair = set(skel["skin_tinted"]), set(skel["hair_tinted"])
    slots = {s["slot"]: s for s in skel["outfit_slots"]}
    built = {}

    def make(n):
        j = {"name": n["name"]}
        parent = n["parent"]
        pos = n["pos"]
        if pos == "table":
            pos = lerp_level1(n["pos_min"], n["pos_max"])
        if n["name"] in HEAD_ITEMS:
            pos = [0, 0]  # inside HeadGroup, which sits where the head is
        j["position"] = [r(pos[0]), r(pos[1])]
        if n.get("rot"):
            j["rotation"] = r(n["rot"], 4)
        sc = n.get("scale", [1, 1])
        if sc == "table":
            sc = lerp_level1(n["scale_min"], n["scale_max"])
        if sc != [1, 1] and sc != [1.0, 1.0]:
            j["scale"] = [r(sc[0]), r(sc[1])]
        if "sprite" in n:
            j["size"] = [r(n["size"][0]), r(n["size"][1])]
            j["pivot"] = pivot(n["pivot"])
            j["sortingOrder"] = n["order"]
            sprite = {"path": n["sprite"]}
            if n["name"] in skin:
                sprite["color"] = SKIN_0 + ("01" if n.get("alpha_group") == "ABS" else "")
            elif n["name"] in hair:
                sprite["color"] = HAIR_0
            j["sprite"] = sprite
        if n.get("visible") is False:
            j["active"] = False
        j["children"] = []
        return j

    body = None
    head = {"name": "HeadGroup", "position": [0, 0], "children": []}
    for n in skel["nodes"]:
        j = make(n)
        built[n["name"]] = j
        if n["parent"] is None:
            body = j
            continue
        if n["name"] in HEAD_ITEMS:
            head["position"] = [r(n["pos"][0]), r(n["pos"][1])]
            head["children"].append(j)
        else:
            built[n["parent"]]["children"].append(j)
    # The face photo (PickerMgr puts the player's picture on it): a round cut over the drawn face, under
    # the hair; hidden until there is a photo.
    hair_at = next(i for i, c in enumerate(head["children"]) if c["name"] == "Hair")
    head["children"].insert(hair_at, {"name": "PhotoFace", "active": False, "position": [0, -8],
                                      "size": [172, 172], "sortingOrder": 445,
                                      "sprite": {"path": "Character/Face.svg"}})
    body["children"].append(head)

    # Attachment points of the outfit pieces: over their part, or in the head box.
    for i in range(36):
        s = slots[i]
        slot = {"name": "Slot_%02d" % i, "position": [r(s["pos"][0]), r(s["pos"][1])]}
        if s["parent"] == "Body":
            slot["position"] = [0, 0]
            slot["sortingOrder"] = s["order"] - 5
            head["children"].append(slot)
        else:
            built[s["parent"]]["children"].append(slot)

    def prune(j):
        if not j.get("children"):
            j.pop("children", None)
        else:
            for c in j["children"]:
                prune(c)
    prune(body)

    body["name"] = "Body"
    body["position"] = [0, 0.5]
    body["scale"] = [0.01, 0.01]
    body["animator"] = {"default": "Body_Idle", "states": animation_states(nodes)}

    return {
        "comment": "Generated by tools/prefabgen/gen_prefabs.py from assets/Sprites/Character/skeleton.json. "
                   "Root in world units (scale 100 of its mount's canvas units); Body in canvas units, its "
                   "origin between the feet.",
        "name": "Character",
        "scale": [100, 100],
        "sortingOrder": CHARACTER_ORDER,
        "behaviours": [{
            "class": "CharacterMgr",
            "fields": {
                "gMuscleList": MUSCLE,
                "gBoneList": BONES,
                "gJobMuscleParent": ["Slot_%02d" % i for i in range(36)],
                "ani": "Body",
                "gBody": "Body",
                "gFeverFace": "FeverFace",
                "gNormalFace": ["Face", "Brows"],
                "sprSkin": skel["skin_tinted"],
                "sprHair": skel["hair_tinted"],
            },
        }],
        "children": [body],
    }


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[r(t, 3), r(v, 3)] for t, v in keys]}


def animation_states(nodes):
    def rot(name):
        return nodes[name].get("rot", 0.0)

    head_y = nodes["Head"]["pos"][1]
    ul, ur = "TorsoFrame/ARM_UPPERL_BONE", "TorsoFrame/ARM_UPPERR_BONE"
    ll, lr = ul + "/ARM_LOWERL_BONE", ur + "/ARM_LOWERR_BONE"
    # Idle: breathing bob of the head and a slow sway of the hanging arms.
    idle = {"name": "Body_Idle", "length": 2.0, "loop": True, "tracks": [
        track("HeadGroup", "positionY", [(0, head_y), (1, head_y + 5), (2, head_y)]),
        track(ul, "rotation", [(0, rot("ARM_UPPERL_BONE")), (1, rot("ARM_UPPERL_BONE") + 3), (2, rot("ARM_UPPERL_BONE"))]),
        track(ur, "rotation", [(0, rot("ARM_UPPERR_BONE")), (1, rot("ARM_UPPERR_BONE") - 3), (2, rot("ARM_UPPERR_BONE"))]),
        track(ll, "rotation", [(0, rot("ARM_LOWERL_BONE")), (1, rot("ARM_LOWERL_BONE") + 6), (2, rot("ARM_LOWERL_BONE"))]),
        track(lr, "rotation", [(0, rot("ARM_LOWERR_BONE")), (1, rot("ARM_LOWERR_BONE") - 6), (2, rot("ARM_LOWERR_BONE"))]),
    ]}
    # Fever: a pulsing flex with both arms up, forearms bent in towards the head (the shoulders are wide at
    # high levels, so the elbows stay high to keep the fists on screen). The torso frame is turned 90
    # degrees, so a bone's world angle is 90 + its own.
    up_l, up_r = 115.0 - 90.0, 65.0 - 90.0 + 360.0
    low_l, low_r = 75.0 - 115.0, 105.0 - 65.0
    fever = {"name": "Test 0", "length": 0.6, "loop": True, "tracks": [
        track("HeadGroup", "positionY", [(0, head_y), (0.3, head_y - 6), (0.6, head_y)]),
        track(ul, "rotation", [(0, up_l), (0.3, up_l - 6), (0.6, up_l)]),
        track(ur, "rotation", [(0, up_r), (0.3, up_r + 6), (0.6, up_r)]),
        track(ll, "rotation", [(0, low_l), (0.3, low_l - 12), (0.6, low_l)]),
        track(lr, "rotation", [(0, low_r), (0.3, low_r + 12), (0.6, low_r)]),
    ]}
    return [idle, fever]


# --- Outfit pieces ------------------------------------------------------------------------------------

def outfits(skel, manifest):
    nodes = {n["name"]: n for n in skel["nodes"]}
    slots = {s["slot"]: s for s in skel["outfit_slots"]}
    count = 0
    for job in manifest["jobs"]:
        nn = "%02d" % (job["job"] + 1)
        for p in job["pieces"]:
            slot = p["slot"]
            s = slots[slot]
            if s["parent"] == "Body":
                size, piv = s["size"], s["pivot"]
            else:
                part = nodes[s["parent"]]
                size, piv = part["size"], part["pivot"]
            name = "%02d_%s" % (slot, nn)
            write("JobItem/JobItem_%s/%s" % (nn, name), {
                "comment": p.get("piece", ""),
                "name": name,
                "size": [r(size[0]), r(size[1])],
                "pivot": pivot(piv),
                "sortingOrder": 5,
                "sprite": {"path": p["sprite"]},
            })
            count += 1
    return count


def job_pictures():
    folder = os.path.join(SPRITES, "JobImg")
    count = 0
    for f in sorted(os.listdir(folder)):
        if not f.endswith(".svg"):
            continue
        name = f[:-4]
        write("JobImg/" + name, {"name": name, "size": [400, 300], "sprite": {"path": "JobImg/" + f}})
        count += 1
    return count


# --- Homes and vehicles --------------------------------------------------------------------------------

def backgrounds(manifest):
    layers = manifest["layers"]
    for home in manifest["homes"]:
        name = "Background_%02d" % home["index"]
        children = []
        for l in layers:
            children.append({
                "name": "Layer%d" % l["layer"],
                "position": [0, l["local_y_lowered"]],
                "size": [r(l["size_template"][0]), r(l["size_template"][1])],
                "pivot": pivot(l["pivot"]),
                "sortingOrder": l["order"],
                "sprite": {"path": home["folder"] + "/" + l["sprite"]},
            })
        write("BG/" + name, {
            "comment": home["name"] + ". Template units: scaled by 90 where it is shown.",
            "name": name,
            "sortingOrder": BG_ORDER,
            "behaviours": [{"class": "BgObject", "fields": {"gBg": ["Layer0", "Layer1", "Layer2"]}}],
            "children": children,
        })
    return len(manifest["homes"])


# Where the ground line of a vehicle sits below its template origin (template units): the vehicles stand
# on the floor in front of the wall foot, not on the wall.
VEHICLE_GROUND_Y = -2.4


def vehicles(manifest):
    size, piv = manifest["size_template"], manifest["pivot"]
    for v in manifest["vehicles"]:
        name = "Vehicles_%02d" % v["index"]
        write("Vehicles/" + name, {
            "comment": v["name"] + ". Template units: scaled by 90 where it is shown.",
            "name": name,
            "sortingOrder": VEHICLE_ORDER,
            "children": [{
                "name": "Sprite",
                "position": [0, VEHICLE_GROUND_Y],
                "size": [r(size[0]), r(size[1])],
                "pivot": pivot(piv),
                "sprite": {"path": v["sprite"]},
            }],
        })
    return len(manifest["vehicles"])


def main():
    skel = load("Character/skeleton.json")
    write("Character/Character", character(skel))
    n_out = outfits(skel, load("JobItem/outfits.json"))
    n_img = job_pictures()
    n_bg = backgrounds(load("BG/backgrounds.json"))
    n_veh = vehicles(load("Vehicles/vehicles.json"))
    print("character, %d outfit pieces, %d job pictures, %d backgrounds, %d vehicles" % (n_out, n_img, n_bg, n_veh))
    return 0


if __name__ == "__main__":
    sys.exit(main())
