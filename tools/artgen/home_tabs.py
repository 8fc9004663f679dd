"""Templates of the army and captain tabs and their detail forms, with their cells.

The captain tree is laid out from the CaptainSkillTree table: a node "skill_tree_node_{Id}" per
row at its RowIdx and ColumnIdx, and a line "line_A-B" from each PreSkills entry A to the row B, so
the template follows the table. Rows are 150 units apart and grow upwards from the content's
bottom edge: the captain form moves the content down by 150 per unlocked row and stretches the
lit band to 150 x row + 180.
"""
import math
import os

from icons import read_table
from svgkit import write_json

FORMS = os.path.join("content", "templates", "UI", "UIForms")
GOLD = "#f2b632"
LIGHT = "#f2f2f2"
MUTED = "#c8d0dc"
INK = "#0b0e14"
TOP_BAR = 110
TAB_BAR = 150
ROW = 150
BAND_BASE = 180
COLUMN_X = [-200, 0, 200]
NODE = 112


def rt(amin, amax, pos=(0, 0), size=(0, 0), pivot=None):
    c = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        c["pivot"] = list(pivot)
    return c


def centre(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    return rt(anchor, anchor, pos, size, pivot)


def fill(inset=(0, 0)):
    return rt((0, 0), (1, 1), (0, 0), (-inset[0], -inset[1]))


def node(name, *components, children=None, active=None, rotation=None):
    n = {"name": name, "components": list(components)}
    if rotation is not None:
        n["transform"] = {"rotation": rotation}
    if active is not None:
        n["active"] = active
    if children:
        n["children"] = children
    return n


def text(value, size, color=LIGHT, align="MiddleCenter", bold=False, wrap=False):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "font": "DejaVuSans-Bold" if bold else "DejaVuSans",
         "outlineWidth": 4 if bold else 3, "outlineColor": INK}
    if wrap:
        t["wrap"] = True
    return t


def image(sprite, color=None, sliced=False, raycast=False):
    i = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        i["color"] = color
    if sliced:
        i["imageType"] = "Sliced"
    return i


def button_node(name, pos, size, sprite, label=None, anchor=(0.5, 0.5), label_name=None, children=None):
    kids = list(children or [])
    if label is not None:
        kids.insert(0, node(label_name or name + "_label", fill(), text(label, 30, bold=True)))
    return node(name, centre(pos, size, anchor), image(sprite, sliced=True, raycast=True),
                {"type": "Button", "transition": "Scale"}, children=kids)


def template(name, comment, components, children):
    return {"format": "ombrel-template/1", "comment": comment,
            "root": {"name": name, "components": components, "children": children}}


def form(name, comment, children):
    return template(name, comment, [fill(), {"type": name}, {"type": "UIBehavior"}], children)


def cell(name, comment, size, children, behaviour=True):
    comps = [centre((0, 0), size), {"type": name}]
    if behaviour:
        comps.append({"type": "UIBehavior"})
    return template(name, comment, comps, children)


def tab_area(children):
    """The space between the home screen's top bar and its tab bar."""
    return node("area", rt((0, 0), (1, 1), (0, (TAB_BAR - TOP_BAR) / 2), (0, -(TAB_BAR + TOP_BAR))),
                image("UIMainForm/panel", "#ffffffe0", sliced=True, raycast=True), children=children)


def scroll(path, pos, size, content_children, content_components, anchor=(0.5, 0.5), content_rt=None, pivot=None):
    """A vertical scroll view (path: its place in the template) that clips to its own rect; the
    content is its one child."""
    name = path.split("/")[-1]
    content = node("content", content_rt or rt((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), *content_components,
                   children=content_children)
    return node(name, centre(pos, size, anchor, pivot or (anchor if anchor != (0.5, 0.5) else None)),
                image("UIMainForm/white", "#00000030", raycast=True),
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                 "inertia": True, "content": path + "/content"}, children=[content])


# ---- Army ----

