"""Icons named by the gameplay tables: one sprite per name in an icon column.

The tables (content/tables/*.txt, written by content/gameplay/generate.py) are read, not
duplicated here, so a new row gets its icon on the next run. Atlases and names:

    Buff Icon                  buff_<id>          BattleSelectBuffIcon
    Monster Icon               monster_<id>       MonstersIcon
    Equip Icon / LockImg       equip_<id>         ArmyCardIcon / equip_lock_<id>  ArmyLockIcon
    CaptainSkill Icon/LockIcon skill_<id>         CaptainSkillsIcon (both)
    Stage StageIcon            stage_<id>         UIBattlePrepareForm
"""
import math
import os

import backgrounds
import weapons
from svgkit import OUTLINE, Svg, seeded, shade, smooth_closed, star, write

ICON = 128
LOCK_GREY = "#6c7079"


def read_table(root, name):
    """Rows of a text-encoded table as dicts by column name (cell 0 and comment lines skipped)."""
    path = os.path.join(root, "content", "tables", name + ".txt")
    header, rows = None, []
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            cells = line.split("\t")
            if line.startswith("#"):
                if header is None and len(cells) > 1 and cells[1] == "Id":
                    header = cells
                continue
            if header and len(cells) > 1:
                rows.append({header[i]: cells[i].strip('"') for i in range(1, min(len(header), len(cells)))})
    return rows


def greyed(c):
    return weapons.Pal(True)(c)


def disc(s, color, size, locked=False):
    c = size / 2
    col = greyed(color) if locked else color
    s.circle(c, c + 3, c - 5, fill="#000000", fill_opacity=0.3)
    s.circle(c, c, c - 5, fill=s.radial([(0, shade(col, 0.25)), (1, shade(col, -0.25))], cy=0.35, r=0.7),
             stroke=OUTLINE, stroke_width=4)
    s.circle(c, c, c - 14, fill="none", stroke="#ffffff", stroke_opacity=0.22, stroke_width=3)


# ---- buffs: the family's weapon on a disc of its element, a badge for what the buff does

