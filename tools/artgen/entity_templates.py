"""The battle's entity templates (content/templates/Entities/<Name>.json), one per row of the Entity table.

Child names are the ones the battle code looks up. The battle logic components are attached by the
entity's logic class, not by these templates; templates hold only what the engine draws and simulates.

Bodies and colliders (why each is a trigger or solid):
- Units: a kinematic body (the route moves it every frame) with a trigger box. A trigger, so that the
  moving train never shoves monsters aside and monsters never block it; monsters stop at the box by
  their own gap rule, measured to this box's size.
- Monsters: a dynamic body (moved by the velocity set in each fixed step, pushed by weapon hits) with
  a solid circle, tagged "Monster": solid so that a crowd spreads instead of stacking on one point, and
  so that pushes act; its radius enters the strike range.
- Straight and lasting shots: a kinematic body (moved by their logic) with a trigger collider: they
  only report contacts with "Monster" colliders (Box2D pairs a kinematic trigger with the dynamic
  monsters) and never push them.
- Point shots (rockets, grenades), blasts, traps, shocks, the monster's spit, the coin and the
  floating number have no collider: they resolve at their point, by radius or by time.
"""
import os

import battle_entities as be
import icons
from svgkit import write_json

ATLAS_BAR = "SceneBattleElement"
# Sorting layers keep the battle's kinds apart above the ground (layer 0, orders -300 and up):
# fields and coins lie on the ground, monsters walk over them (their logic sorts them by height
# within their layer every frame), the train runs above the crowd, shots and blasts fly above it.
# Floating numbers sit on a world-space canvas, which draws after the whole world.
LAYER = {"ground": 1, "monster": 2, "train": 3, "shot": 4}
ORDER = {"carriage": 100, "weapon": 110, "bar": 120, "shot": 200, "area": 150, "number": 300}


def node(name, components=None, children=None, position=None, **extra):
    n = {"name": name}
    n.update(extra)
    if position is not None:
        n["transform"] = {"position": [round(position[0], 3), round(position[1], 3)]}
    if components:
        n["components"] = components
    n["children"] = children or []
    return n


def skel(name, animation=None, loop=True, order=0, fill=False, skin=None, layer=0):
    c = {"type": "SkeletonAnimation", "sortingLayer": layer}
    if name:
        c["skeleton"] = name
    if skin:
        c["skin"] = skin
    if animation:
        c["animation"] = animation
        c["loop"] = loop
    if fill:
        c["fill"] = True
    c["order"] = order
    return c


def doc(comment, root):
    return {"format": "ombrel-template/1", "comment": comment, "root": root}