def army_form():
    grid = {"type": "GridLayoutGroup", "cellSize": [210, 250], "spacing": [14, 16],
            "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 3}
    fitter = {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
    rows = [
        node("unlock_title_text", centre((0, 0), (660, 60)), text("Weapons", 34, GOLD, bold=True)),
        node("unlock_cards", centre((0, 0), (660, 250)), grid, fitter),
        node("lock_title_text", centre((0, 0), (660, 60)), text("Locked", 34, MUTED, bold=True)),
        node("lock_cards", centre((0, 0), (660, 250)), dict(grid), dict(fitter)),
    ]
    column = [{"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter",
               "childControlWidth": False, "childControlHeight": False,
               "childForceExpandWidth": False, "childForceExpandHeight": False,
               "padding": {"top": 16, "bottom": 24}},
              dict(fitter)]
    army = scroll("area/army_scroll", (0, 0), (0, 0), rows, column)
    army["components"][0] = fill((30, 30))
    return form("UIArmyForm", "Army tab: the unlocked weapon families' cards, then the locked ones, in one scrolling column.",
                [tab_area([army])])


def army_card():
    unlock = node("unlock_bg", fill(), image("UIMainForm/frame_card", sliced=True, raycast=True),
                  {"type": "Button", "transition": "Scale"}, children=[
        node("card_skeleton", centre((0, 10), (180, 150)),
             {"type": "SkeletonGraphic", "skeleton": "weapon_show_101", "scale": 90, "animation": "idle", "loop": True}),
        node("card_name", centre((0, -28), (200, 40), (0.5, 1)), text("", 24, LIGHT, bold=True)),
        node("level_text", centre((-42, 28), (80, 36), (0.5, 0)), text("LV", 22, MUTED, "MiddleRight")),
        node("level_num_text", centre((42, 28), (80, 36), (0.5, 0)), text("1", 26, GOLD, "MiddleLeft", bold=True)),
        node("upgrade_tip", centre((-16, -16), (40, 40), (1, 1)), image("UIMainForm/arrow_up_green"), active=False),
        node("red_point", centre((-14, -14), (30, 30), (1, 1)), image("UIMainForm/red_point"), active=False),
    ])
    lock = node("lock_img", fill((20, 60)), image("UIMainForm/white"), active=False)
    lock_text = node("unlock_text", centre((0, 30), (200, 40), (0.5, 0)), text("", 22, MUTED))
    back = node("card_back", fill(), image("UIMainForm/panel_inner", sliced=True))
    return cell("UIArmyCardCell", "One weapon family on the army tab: its animated preview, name, level and badges "
                "when unlocked, its lock picture and unlock chapter when not.", (210, 250),
                [back, lock, lock_text, unlock])


def army_detail_form():
    stat = lambda name, label, y: [
        node(name + "_label", centre((-150, y), (200, 44), (0.5, 1), (0.5, 1)), text(label, 26, MUTED, "MiddleLeft")),
        node(name, centre((110, y), (200, 44), (0.5, 1), (0.5, 1)), text("0", 28, LIGHT, "MiddleRight", bold=True)),
    ]
    column = [{"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
               "childControlWidth": False, "childControlHeight": False,
               "childForceExpandWidth": False, "childForceExpandHeight": False},
              {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]
    panel = node("panel", centre((0, -20), (700, 1240)), image("UIMainForm/popup_bg", sliced=True, raycast=True), children=[
        node("gold_icon", centre((40, -40), (48, 48), (0, 1)), image("UIMainForm/coin")),
        node("gold_num_text", centre((180, -40), (200, 50), (0, 1)), text("0", 32, GOLD, "MiddleLeft", bold=True)),
        button_node("close_btn", (-20, -20), (80, 80), "UIMainForm/btn_red", "X", (1, 1)),
        node("equip_name_text", centre((0, -80), (500, 60), (0.5, 1), (0.5, 1)), text("", 40, GOLD, bold=True)),
        node("equip_icon", centre((-250, -150), (90, 90), (0.5, 1), (0.5, 1)), image("ArmyCardIcon/equip_101")),
        node("equip_skeleton", centre((0, -290), (260, 200), (0.5, 1)),
             {"type": "SkeletonGraphic", "skeleton": "weapon_show_101", "scale": 130, "animation": "idle", "loop": True}),
        node("level_text", centre((250, -160), (160, 50), (0.5, 1), (0.5, 1)), text("LV: 1", 30, LIGHT, bold=True)),
        button_node("left_btn", (40, -270), (80, 80), "UIMainForm/btn_round_dark", None, (0, 1),
                    children=[node("left_icon", fill((20, 20)), image("UIMainForm/arrow_left"))]),
        button_node("right_btn", (-40, -270), (80, 80), "UIMainForm/btn_round_dark", None, (1, 1),
                    children=[node("right_icon", fill((20, 20)), image("UIMainForm/arrow_right"))]),
        node("introduction_text", centre((0, -370), (600, 40), (0.5, 1), (0.5, 1)), text("Introduction", 26, GOLD, "MiddleLeft", bold=True)),
        node("introduction_detail_text", centre((0, -415), (600, 80), (0.5, 1), (0.5, 1)), text("", 22, MUTED, "UpperLeft", wrap=True)),
    ] + stat("atk_stat_num_text", "Attack", -505) + stat("hp_stat_num_text", "Hit points", -555)
      + stat("cd_stat_num_text", "Cooldown", -605) + [
        node("skill_title_text", centre((0, -665), (600, 44), (0.5, 1), (0.5, 1)), text("Abilities", 26, GOLD, "MiddleLeft", bold=True)),
        scroll("panel/skills", (0, -715), (620, 370), [], column, (0.5, 1), rt((0.5, 1), (0.5, 1), (0, 0), (600, 0), (0.5, 1))),
        button_node("upgrade_btn", (0, 70), (320, 110), "UIMainForm/btn_green", None, (0.5, 0), children=[
            node("upgrade_text", centre((0, 18), (300, 44)), text("Upgrade", 32, LIGHT, bold=True)),
            node("upgrade_cost", centre((0, -22), (200, 40)), children=[
                node("cost_icon", centre((-50, 0), (34, 34)), image("UIMainForm/coin")),
                node("cost_num_text", centre((30, 0), (140, 40)), text("0", 28, GOLD, "MiddleLeft", bold=True)),
            ]),
            node("max_text", fill(), text("MAX", 40, GOLD, bold=True), active=False),
        ]),
    ])
    dim = node("dim", fill(), image("UIMainForm/white", "#000000b0", raycast=True))
    return form("UIArmyDetailInfoForm", "A weapon family's detail: its level's stats, the abilities later levels unlock, "
                "paging and the upgrade.", [dim, panel])


def army_detail_row():
    return cell("UIArmyDetailSkillCell", "One ability of a weapon family, masked until its level is reached.", (600, 64), [
        node("row_bg", fill(), image("UIMainForm/panel_inner", sliced=True)),
        node("level_text", centre((50, 0), (70, 40), (0, 0.5)), text("LV", 22, MUTED, "MiddleRight")),
        node("level_num_text", centre((110, 0), (50, 40), (0, 0.5)), text("1", 26, GOLD, "MiddleLeft", bold=True)),
        node("skill_detail_text", centre((360, 0), (440, 56), (0, 0.5)), text("", 22, LIGHT, "MiddleLeft", wrap=True)),
        node("mask", fill(), image("UIMainForm/white", "#0b0e14a0"), active=False),
    ])


# ---- Captain ----

def tree_rows(root):
    rows = read_table(root, "CaptainSkillTree")
    lock_icon = {r["Id"]: r["LockIcon"] for r in read_table(root, "CaptainSkill")}
    return [{"id": int(r["Id"]), "row": int(r["RowIdx"]), "col": int(r["ColumnIdx"]), "icon": lock_icon.get(r["Type"], ""),
             "pre": [int(p) for p in r["PreSkills"].split(",") if p.strip() and int(p) != 0]} for r in rows]


def node_xy(n):
    return COLUMN_X[n["col"] % len(COLUMN_X)], ROW * n["row"] + BAND_BASE - ROW / 2


def captain_form(root):
    rows = tree_rows(root)
    by_id = {n["id"]: n for n in rows}
    top_row = max((n["row"] for n in rows), default=1)
    height = ROW * top_row + BAND_BASE + 120
    lines, nodes = [], []
    for n in rows:
        for a in n["pre"]:
            if a not in by_id:
                continue
            (x1, y1), (x2, y2) = node_xy(by_id[a]), node_xy(n)
            length = math.hypot(x2 - x1, y2 - y1)
            angle = math.degrees(math.atan2(y2 - y1, x2 - x1)) - 90
            lines.append(node("line_%d-%d" % (a, n["id"]),
                              rt((0.5, 0), (0.5, 0), ((x1 + x2) / 2, (y1 + y2) / 2), (16, length)),
                              {"type": "UICaptainSkillLineCell"}, {"type": "UIBehavior"}, rotation=round(angle, 3),
                              children=[node("lock_line", fill(), image("UICaptainForm/skill_line_off", sliced=True)),
                                        node("line", fill(), image("UICaptainForm/skill_line_on", sliced=True), active=False)]))
        x, y = node_xy(n)
        nodes.append(node("skill_tree_node_%d" % n["id"], rt((0.5, 0), (0.5, 0), (x, y), (NODE, NODE)),
                          {"type": "UICaptainSkillNodeCell"}, {"type": "UIBehavior"}, children=[
            node("frame", fill(), image("UICaptainForm/skill_node_off")),
            node("icon", fill((24, 24)), image("CaptainSkillsIcon/" + n["icon"], raycast=True),
                 {"type": "Button", "transition": "Scale"}),
            node("upgrade_tip", centre((-4, -4), (40, 40), (1, 1)), image("UIMainForm/arrow_up_green"), active=False),
        ]))
    content = node("content", rt((0, 0), (1, 0), (0, 0), (0, height), (0.5, 0)), children=[
        node("unlock_bg", rt((0.5, 0), (0.5, 0), (0, 0), (660, BAND_BASE), (0.5, 0)), image("UIMainForm/white", "#3f6fb040")),
        node("vertical_line", rt((0.5, 0), (0.5, 0), (0, BAND_BASE), (660, 6), (0.5, 0.5)), image("UIMainForm/white", GOLD + "c0")),
        node("lines", fill(), children=lines),
        node("skills_nodes", fill(), children=nodes),
    ])
    tree = node("skill_tree", rt((0, 0), (1, 1), (0, -90), (-20, -200)), image("UIMainForm/white", "#00000020", raycast=True),
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                 "inertia": True, "content": "area/skill_tree/content"}, children=[content])
    header = [
        node("captain_portrait", centre((70, -80), (120, 120), (0, 1)), image("UICaptainForm/captain_portrait")),
        node("captain_name_text", centre((320, -55), (340, 50), (0, 1)), text("Captain", 36, GOLD, "MiddleLeft", bold=True)),
        node("power_icon", centre((170, -115), (40, 40), (0, 1)), image("UIMainForm/icon_power")),
        node("power_text", centre((260, -115), (120, 44), (0, 1)), text("Power", 26, MUTED, "MiddleLeft")),
        node("power_num_text", centre((380, -115), (140, 44), (0, 1)), text("10", 30, LIGHT, "MiddleLeft", bold=True)),
        button_node("captain_detail_info_btn", (-70, -80), (96, 96), "UIMainForm/btn_round_dark", None, (1, 1),
                    children=[node("detail_icon", fill((12, 12)), image("UICaptainForm/btn_detail"))]),
    ]
    popup = node("skill_popup", rt((0, 0), (0, 0), (0, 0), (420, 260), (0.5, 0)),
                 image("UIMainForm/popup_bg", sliced=True, raycast=True),
                 {"type": "UICaptainSkillPopup"}, {"type": "UIBehavior"}, active=False, children=[
        node("title_text", centre((0, -40), (380, 44), (0.5, 1)), text("", 30, GOLD, bold=True)),
        node("skill_effect_text", centre((0, -100), (380, 70), (0.5, 1)), text("", 22, LIGHT, wrap=True)),
        button_node("upgrade_btn", (0, 24), (240, 90), "UIMainForm/btn_green", None, (0.5, 0), children=[
            node("upgrade_text", centre((0, 16), (220, 40)), text("Unlock", 28, LIGHT, bold=True)),
            node("cost_icon", centre((-40, -20), (30, 30)), image("UIMainForm/coin")),
            node("cost_num_text", centre((30, -20), (120, 36)), text("0", 26, GOLD, "MiddleLeft", bold=True)),
        ]),
    ])
    area = tab_area(header + [tree])
    area["name"] = "area"
    return form("UICaptainForm", "Captain tab (generated from the CaptainSkillTree table by tools/artgen): a node "
                "skill_tree_node_{Id} per row at its row and column, a line line_A-B from each prerequisite A, "
                "rows 150 apart growing upwards.", [area, popup])


def captain_detail_form():
    column = {"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "UpperCenter",
              "childControlWidth": False, "childControlHeight": False,
              "childForceExpandWidth": False, "childForceExpandHeight": False}
    panel = node("panel", centre((0, 0), (660, 1000)), image("UIMainForm/popup_bg", sliced=True, raycast=True), children=[
        node("title_text", centre((0, -60), (500, 60), (0.5, 1)), text("Captain", 40, GOLD, bold=True)),
        button_node("close_btn", (-20, -20), (80, 80), "UIMainForm/btn_red", "X", (1, 1)),
        node("attribute_title_text", centre((0, -140), (580, 44), (0.5, 1)), text("Bonuses", 28, GOLD, "MiddleLeft", bold=True)),
        node("attribute_info", centre((0, -180), (580, 400), (0.5, 1), (0.5, 1)), dict(column)),
        node("entry_title_text", centre((0, -600), (580, 44), (0.5, 1)), text("Features", 28, GOLD, "MiddleLeft", bold=True)),
        node("entry_effect", centre((0, -640), (580, 320), (0.5, 1), (0.5, 1)), dict(column)),
    ])
    dim = node("dim", fill(), image("UIMainForm/white", "#000000b0", raycast=True))
    return form("UICaptainDetailInfoForm", "The captain's unlocked bonuses and features.", [dim, panel])


def captain_rows():
    attribute = cell("UICaptainAttributeCell", "One value bonus of the captain: name and +percent.", (580, 56), [
        node("bg", fill(), image("UIMainForm/white", "#ffffff18")),
        node("attribute_name_text", centre((20, 0), (380, 50), (0, 0.5), (0, 0.5)), text("", 24, LIGHT, "MiddleLeft")),
        node("attribute_value_text", centre((-20, 0), (160, 50), (1, 0.5), (1, 0.5)), text("", 26, GOLD, "MiddleRight", bold=True)),
    ], behaviour=False)
    entry = cell("UICaptainEntryCell", "One special feature of the captain.", (580, 56), [
        node("bg", fill(), image("UIMainForm/white", "#ffffff18")),
        node("entry_text", centre((20, 0), (540, 50), (0, 0.5), (0, 0.5)), text("", 24, LIGHT, "MiddleLeft")),
    ], behaviour=False)
    return attribute, entry


def generate(root):
    out = os.path.join(root, FORMS)
    attribute, entry = captain_rows()
    for name, t in [("UIArmyForm", army_form()), ("UIArmyDetailInfoForm", army_detail_form()),
                    ("UICaptainForm", captain_form(root)), ("UICaptainDetailInfoForm", captain_detail_form()),
                    ("Cells/UIArmyCardCell", army_card()), ("Cells/UIArmyDetailSkillCell", army_detail_row()),
                    ("Cells/UICaptainAttributeCell", attribute), ("Cells/UICaptainEntryCell", entry)]:
        write_json(os.path.join(out, name + ".json"), t)