def buff_icon(row):
    family = int(row.get("BuffEquipment") or 100)
    family = family if family in weapons.DRAW else 100
    accent = weapons.ACCENT[family]
    s = Svg(ICON, ICON)
    disc(s, shade(accent, -0.35), ICON)
    weapons.draw_into(s, family, 20, 18, 88)
    kind = int(row.get("Type") or 1)
    if kind == 2:   # a new carriage: a plus on green
        s.circle(100, 100, 18, fill="#5cc46a", stroke=OUTLINE, stroke_width=3)
        s.rect(91, 97, 18, 6, rx=2, fill="#ffffff")
        s.rect(97, 91, 6, 18, rx=2, fill="#ffffff")
    else:           # an upgrade: an arrow up on yellow
        s.circle(100, 100, 18, fill="#f2c230", stroke=OUTLINE, stroke_width=3)
        s.polygon([(100, 88), (111, 101), (104, 101), (104, 111), (96, 111), (96, 101), (89, 101)], fill="#ffffff",
                  stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    return s


# ---- monsters: six bodies, coloured by the word of their name, marked by tier

BODY_COLOURS = {"Ash": "#9a8f86", "Rust": "#b0603c", "Bog": "#6d8048", "Mire": "#6d8048", "Cinder": "#d9603a",
                "Flame": "#e07a30", "Frost": "#8fc8e0", "Shard": "#7fb8d8", "Venom": "#8bc34a", "Iron": "#6f7783",
                "Gloom": "#6a4f8e", "Dread": "#5a3d6e", "Plague": "#7e8a3a", "Acid": "#a8c23a", "Stone": "#8b8577",
                "Thorn": "#5f8f3e", "Wasp": "#d8b13a", "Swamp": "#5e7a44", "Hive": "#c89a3a", "Burrow": "#8a6a4a"}
DEFAULT_COLOURS = ["#b5643c", "#7a9a4a", "#5a8fb0", "#a05a8a", "#c08a3a", "#6f8a5a"]


def body_colour(name, index):
    for word, col in BODY_COLOURS.items():
        if word in name:
            return col
    return DEFAULT_COLOURS[index % len(DEFAULT_COLOURS)]


def monster_body(s, shape, col, cx, cy, r, rng):
    dark = shade(col, -0.3)
    if shape == 0:    # crawler: a beetle with legs
        for i in range(3):
            for side in (-1, 1):
                x = cx + side * r * 0.7
                y = cy - r * 0.35 + i * r * 0.4
                s.path("M%.1f %.1f L%.1f %.1f" % (x, y, x + side * r * 0.45, y + r * 0.15), stroke=OUTLINE,
                       stroke_width=5, stroke_linecap="round")
        s.ellipse(cx, cy, r * 0.75, r * 0.9, fill=col, stroke=OUTLINE, stroke_width=4)
        s.path("M%.1f %.1f L%.1f %.1f" % (cx, cy - r * 0.5, cx, cy + r * 0.85), stroke=dark, stroke_width=3)
    elif shape == 1:  # gnasher: a round head that is mostly mouth
        s.circle(cx, cy, r * 0.9, fill=col, stroke=OUTLINE, stroke_width=4)
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - r * 0.6, cy + r * 0.1, cx, cy + r * 0.9, cx + r * 0.6, cy + r * 0.1),
               fill="#3a1a1a", stroke=OUTLINE, stroke_width=3)
        for i in range(4):
            x = cx - r * 0.45 + i * r * 0.3
            s.polygon([(x, cy + r * 0.12), (x + r * 0.15, cy + r * 0.12), (x + r * 0.075, cy + r * 0.32)], fill="#f4efe0")
    elif shape == 2:  # spitter: a soft blob with a snout
        s.path(smooth_closed([(cx + math.cos(a) * r * (0.85 + 0.12 * math.sin(3 * a)), cy + math.sin(a) * r * 0.8)
                              for a in [2 * math.pi * i / 10 for i in range(10)]]), fill=col, stroke=OUTLINE, stroke_width=4)
        s.ellipse(cx, cy + r * 0.45, r * 0.28, r * 0.2, fill=dark, stroke=OUTLINE, stroke_width=3)
    elif shape == 3:  # husk: shoulders and a small head
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (cx - r * 0.9, cy + r * 0.9, cx, cy - r * 0.3,
                                                              cx + r * 0.9, cy + r * 0.9, cx, cy + r * 0.95),
               fill=dark, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
        s.circle(cx, cy - r * 0.15, r * 0.55, fill=col, stroke=OUTLINE, stroke_width=4)
    elif shape == 4:  # bramble: a spiky ball
        s.polygon(star(cx, cy, r * 0.98, r * 0.7, 9, rng.uniform(0, 40)), fill=dark, stroke=OUTLINE, stroke_width=4,
                  stroke_linejoin="round")
        s.circle(cx, cy, r * 0.62, fill=col, stroke=OUTLINE, stroke_width=3)
    else:             # stinger: a winged bug
        for side in (-1, 1):
            s.ellipse(cx + side * r * 0.55, cy - r * 0.35, r * 0.45, r * 0.25, fill="#e8f4ff", fill_opacity=0.8,
                      stroke=OUTLINE, stroke_width=3)
        s.ellipse(cx, cy + r * 0.1, r * 0.5, r * 0.8, fill=col, stroke=OUTLINE, stroke_width=4)
        for i in range(2):
            s.rect(cx - r * 0.45, cy + r * (0.15 + 0.3 * i), r * 0.9, r * 0.12, fill=OUTLINE, fill_opacity=0.6)
        s.polygon([(cx - r * 0.12, cy + r * 0.85), (cx + r * 0.12, cy + r * 0.85), (cx, cy + r * 1.05)], fill=OUTLINE)


def monster_eyes(s, cx, cy, r, angry):
    for side in (-1, 1):
        x = cx + side * r * 0.28
        s.circle(x, cy - r * 0.2, r * 0.17, fill="#ffffff", stroke=OUTLINE, stroke_width=2.5)
        s.circle(x + side * r * 0.03, cy - r * 0.17, r * 0.08, fill=OUTLINE)
        if angry:
            s.path("M%.1f %.1f L%.1f %.1f" % (x - side * r * 0.22, cy - r * 0.47, x + side * r * 0.2, cy - r * 0.33),
                   stroke=OUTLINE, stroke_width=4, stroke_linecap="round")