def unit(name, head):
    """The head unit (100001) or a weapon carriage (100002)."""
    carriage_children = [
        # Along the carriage's left side, so that it lies level while the train runs across the screen.
        {"name": "health", "transform": {"position": [-0.56, -0.5], "rotation": 90}, "children": [
            node("back", [{"type": "SpriteRenderer", "sprite": "BattleUnits/bar_back", "sortingLayer": LAYER["train"],
                   "sortingOrder": ORDER["bar"]}],
                 position=(-0.02, 0)),
            node("fill", [{"type": "SpriteRenderer", "sprite": ATLAS_BAR + "/ui_xuetiao", "sortingLayer": LAYER["train"],
                   "sortingOrder": ORDER["bar"] + 1}]),
        ]}]
    if head:
        carriage_children.append(node("drill_skeleton", [skel("train_drill", "action", order=ORDER["carriage"] + 1, layer=LAYER["train"])],
                                      position=(0, -0.88)))
    # The carriage's weapon skeleton is replaced at show; weapon_101 only stands in for it in a preview.
    weapon = skel("weapon_100" if head else "weapon_101", "idle", order=ORDER["weapon"], fill=True, layer=LAYER["train"])
    return doc(
        "%s: the carriage body with its health bar (fill: '%s/ui_xuetiao', '%s/ui_xuetiao1' while destroyed, "
        "scaled along x from its left end) and the weapon, whose skeleton the unit takes from the equipment's "
        "battle skeleton at show%s. Kinematic body, trigger box: the route moves the unit and it never shoves "
        "monsters; monsters stop at this box by their gap rule." % (
            "The captain's head unit" if head else "A weapon carriage", ATLAS_BAR, ATLAS_BAR,
            " (weapon_100 here)" if head else " (weapon_101 stands in here)"),
        node(name, [{"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
                    {"type": "BoxCollider2D", "size": [0.9, 1.3], "isTrigger": True}], [
            node("carriage_skeleton", [skel("train_head" if head else "train_carriage", "move", order=ORDER["carriage"], fill=True,
                                                    layer=LAYER["train"])],
                 carriage_children),
            node("unit_skeleton", [weapon]),
        ]))


def monster(row):
    mid = int(row["Id"])
    tier = be.monster_tier(row)
    size = be.monster_size(tier)
    name = "Monster_%d" % (mid - 300000)
    effects = [node(s, [skel("status_" + s, order=1, layer=LAYER["monster"])], active=False)
               for s in ("freeze", "palsy", "stun", "burn")]
    return doc(
        "%s (%s): dynamic body moved by velocity with a solid circle tagged \"Monster\" (a crowd spreads "
        "instead of stacking, and hits can push it); the facing axis runs from tail_point to head_point; "
        "blasts measure to be_hit_point and numbers rise there. The status skeletons wait hidden under "
        "monster_skeleton/effects." % (row.get("Name", name), {1: "normal", 2: "elite", 3: "boss"}[tier]),
        node(name, [{"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1, "linearDrag": 0, "freezeRotation": True},
                    {"type": "CircleCollider2D", "radius": be.monster_radius(tier)}], [
            node("base_monster", children=[
                node("monster_skeleton", [skel("monster_%d" % mid, "move", order=0, fill=True, layer=LAYER["monster"])], [
                    {"name": "effects", "transform": {"scale": size}, "children": effects}]),
                node("head_point", position=(0, size * 0.4)),
                node("tail_point", position=(0, -size * 0.4)),
                node("be_hit_point", position=(0, size * 0.1)),
            ])], tag="Monster"))


def shot(name, collider, kind):
    short = name[len("Bullet_"):]
    comps = []
    if collider:
        comps.append({"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True})
        if collider[0] == "circle":
            comps.append({"type": "CircleCollider2D", "radius": collider[1], "isTrigger": True})
        else:  # a beam: up its local y from the muzzle, as long as its sprite
            length = be.beam_length(name)
            comps.append({"type": "BoxCollider2D", "size": [collider[1], length], "offset": [0, length / 2],
                          "isTrigger": True})
    axis = 1.0 if kind == "beam" else 0.1
    skin = "01" if name == "Bullet_110" else None
    children = [node("bullet_skeleton", [skel("bullet_" + short, "idle", order=ORDER["shot"], skin=skin, layer=LAYER["shot"])], [
        node("start_point", position=(0, 0)), node("end_point", position=(0, axis))])]
    if name == "Bullet_110":
        # The second blade, shown by an upgrade: a ring of long blades under the drone, spinning the other way.
        children.append({"name": "sub_bullet", "active": False,
                         "components": [skel("bullet_110_sub", "idle", order=ORDER["shot"] - 1, skin="01", layer=LAYER["shot"])],
                         "children": []})
    why = {"point": "A point shot: no collider, it resolves at its target point.",
           "beam": ("A lasting beam: kinematic body with a trigger box %s up its axis (start_point to end_point), "
                    "%s; it reports every contact with \"Monster\" colliders." % (
                        ("one unit", "stretched by the beam's scale") if be.beam_length(name) == 1 else
                        ("%g units" % be.beam_length(name), "scaled evenly by its family's buffs"))),
           "lasting": "A lasting shot: kinematic body with a trigger circle that reports contacts with \"Monster\" colliders.",
           "straight": "A straight shot: kinematic body with a trigger circle; it reports contacts with \"Monster\" "
                       "colliders and never pushes them."}[kind]
    return doc("%s %s" % (name, why), node(name, comps, children))


def shot_kind(name, collider):
    if collider is None:
        return "point"
    if collider[0] == "box":
        return "beam"
    return "lasting" if name == "Bullet_110" else "straight"


def area(name, radius):
    short = name.lower()
    if name.startswith("Boom"):
        child, layer, why = "boom_skeleton", LAYER["shot"], "A blast: it hits by radius at its show and hides when its clip ends; no collider."
    else:
        child, layer, why = "trap_skeleton", LAYER["ground"], "A field: it hits by radius every damage interval; no collider."
    return doc("%s, %.2f units in radius at scale 1. %s" % (name, radius, why),
               node(name, children=[node(child, [skel(short, order=ORDER["area"], layer=layer)])]))


def templates(root):
    out = {
        "TrainHead": unit("TrainHead", True),
        "TrainCarriage": unit("TrainCarriage", False),
        "MapCoin": doc("A coin lying on the route; the route collects it, so it has no collider.",
                       node("MapCoin", [{"type": "SpriteRenderer", "sprite": ATLAS_BAR + "/map_coin", "sortingLayer": LAYER["ground"],
                                        "sortingOrder": ORDER["area"]}])),
        "NumberWords": doc(
            "A floating damage number: number_text on a world-space canvas (1 canvas unit = 1/100 world unit); "
            "its rise and fade are played on \"Animator\" by the number's logic.",
            node("NumberWords", children=[
                node("Animator", [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": ORDER["number"], "overrideSorting": True}], [
                    {"name": "number_text", "components": [
                        {"type": "RectTransform", "sizeDelta": [200, 60]},
                        {"type": "Text", "text": "0", "font": "DejaVuSans-Bold", "fontSize": 36, "alignment": "MiddleCenter",
                         "bold": True, "color": "#ff0000", "outlineWidth": 3, "outlineColor": "#1b1a22"}],
                     "children": []}], transform_scale=0.01)])),
        "Monster_Bullet_1": doc(
            "A ranged monster's spit: it flies its arc by time and lands at its target point, so it has no collider.",
            node("Monster_Bullet_1", children=[node("bullet_skeleton", [skel("monster_bullet_1", "idle", order=ORDER["shot"], layer=LAYER["shot"])], [
                node("start_point", position=(0, 0)), node("end_point", position=(0, 0.1))])])),
        "ElectricShock_104": doc(
            "The arc between two monsters: one unit from tail_point to head_point, turned onto the gap; no collider.",
            node("ElectricShock_104", children=[node("shock_skeleton", [skel("electric_shock_104", order=ORDER["area"], layer=LAYER["shot"])]),
                                                 node("head_point", position=(0, 1)), node("tail_point", position=(0, 0))])),
    }
    for name, (_, collider) in be.shots().items():
        out[name] = shot(name, collider, shot_kind(name, collider))
    for name, (_, radius, _) in be.AREAS.items():
        out[name] = area(name, radius)
    for row in icons.read_table(root, "Monster"):
        out["Monster_%d" % (int(row["Id"]) - 300000)] = monster(row)
    return out


def fix_scale(n):
    """node(..., transform_scale=s) becomes a transform scale."""
    if "transform_scale" in n:
        n.setdefault("transform", {})["scale"] = n.pop("transform_scale")
    for c in n.get("children", []):
        fix_scale(c)
    return n


def generate(root):
    folder = os.path.join(root, "content", "templates", "Entities")
    names = {row["Name"] for row in icons.read_table(root, "Entity")}
    made = templates(root)
    for name, d in made.items():
        fix_scale(d["root"])
        write_json(os.path.join(folder, name + ".json"), d)
    return sorted(names - set(made))