def monster_icon(row, index):
    tier = int(row.get("Type") or 1)
    mid = int(row["Id"])
    name = row.get("Name", "")
    rng = seeded(name or str(mid))
    col = body_colour(name, index)
    s = Svg(ICON, ICON)
    cx, cy = ICON / 2, ICON / 2 + 4
    r = {1: 34, 2: 42, 3: 50}.get(tier, 34)
    if tier == 3:  # a boss glows
        s.circle(cx, cy, r + 10, fill=s.radial([(0, "#ff6a3a", 0.55), (1, "#ff6a3a", 0)]))
    s.ellipse(cx, cy + r * 0.95, r * 0.8, r * 0.2, fill="#000000", fill_opacity=0.3)
    shape = (mid % 100 - 1) % 6
    if tier >= 2:  # horns behind the head
        for side in (-1, 1):
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                cx + side * r * 0.3, cy - r * 0.6, cx + side * r * 0.9, cy - r * 0.9, cx + side * r * 0.75, cy - r * 1.25,
                cx + side * r * 0.65, cy - r * 0.85, cx + side * r * 0.55, cy - r * 0.5),
                fill="#efe6d0", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    monster_body(s, shape, col, cx, cy, r, rng)
    monster_eyes(s, cx, cy, r, tier >= 2)
    if tier == 2:  # an elite's armour plate
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx - r * 0.3, cy + r * 0.2, cx + r * 0.3, cy + r * 0.2, cx, cy + r * 0.6),
               fill="#c9d3de", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    if tier == 3:  # and a boss its crown
        pts = [(cx - r * 0.5, cy - r * 0.75), (cx - r * 0.5, cy - r * 1.1), (cx - r * 0.25, cy - r * 0.9), (cx, cy - r * 1.2),
               (cx + r * 0.25, cy - r * 0.9), (cx + r * 0.5, cy - r * 1.1), (cx + r * 0.5, cy - r * 0.75)]
        s.polygon(pts, fill="#f2c230", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    return s


# ---- captain skills: a glyph per effect on a blue disc; the locked one in greys

SKILL_COLOURS = {"AttackBase": "#b5443a", "AttackRate": "#d0663a", "AttackSpeedRate": "#d8a62a",
                 "CriticalChance": "#8a4fc0", "CriticalDamage": "#c0407a"}


def glyph(s, effect, c, k, locked):
    ink = greyed("#ffffff") if locked else "#ffffff"
    if effect in ("AttackBase", "AttackRate"):     # a sword
        s.polygon([(c - 5 * k, c + 14 * k), (c - 5 * k, c - 26 * k), (c, c - 34 * k), (c + 5 * k, c - 26 * k),
                   (c + 5 * k, c + 14 * k)], fill=ink, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
        s.rect(c - 16 * k, c + 12 * k, 32 * k, 7 * k, rx=3 * k, fill="#f2c230", stroke=OUTLINE, stroke_width=3)
        s.rect(c - 4 * k, c + 19 * k, 8 * k, 14 * k, rx=3 * k, fill="#6a4a3a", stroke=OUTLINE, stroke_width=3)
        if effect == "AttackRate":
            s.polygon([(c + 22 * k, c - 28 * k), (c + 32 * k, c - 16 * k), (c + 12 * k, c - 16 * k)], fill="#f2c230",
                      stroke=OUTLINE, stroke_width=2)
    elif effect == "AttackSpeedRate":               # a lightning bolt
        s.polygon([(c + 6 * k, c - 32 * k), (c - 16 * k, c + 4 * k), (c - 1 * k, c + 4 * k), (c - 8 * k, c + 32 * k),
                   (c + 16 * k, c - 6 * k), (c + 1 * k, c - 6 * k)], fill=ink, stroke=OUTLINE, stroke_width=3,
                  stroke_linejoin="round")
    elif effect == "CriticalChance":                # a target
        for rr, fill in ((28, ink), (18, "#c0404a"), (8, ink)):
            s.circle(c, c, rr * k, fill=fill, stroke=OUTLINE, stroke_width=3)
    else:                                          # a burst
        s.polygon(star(c, c, 32 * k, 14 * k, 8), fill=ink, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
        s.circle(c, c, 9 * k, fill="#c0404a", stroke=OUTLINE, stroke_width=2)


def skill_icon(row, locked):
    effect = row.get("EffectType", "")
    s = Svg(ICON, ICON)
    disc(s, SKILL_COLOURS.get(effect, "#3b4a63"), ICON, locked)
    glyph(s, effect, ICON / 2, ICON / 128, locked)
    if locked:
        s.circle(ICON / 2, ICON / 2, ICON / 2 - 5, fill="#000000", fill_opacity=0.25)
    return s


# ---- stages: a round window onto the stage's ground, with pips for its difficulty

def stage_icon(row):
    bg = row.get("BattleMap", "BattleBg_1")
    try:
        place = backgrounds.PLACES[int(bg.rsplit("_", 1)[1]) - 1]
    except (ValueError, IndexError):
        place = backgrounds.PLACES[0]
    name, base, p1, p2, dcol = place[:5]
    rng = seeded(name + row["Id"])
    size = 160
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 4, c - 6, fill="#000000", fill_opacity=0.35)
    s.circle(c, c, c - 6, fill=s.radial([(0, shade(base, 0.15)), (1, shade(base, -0.2))], r=0.7),
             stroke=OUTLINE, stroke_width=5)
    for i in range(7):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(10, 44)
        s.ellipse(c + math.cos(a) * d, c + math.sin(a) * d, rng.uniform(8, 18), rng.uniform(5, 10),
                  fill=p1 if i % 2 else p2, fill_opacity=0.9)
    # a piece of the route across it
    s.path("M%d %d Q%d %d %d %d" % (22, 110, c, 40, 138, 96), fill="none", stroke="#5a4636", stroke_width=12,
           stroke_linecap="round")
    s.path("M%d %d Q%d %d %d %d" % (22, 110, c, 40, 138, 96), fill="none", stroke="#c9b48a", stroke_width=4,
           stroke_dasharray="6 8", stroke_linecap="round")
    s.circle(c, c, c - 14, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=3)
    boss = row.get("Bosses", "0") not in ("", "0")
    if boss:
        s.polygon(star(c, 28, 16, 7), fill="#e04a3a", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    try:
        pips = max(1, min(5, int(round(float(row.get("Difficulty") or 1)))))
    except ValueError:
        pips = 1
    for i in range(pips):
        x = c - (pips - 1) * 9 + i * 18
        s.polygon(star(x, 136, 9, 4), fill="#f2c230", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    return s


def generate(root, art):
    """Writes every table-named icon; gives the names it could not draw (an unknown atlas)."""
    missing = []
    for row in read_table(root, "Buff"):
        write(os.path.join(art, "BattleSelectBuffIcon", row["Icon"] + ".svg"), buff_icon(row))
    for index, row in enumerate(read_table(root, "Monster")):
        write(os.path.join(art, "MonstersIcon", row["Icon"] + ".svg"), monster_icon(row, index))
    for row in read_table(root, "Equip"):
        family = int(row["Id"])
        if family not in weapons.DRAW:
            missing.append("no drawing for equipment %d" % family)
            continue
        write(os.path.join(art, "ArmyCardIcon", row["Icon"] + ".svg"), weapons.weapon_svg(family))
        write(os.path.join(art, "ArmyLockIcon", row["LockImg"] + ".svg"), weapons.weapon_svg(family, locked=True))
    for row in read_table(root, "CaptainSkill"):
        write(os.path.join(art, "CaptainSkillsIcon", row["Icon"] + ".svg"), skill_icon(row, False))
        write(os.path.join(art, "CaptainSkillsIcon", row["LockIcon"] + ".svg"), skill_icon(row, True))
    for row in read_table(root, "Stage"):
        write(os.path.join(art, "UIBattlePrepareForm", row["StageIcon"] + ".svg"), stage_icon(row))
    return missing
