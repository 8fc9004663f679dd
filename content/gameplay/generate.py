#!/usr/bin/env python3
"""Writes the gameplay tables of content/tables/ and the balance sheet content/balance.md.

The campaign is tuned here, by the numbers at the top of each section; run
`python3 content/gameplay/generate.py` after a change and commit the tables with it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from buffs import CAPTAIN, CAPTAIN_NODES, FAMILIES, FEATURE_LEVELS, LATE_CARRIAGE_WEIGHT  # noqa: E402
import rhythm  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "tables")


def fmt(v):
    if isinstance(v, float):
        s = ("%.4f" % v).rstrip("0").rstrip(".")
        return s if s else "0"
    if isinstance(v, (list, tuple)):
        return ",".join(str(x) for x in v)
    return str(v)


def write_table(name, title, header, types, rows):
    lines = ["# " + title, "#\t" + "\t".join(header), "#\t" + "\t".join(types)]
    for r in rows:
        lines.append("\t" + "\t".join(fmt(c) for c in r))
    with open(os.path.join(TABLES, name + ".txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- weapons
ROUTE_TIME = 295.17
MAX_EQUIP_LEVEL = 20
# family: name, desc, unlock stage, CD, Atk, Range, Hp, projectile speed (1/100), duration ms, interval ms, EquipValues
EQUIPS = {
    100: ("Assault Rifle", "The captain's own rifle on the head carriage: quick volleys of straight bullets.", 1, 0.5, 10, 8, 400, 1500, 0, 0, [1.0]),
    101: ("Howitzer", "Lobs heavy shells that explode among the monsters.", 1, 1.6, 14, 9, 260, 900, 0, 0, [1.0, 0.8]),
    102: ("Oil Barrel", "Rolls oil barrels through the crowd, slowing and pushing every monster in the way.", 2, 2.0, 9, 8, 300, 500, 0, 0, [1.0]),
    103: ("Ice Gun", "Fires piercing ice bolts that push monsters back and may freeze them.", 3, 1.0, 10, 9, 240, 1200, 0, 0, [1.0, 1.0]),
    104: ("Electric Gun", "Shoots electric bolts that bounce from monster to monster and paralyse.", 5, 0.9, 9, 9, 240, 1400, 0, 0, [1.0, 2.0]),
    105: ("Rocket Launcher", "Fires rockets that blast a wide area.", 7, 1.8, 18, 10, 260, 1000, 0, 0, [1.0]),
    106: ("Electric Grenade", "Throws grenades that shock the monster they strike and splash the ones around it.", 9, 1.5, 28, 9, 260, 900, 0, 0, [1.0, 0.5]),
    107: ("Laser Cannon", "Holds a heavy beam on its target that burns through a line of monsters.", 11, 2.2, 8, 10, 280, 0, 1500, 200, [1.0]),
    108: ("Laser Gun", "Locks a thin beam onto its target and sweeps it after the monster.", 12, 1.2, 4, 10, 240, 0, 1200, 100, [1.0]),
    109: ("Ice Grenade", "Throws grenades that leave a frost field, slowing and hurting the monsters in it.", 14, 2.0, 10, 9, 260, 800, 0, 0, [1.0, 3.0, 0.5, 0.5]),
    110: ("Blade Drone", "Launches a spinning drone that hunts monsters and cuts everything it touches.", 15, 3.0, 8, 10, 260, 600, 4000, 300, [1.0]),
}


# Degrees per second that a shot's skeleton spins (0: it points along its flight).
SPIN = {102: 540, 106: 360, 109: 360}


# The economy: a weapon level costs LEVEL_COST x LEVEL_COST_GROWTH^(level - 2), a little more for the
# later families; a skill-tree node NODE_COST x NODE_COST_GROWTH^(row - 1); a stage pays its three map
# coins (COIN_BASE + COIN_STEP per stage) and a win (WIN_BASE x WIN_GROWTH^(stage - 1)).
LEVEL_COST, LEVEL_COST_GROWTH, FAMILY_COST_STEP = 80, 1.24, 0.04
NODE_COST, NODE_COST_GROWTH = 60, 1.28
COIN_BASE, COIN_STEP = 20, 10
WIN_BASE, WIN_GROWTH = 200, 1.25


def level_stats(family, level):
    _, _, _, cd, atk, _, hp, _, _, _, _ = EQUIPS[family]
    a = round(atk * 1.13 ** (level - 1)) + level - 1  # strictly rising even for small attacks
    h = round(hp * 1.10 ** (level - 1))
    c = round(cd * (1 - 0.012 * (level - 1)), 3)
    cost = 0 if level == 1 else int(round(LEVEL_COST * LEVEL_COST_GROWTH ** (level - 2) * (1 + (family - 101) * FAMILY_COST_STEP), -1))
    return cost, c, a, h


def feature_buffs(family):
    out = []
    for b in FAMILIES[family]:
        if isinstance(b[6], str):
            out.append((FEATURE_LEVELS[int(b[6][1]) - 1], b[0]))
    return sorted(out)


def write_equip():
    rows = []
    for fid, (name, desc, unlock, cd, atk, rng, hp, speed, dur, interval, ev) in EQUIPS.items():
        feats = feature_buffs(fid) if fid != 100 else []
        levels = [lv for lv, _ in feats] or [0]
        texts = ["Unlocks {0}|%d" % b for _, b in feats]
        if fid == 100:
            levels, texts = [0], ["Skill-tree nodes open the captain's features"]
        texts += [""] * (5 - len(texts))
        unlock_levels = levels if feats or fid == 100 else [0]
        rows.append([fid, name, "", "weapon_show_%d" % fid, "weapon_%d" % fid, "equip_%d" % fid, "equip_lock_%d" % fid,
                     desc, unlock, fid - 99, 201000 + 10 * (fid - 100), float(cd), atk, rng, hp, speed, SPIN.get(fid, 0), dur, interval, 0,
                     unlock_levels] + texts + ["", "|".join(fmt(float(v)) for v in ev)])
    write_table("Equip", "Weapon families: 100 the captain's head carriage, 101 to 110 the weapon carriages.",
                ["Id", "Name", "#Comment", "ShowSkeletonName", "BattleSkeletonName", "Icon", "LockImg", "Desc", "UnlockCondition",
                 "SortingOrder", "BallisticEntityId", "CD", "Atk", "Range", "Hp", "ProjectileSpeed", "ProjectileRotation", "Duration",
                 "DamageInterval", "AttackType", "UnlockBuffLevel", "UnlockBuffDesc1", "UnlockBuffDesc2", "UnlockBuffDesc3",
                 "UnlockBuffDesc4", "UnlockBuffDesc5", "EquipSFX", "EquipValues"],
                ["int", "string", "", "string", "string", "string", "string", "string", "int", "int", "int", "float", "int", "int",
                 "int", "int", "int", "int", "int", "int", "int[]", "string", "string", "string", "string", "string", "string", "string"],
                rows)


def write_equip_level():
    rows = []
    rid = 1
    for fid in range(101, 111):
        for lv in range(1, MAX_EQUIP_LEVEL + 1):
            cost, cd, atk, hp = level_stats(fid, lv)
            rows.append([rid, "%s level %d" % (EQUIPS[fid][0], lv), fid, lv, cost, float(cd), atk, hp])
            rid += 1
    write_table("EquipLevel", "Levels 1 to %d of the weapon families 101 to 110 (the top level is the largest Level)." % MAX_EQUIP_LEVEL,
                ["Id", "#Comment", "EquipId", "Level", "UnlockCost", "CD", "Atk", "Hp"],
                ["int", "", "int", "int", "int", "float", "int", "int"], rows)


# ---------------------------------------------------------------- buffs
def write_buff():
    rows = [[10000, "buff_10000", "Captain on Board", "The captain's carriage leads the train.", 2, 0, 100, 0, "0", "0_0", "0", 1, 0, 0, 0]]
    for b in CAPTAIN:
        bid, name, desc, bv, weight, limit, unlock, pre, conflict, replace = b
        node = CAPTAIN_NODES.get(bid, 0) if unlock == "node" else unlock
        rows.append([bid, "buff_%d" % bid, name, desc, 1, node, 100, weight, bv, pre or "0_0", conflict or "0", limit, replace, 0, 0])
    for fid, buffs in FAMILIES.items():
        carriage = fid * 100
        for b in buffs:
            bid, name, desc, bv, weight, limit, unlock, pre, conflict, replace = b[:10]
            kinds = b[10] if len(b) > 10 else 0
            count = b[11] if len(b) > 11 else 0
            btype = b[12] if len(b) > 12 else 1
            level = FEATURE_LEVELS[int(unlock[1]) - 1] if isinstance(unlock, str) else unlock
            pres = [] if bid == carriage else ["%d_1" % carriage]
            if pre:
                pres += pre.split("|")
            rows.append([bid, "buff_%d" % bid, name, desc, btype, level, fid, weight, bv, "|".join(pres) or "0_0",
                         conflict or "0", limit, replace, kinds, count])
    write_table("Buff", "Buffs offered at level-ups; 10000 is the captain's starting buff.",
                ["Id", "Icon", "Name", "Desc", "Type", "UnlockLevel", "BuffEquipment", "BuffWeight", "BuffValue", "PreBuff",
                 "ConflictBuff", "NumLimit", "ReplaceBuffId", "AddCarriageType", "AddCarriageNum"],
                ["int", "string", "string", "string", "int", "int", "int", "int", "string", "string", "string", "int", "int", "int", "int"],
                rows)
    return rows


# ---------------------------------------------------------------- captain
# Value skills (id: name, desc, effect, percent) and function skills opening captain buffs.
VALUE_SKILLS = {
    1: ("Attack", "Raises the attack of the captain's gun by {0}%.", "AttackRate", 5),
    2: ("Attack Speed", "Raises the attack speed of the captain's gun by {0}%.", "AttackSpeedRate", 4),
    3: ("Critical Chance", "Raises the critical chance of the captain's gun by {0}%.", "CriticalChance", 3),
    4: ("Critical Damage", "Raises the critical damage of the captain's gun by {0}%.", "CriticalDamage", 10),
}
TREE_ROWS = 14  # rows 2..15 under the root, three columns each


def tree_nodes():
    """(node id, skill id, row, column, parent) of the tree: root 102 on row 1, three branches below."""
    nodes = [(102, 1, 1, 1, 0)]
    func_by_node = {n: b for b, n in CAPTAIN_NODES.items()}
    nid = 103
    prev = {0: 102, 1: 102, 2: 102}
    for row in range(2, 2 + TREE_ROWS):
        for col in range(3):
            if nid in func_by_node:
                skill = 10 + list(CAPTAIN_NODES).index(func_by_node[nid]) + 1
            else:
                skill = [1, 2, 3, 4][(row + col) % 4]
            nodes.append((nid, skill, row, col, prev[col]))
            prev[col] = nid
            nid += 1
    return nodes


def write_captain():
    skills = []
    for sid, (name, desc, effect, value) in VALUE_SKILLS.items():
        skills.append([sid, name, name, "skill_%d" % sid, "skill_lock_%d" % sid, desc.format(value), 1, effect, float(value)])
    by_id = {b[0]: b for b in CAPTAIN}
    for i, bid in enumerate(CAPTAIN_NODES):
        sid = 11 + i
        name = by_id[bid][1]
        skills.append([sid, "Opens " + name, name, "skill_%d" % sid, "skill_lock_%d" % sid,
                       "Battles may offer the captain's buff %s: %s" % (name, by_id[bid][2]), 2, "AttackBase", 0.0])
    write_table("CaptainSkill", "Captain skills: 1 to 4 stat bonuses of the captain's gun, 11 on features that open captain buffs.",
                ["Id", "#Comment", "Name", "Icon", "LockIcon", "Desc", "Type", "EffectType", "Value"],
                ["int", "", "string", "string", "string", "string", "int", "string", "float"], skills)
    rows = []
    for nid, skill, row, col, parent in tree_nodes():
        cost = int(round(NODE_COST * NODE_COST_GROWTH ** (row - 1), -1))
        rows.append([nid, skill, row, col, [parent], cost])
    write_table("CaptainSkillTree", "The captain's skill tree: root 102, three branches; PreSkills 0 is none.",
                ["Id", "Type", "RowIdx", "ColumnIdx", "PreSkills", "UnlockCost"], ["int", "int", "int", "int", "int[]", "int"], rows)
    return rows


# ---------------------------------------------------------------- battle levels
HERO_LEVELS = 40


def hero_exp(level):
    return int(round(6 + 2.6 * (level - 1) ** 1.3))


def battle_level(experience):
    """The battle level that killing every monster of a stage reaches."""
    level = 1
    while level < HERO_LEVELS and experience >= hero_exp(level):
        experience -= hero_exp(level)
        level += 1
    return level


def write_hero_level():
    rows = [[lv, hero_exp(lv)] for lv in range(1, HERO_LEVELS + 1)]
    write_table("HeroLevel", "Battle levels: the experience to rise from each; the last level has no level-up.", ["Id", "Exp"], ["int", "int"], rows)
    return rows


# ---------------------------------------------------------------- monsters
NORMAL_NAMES = ["Crawler", "Gnasher", "Spitter", "Husk", "Bramble", "Stinger", "Mudling", "Hopper", "Scuttler", "Thornback",
                "Blight Spitter", "Ashen Husk", "Rustfang", "Bog Lurker", "Cinder Imp", "Frostling", "Shardback", "Venom Spitter",
                "Ironhide", "Gloom Wisp", "Ravager", "Dread Spitter"]
ELITE_NAMES = ["Brute", "Spine Hurler", "Mauler", "Acid Hurler", "Stone Hulk", "Wasp Queen", "Swamp Troll", "Leaper", "Carapace",
               "Thorn Hurler", "Plague Bearer", "Ash Golem", "Rust Titan", "Bog Horror", "Flame Fiend", "Frost Giant", "Shard Colossus",
               "Venom Lord", "Iron Juggernaut", "Gloom Warden", "Warlord", "Dread Hurler"]
BOSS_NAMES = ["Burrow Mother", "The Great Gnasher", "Hive Tyrant", "Mire King", "Cinder Wyrm", "Frost Monarch", "Iron Behemoth",
              "Gloom Sovereign", "The Devourer"]
MONSTER_PROJECTILE = 210010
NORMAL_ATK_GROWTH = 1.07
ELITE_ATK_GROWTH = 1.08
BOSS_ATK_GROWTH = 1.15
BOSS_HP_GROWTH = 1.22
# The last two elites walk as escorts in the last stages' waves, several a stage: half an elite's health.
ESCORT_HP_SHARE = 0.5


def monsters():
    """(id, type, name, intro, atk, ranged, range, hp, speed, atkspd, exp)."""
    out = []
    for i, name in enumerate(NORMAL_NAMES):
        ranged = "Spitter" in name or "Wisp" in name
        out.append((300101 + i, 1, name, "A %s: %s." % (name.lower(), "it spits from a distance" if ranged else "it rushes the train"),
                    round(6 * NORMAL_ATK_GROWTH ** i), ranged, 300 if ranged else 40, round(12 * 1.08 ** i), 90 + (i % 4) * 10 - (15 if ranged else 0),
                    1200 if ranged else 1000, 1 + i // 6))
    for i, name in enumerate(ELITE_NAMES):
        ranged = "Hurler" in name
        out.append((300201 + i, 2, name, "An elite %s: %s." % (name.lower(), "it hurls spines from afar" if ranged else "it hits hard and takes a beating"),
                    round(20 * ELITE_ATK_GROWTH ** i), ranged, 350 if ranged else 60,
                    round(150 * 1.10 ** i * (ESCORT_HP_SHARE if i >= STAGES else 1)), 70, 1500 if ranged else 1300, 20 + 4 * i))
    for i, name in enumerate(BOSS_NAMES):
        out.append((301001 + i, 3, name, "The boss %s: the end of the route is its lair." % name, round(50 * BOSS_ATK_GROWTH ** i), i % 2 == 1,
                    400 if i % 2 else 80, round(1000 * BOSS_HP_GROWTH ** i), 55, 1800, 100 + 40 * i))
    return out


def write_monster():
    rows = []
    for mid, mtype, name, intro, atk, ranged, rng, hp, spd, atkspd, exp in monsters():
        rows.append([mid, name, mtype, "monster_%d" % mid, name, intro, mid, atk, MONSTER_PROJECTILE if ranged else 0,
                     rhythm.MONSTER_PROJECTILE_SPEED if ranged else 0, 0, rng, hp, spd, atkspd, [0], exp])
    write_table("Monster", "Monsters: 3001xx normal, 3002xx elite, 3010xx boss; the id is the monster's entity id.",
                ["Id", "#Comment", "Type", "Icon", "Name", "Introduction", "MonsterEntityId", "Atk", "ProjectileEntityId",
                 "ProjectileSpeed", "ProjectileRotation", "Range", "HP", "MoveSpd", "AtkSpd", "Buff", "Exp"],
                ["int", "", "int", "string", "string", "string", "int", "int", "int", "int", "int", "int", "int", "int", "int", "int[]", "int"],
                rows)
    return {m[0]: m for m in monsters()}


# ---------------------------------------------------------------- stages
STAGES = 20
STAGE_NAMES = ["Rusty Plains", "Old Quarry", "Dry Riverbed", "Thorn Fields", "Ash Valley", "Sunken Road", "Mire Crossing",
               "Cinder Pass", "Frozen Lake", "Shard Canyon", "Venom Marsh", "Iron Yards", "Gloom Forest", "Broken Bridge",
               "Burning Steppe", "Glacier Gate", "Crystal Wastes", "Black Swamp", "Iron Citadel", "The Last Station"]
MIN_SPAWN_TIME = ROUTE_TIME + 15  # the last normal monster spawns after the boss has come
WAVE_SIZE_BASE, WAVE_SIZE_STAGES, WAVE_SIZE_WAVES = 2, 4, 8
ESCORTS_FROM = MIN_SPAWN_TIME * 3 / 4  # the last stages' elite escorts walk in the last quarter only
WAVE_RAMP, WAVE_RAMP_POWER = 0.7, 1.5


# The stages' health factor: the first stages rise steeply, so that a player who spends nothing
# stalls early; later stages rise gently, as the gold's worth of power does.
FIRST_DIFFICULTY, EARLY_GROWTH, EARLY_STAGES, LATE_GROWTH = 0.65, 1.33, 7, 1.045


def stage_difficulty(s):
    early = min(s, EARLY_STAGES) - 1
    late = max(0, s - EARLY_STAGES)
    return round(FIRST_DIFFICULTY * EARLY_GROWTH ** early * LATE_GROWTH ** late, 2)


def stage_monsters(s):
    start = round((s - 1) * 18 / (STAGES - 1))
    normals = [300101 + start + k for k in range(4)]
    if s == STAGES - 1:
        normals.append(300221)
    if s == STAGES:
        normals.append(300222)
    return normals


def stage_waves(s, count):
    """Spawn configs of stage s: waves grow in size within the stage and over the campaign."""
    waves = []
    t = 0.0
    w = 0
    while True:
        size = WAVE_SIZE_BASE + s // WAVE_SIZE_STAGES + w // WAVE_SIZE_WAVES
        walkers = min(count, 4)  # a fifth entry is an elite escort: one in every eighth wave
        pairs = [(k + 1, size // walkers + (1 if k < size % walkers else 0)) for k in range(walkers)]
        pairs = [p for p in pairs if p[1] > 0]
        if count > walkers and w % 8 == 7 and t > ESCORTS_FROM:
            pairs.append((count, 1))
        total = sum(n for _, n in pairs)
        t += (3.0 if w else 0.0) + 0.4 * (total - 1)
        waves.append((pairs, round(1 + WAVE_RAMP * (t / MIN_SPAWN_TIME) ** WAVE_RAMP_POWER, 2)))
        w += 1
        if t >= MIN_SPAWN_TIME:
            return waves, t


def write_stages(monster_by_id):
    stage_rows, wave_rows, sheet = [], [], []
    for s in range(1, STAGES + 1):
        normals = stage_monsters(s)
        # Elite escorts (300221, 300222) only walk in the last stages' waves, at the end of each wave.
        waves, spawn_time = stage_waves(s, len(normals))
        wave_ids = []
        difficulty = stage_difficulty(s)
        health = 0.0
        count = 0
        for w, (pairs, wdiff) in enumerate(waves, 1):
            wid = s * 100 + w
            wave_ids.append(wid)
            wave_rows.append([wid, "|".join("%d_%d" % p for p in pairs), float(wdiff)])
            for pos, n in pairs:
                health += n * monster_by_id[normals[pos - 1]][7] * difficulty * wdiff
                count += n
        elite = 300200 + s
        boss = 301000 + min(9, (s - 1) * 9 // STAGES + 1)
        health += (monster_by_id[elite][7] + monster_by_id[boss][7]) * difficulty
        coin = COIN_BASE + COIN_STEP * (s - 1)
        win = int(round(WIN_BASE * WIN_GROWTH ** (s - 1), -1))
        reward = [coin, coin, coin + 10, win]
        stage_rows.append([s, 1, wave_ids, "%d. %s" % (s, STAGE_NAMES[s - 1]), "", "_".join(map(str, reward)),
                           "BattleBg_%d" % ((s + 1) // 2), "stage_%d" % s, normals, [elite], [boss], float(difficulty)])
        experience = monster_by_id[elite][10] + monster_by_id[boss][10]
        for pairs, _ in waves:
            experience += sum(n * monster_by_id[normals[pos - 1]][10] for pos, n in pairs)
        sheet.append((s, len(waves), count, spawn_time, health, reward, elite, boss, difficulty, experience))
    write_table("Stage", "Stages 1 to %d: waves, monsters (SpawnConfig positions count from 1), rewards of the three map coins and a win." % STAGES,
                ["Id", "Type", "WaveId", "Name", "#Comment", "Reward", "BattleMap", "StageIcon", "Monsters", "Elites", "Bosses", "Difficulty"],
                ["int", "int", "int[]", "string", "", "string", "string", "string", "int[]", "int[]", "int[]", "float"], stage_rows)
    write_table("Waves", "Waves: stage id x 100 + the wave's number in its stage.", ["Id", "SpawnConfig", "WaveDifficulty"],
                ["int", "string", "float"], wave_rows)
    return sheet


# ---------------------------------------------------------------- other tables
def write_units():
    rows = []
    for fid, e in EQUIPS.items():
        rows.append([fid, e[0], e[0], str(2100 + fid - 100), "unit_%d" % fid, "weapon_%d" % fid, 1 if fid == 100 else 2, 1,
                     201000 + 10 * (fid - 100), 1, e[7], 0, 0, 0, 0.0, 0.0, 1.0, float(e[4]), e[6], float(e[5]), float(e[3]), 0,
                     0, 0, "", 0, 0, 1.0])
    write_table("Unit", "Unit rows of the train's weapons (loaded, read by nothing); NameKey is a word id.",
                ["Id", "#Comment", "Name", "NameKey", "SpriteName", "SkeletonName", "Type", "IsBallistic", "BallisticEntityId", "IgnoreGravity",
                 "Speed", "IsRotating", "RotationSpeed", "ExplodeOnHit", "ImpactExplosionRadius", "ImpactExplosionDamageMulti", "MoveSpeed",
                 "Damage", "Hp", "AttackRange", "AttackDuration", "HasLoopedAttack", "AttackSfx", "HitSfx", "HitEffect", "HitPosition",
                 "SFXForward", "ModelHeight"],
                ["int", "", "string", "string", "string", "string", "int", "int", "int", "int", "int", "int", "int", "int", "float", "float",
                 "float", "float", "int", "float", "float", "int", "int", "int", "string", "int", "int", "float"], rows)


def write_guide():
    steps = [(1, 1, 0, "Tap Battle to start your first battle.", 0), (2, 1, 0, "", 0),
             (3, 2, 1, "Hold a finger on the field to focus fire there.", 300),
             (4, 3, 2, "Spend gold on the captain's skill tree.", 0), (5, 3, 2, "Unlock this skill.", -200),
             (6, 4, 3, "Upgrade a weapon in the army.", 0), (7, 4, 3, "Tap Upgrade.", -200)]
    rows = [[i, "step %d" % i, g, pg, 1, 1 if k + 1 < len(steps) and steps[k + 1][1] == g else 0,
             1 if k + 1 == len(steps) or steps[k + 1][1] != g else 0, 0, text, y, 200, 120, "", 0, 0.0, 0, 0]
            for k, (i, g, pg, text, y) in enumerate(steps)]
    write_table("Guide", "Steps of the table-driven guide forms (nothing opens them).",
                ["Id", "#Comment", "Group", "PrevGroup", "GuideType", "ToNext", "FinishMark", "DialogId", "GuideDes", "GuideDesPositionY",
                 "RectWidth", "RectHeight", "Form", "FuncId", "DelayTime", "Skip", "FigerOffsetX"],
                ["int", "", "int", "int", "int", "int", "int", "int", "string", "int", "int", "int", "string", "int", "float", "int", "int"], rows)


def write_reward():
    rows = [[1, 1, "Coin", 1, "Gold", "reward_1"], [2, 1, "Diamond", 2, "Diamond", "reward_2"],
            [3, 3, "Equip", 0, "Weapon", "reward_3"], [4, 4, "RandomEquip", 1, "Random Weapon", "reward_4"],
            [5, 5, "Key", 1, "Key", "reward_5"], [6, 6, "GiftBag", 0, "Gift Bag", "reward_6"],
            [7, 7, "Rights", 0, "Bonus", "reward_7"]]
    write_table("RewardItem", "Reward items (loaded, read by nothing).", ["Id", "Type", "EnemKey", "SubId", "Name", "Icon"],
                ["int", "int", "string", "int", "string", "string"], rows)


# ---------------------------------------------------------------- balance sheet
def dps(family, atk, cd):
    e = EQUIPS[family]
    duration, interval = e[8] / 1000.0, e[9] / 1000.0
    if duration > 0 and interval > 0:
        return atk * e[10][0] * (duration / interval) / (cd + duration)
    return atk * e[10][0] / cd


def rhythm_section():
    """The clip lengths and event times of content/gameplay/rhythm.py, against the cooldowns they serve."""
    out = ["", "## Battle rhythm", "",
           "Clip lengths and \"attack\" event times of the battle skeletons (`content/gameplay/rhythm.py`, read by",
           "`tools/artgen/battle_entities.py`). A unit fires at its attack clip's event and starts its next attack",
           "only after the clip completes and the cooldown (counted from the attack's start) has run out; the clip",
           "plays at 1 / CDRate, so it shortens with the cooldown. Each clip is %d %% of the level-1 cooldown, under" % round(100 * rhythm.WEAPON_CLIP_SHARE),
           "the level-%d cooldown (%.1f %% of level 1), so the clip never slows the fire rate." % (
               MAX_EQUIP_LEVEL, 100 * level_stats(101, MAX_EQUIP_LEVEL)[1] / EQUIPS[101][3]), "",
           "| family | cooldown level 1 (s) | cooldown level %d (s) | attack clip (s) | shot at (s) |" % MAX_EQUIP_LEVEL,
           "|---|---|---|---|---|"]
    for fid, e in EQUIPS.items():
        clip, event = rhythm.weapon_attack(e[3])
        cdn = e[3] if fid == 100 else level_stats(fid, MAX_EQUIP_LEVEL)[1]
        out.append("| %d | %s | %s | %s | %s |" % (fid, fmt(float(e[3])), fmt(float(cdn)), fmt(clip), fmt(event)))
    out += ["",
            "A monster strikes at every \"attack\" event of its attack clip and walks again when the clip completes;",
            "its cooldown (AtkSpd) counts from the clip's start, so a clip under the cooldown keeps the strike rate",
            "at one per AtkSpd. The walk clip (%s s) plays at the monster's move speed." % fmt(rhythm.MONSTER_MOVE), "",
            "| monsters | AtkSpd (s) | attack clip (s) | strikes at (s) |", "|---|---|---|---|"]
    spd = {}
    for m in monsters():
        spd.setdefault((m[1], m[5]), set()).add(m[9] / 1000.0)
    for (tier, ranged), (clip, events) in sorted(rhythm.MONSTER_ATTACK.items()):
        if (tier, ranged) not in spd:
            continue
        label = "%s %s" % ({1: "normal", 2: "elite", 3: "boss"}[tier], "ranged" if ranged else "melee")
        out.append("| %s | %s | %s | %s |" % (label, "/".join(fmt(v) for v in sorted(spd[(tier, ranged)])), fmt(clip),
                                              ", ".join(fmt(e) for e in events)))
    ranges = sorted({m[6] / 100.0 for m in monsters() if m[5]})
    s = float(rhythm.MONSTER_PROJECTILE_SPEED)
    out += ["",
            "Ranged monsters spit at %s world units a second across (ProjectileSpeed, not scaled by the table), on an" % fmt(s),
            "arc under a gravity of 9.8: from their range of %s units a spit flies %s s and rises about %s units" % (
                "/".join(fmt(r) for r in ranges), "/".join(fmt(r / s) for r in ranges),
                "/".join(fmt(round(9.8 * (r / s) ** 2 / 8, 2)) for r in ranges)),
            "when it goes straight across.", "",
            "Effects: a blast's clip lasts %s s (the splash %s s), a shock's %s s; traps loop a %s s clip, the frost" % (
                fmt(rhythm.BLAST_CLIP), fmt(rhythm.SPLASH_CLIP), fmt(rhythm.SHOCK_CLIP), fmt(rhythm.TRAP_LOOP)),
            "field plays its %s s spread once and holds it." % fmt(rhythm.FROST_FIELD_CLIP)]
    return out


# The campaign's figures over seeds 1 to 10 (ombrel-sim --campaign; tools/campaign_report/run_seeds.sh),
# written into the sheet by hand after each retune.
CAMPAIGN_FIGURES = [
    'Seeds 1 to 10, greedy: 10 of 10 win stage 20, in 20 to 25 battles; the most tries for a stage: 3;',
    'stages 1 to 3 won on the first try by every seed; 37 to 51 processor seconds a campaign. None: stalls at',
    'stage 7, 6, 7, 6, 5, 7, 6, 6, 7, 7 (by seed).',
    '',
    '| stage | most tries | mean tries | mean gold earned | mean spent | mean captain nodes | mean battle level | mean health left |',
    '|---|---|---|---|---|---|---|---|',
    '| 1 | 1 | 1.0 | 270 | 220 | 0.0 | 14.0 | 95 % |',
    '| 2 | 1 | 1.0 | 350 | 330 | 1.0 | 14.0 | 92 % |',
    '| 3 | 1 | 1.0 | 440 | 500 | 4.0 | 14.0 | 97 % |',
    '| 4 | 1 | 1.0 | 550 | 560 | 7.0 | 15.8 | 86 % |',
    '| 5 | 1 | 1.0 | 680 | 660 | 7.0 | 16.9 | 94 % |',
    '| 6 | 2 | 1.1 | 852 | 836 | 10.0 | 17.5 | 87 % |',
    '| 7 | 1 | 1.0 | 1010 | 1024 | 10.1 | 19.0 | 77 % |',
    '| 8 | 1 | 1.0 | 1230 | 1161 | 13.0 | 19.7 | 73 % |',
    '| 9 | 2 | 1.1 | 1531 | 1579 | 13.2 | 19.0 | 72 % |',
    '| 10 | 1 | 1.0 | 1830 | 1822 | 16.0 | 20.5 | 84 % |',
    '| 11 | 2 | 1.1 | 2267 | 2228 | 18.2 | 20.2 | 69 % |',
    '| 12 | 1 | 1.0 | 2730 | 2646 | 19.0 | 21.5 | 70 % |',
    '| 13 | 2 | 1.2 | 3426 | 3453 | 22.0 | 22.5 | 76 % |',
    '| 14 | 2 | 1.1 | 4146 | 4075 | 22.0 | 23.5 | 72 % |',
    '| 15 | 2 | 1.1 | 5089 | 4881 | 24.4 | 23.1 | 76 % |',
    '| 16 | 3 | 1.3 | 6356 | 6482 | 25.0 | 24.2 | 63 % |',
    '| 17 | 3 | 1.5 | 7935 | 7785 | 28.0 | 24.2 | 65 % |',
    '| 18 | 2 | 1.2 | 9576 | 9430 | 31.0 | 25.2 | 68 % |',
    '| 19 | 3 | 1.6 | 12076 | 12110 | 33.2 | 26.6 | 64 % |',
    '| 20 | 3 | 1.5 | 14840 | 14740 | 34.0 | 28.2 | 62 % |',
    '',
    "Each family's best share of a stage's damage where it is owned, on the worst seed: 100 72 %, 101 18 %, 102 12 %, 103 14 %, 104 16 %, 105 17 %, 106 6 %, 107 10 %, 108 22 %, 109 16 %, 110 9 %.",
]


def reasons_section():
    """Why the tuning numbers at the top of each section are what they are."""
    out = ["", "## Why the numbers are what they are", "",
           "The campaign is tuned by simulation: `ombrel-sim --campaign` plays it from a fresh save, spending the gold",
           "between battles through the player's own purchases, and `tools/campaign_report/run_seeds.sh` plays seeds 1",
           "to 10 with the greedy policy (the cheapest upgrade first) and with none. The goals: greedy wins stages 1 to 3",
           "on the first try, never needs more than 5 tries for a stage and wins stage %d; without spending the" % STAGES,
           "campaign stalls before stage 8; every weapon family deals at least 5 % of a stage's damage somewhere it",
           "is owned.", "",
           "- Stage difficulty (the health factor) starts at %s and rises %d %% a stage up to stage %d, then %s %% a" % (
               fmt(FIRST_DIFFICULTY), round(100 * (EARLY_GROWTH - 1)), EARLY_STAGES, fmt(round(100 * (LATE_GROWTH - 1), 1))),
           "  stage. The first stages are fought by the captain's gun and a few level-1 carriages: at %s the first" % fmt(FIRST_DIFFICULTY),
           "  stage is won on the first try by every seed. The steep rise then outgrows the carriages a battle's",
           "  level-ups bring: a player who spends nothing stalls at stage 5 to 7, while the gold of those stages buys",
           "  the first skill-tree rows (each node +2 power, a fifth of the gun's first attack) and keeps the greedy",
           "  player ahead. From stage %d on the gold's worth of power grows about as fast as the cost of it (a level" % (EARLY_STAGES + 1),
           "  costs %d %% more than the one before, a win pays %d %% more than the stage before) and the normal monsters" % (
               round(100 * (LEVEL_COST_GROWTH - 1)), round(100 * (WIN_GROWTH - 1))),
           "  grow 8 % in health per kind, so the gentle rise keeps the needed damage per second within reach.",
           "- Waves: %d monsters plus one per %d stages, one more every %d waves; the wave's health factor rises from 1" % (
               WAVE_SIZE_BASE, WAVE_SIZE_STAGES, WAVE_SIZE_WAVES),
           "  to %s along the stage (as the %s power of the time). A battle opens with the head alone: small, soft first" % (
               fmt(1 + WAVE_RAMP), fmt(WAVE_RAMP_POWER)),
           "  waves let the captain hold until the level-ups bring carriages, and the end, with the boss, is the test.",
           "  The last stages' elite escorts walk only in the last quarter, at half an elite's health, for the same reason.",
           "- Monster strikes grow %s %% per normal kind, %s %% per elite and %s %% per boss, slower than their health:" % (
               fmt(round(100 * (NORMAL_ATK_GROWTH - 1))), fmt(round(100 * (ELITE_ATK_GROWTH - 1))), fmt(round(100 * (BOSS_ATK_GROWTH - 1)))),
           "  the head's health never grows and a carriage's grows 10 % a level, so a faster growth would turn the late",
           "  stages into a few strikes' race. Boss health grows %s %% per boss (each boss serves two or three stages)," % fmt(round(100 * (BOSS_HP_GROWTH - 1))),
           "  so the route's end stays a fight the train can win rather than a wall.",
           "- Weapon families unlock at stages %s (families 101 to 110): the last one still has %d stages to" % (
               ", ".join(str(EQUIPS[f][2]) for f in range(101, 111)), STAGES - EQUIPS[110][2] + 1),
           "  be drawn at level-ups and levelled by the cheap first upgrades, so every family takes its share of a",
           "  stage's damage somewhere; each new family also widens the buffs a level-up may offer.",
           "- The electric grenade (106) strikes with %d at level 1 and the blade drone (110) with %d: at 14 and 6" % (EQUIPS[106][4], EQUIPS[110][4]),
           "  their shares stayed under 5 %% of every stage's damage on some seeds.",
           "- The carriages of the late families (105 to 110) weigh %d at a level-up's draw, the others 100: with ten" % LATE_CARRIAGE_WEIGHT,
           "  families unlocked a level-up offers three of a hundred buffs, and at 100 a family unlocked late was",
           "  never drawn on some seeds, so it dealt nothing where it was owned.",
           "- Economy: a weapon level costs %d x %s^(level - 2) (+%d %% per later family), a node %d x %s^(row - 1);" % (
               LEVEL_COST, fmt(LEVEL_COST_GROWTH), round(100 * FAMILY_COST_STEP), NODE_COST, fmt(NODE_COST_GROWTH)),
           "  the map coins pay %d + %d per stage, a win %d x %s^(stage - 1). A lost battle pays only the coins it" % (
               COIN_BASE, COIN_STEP, WIN_BASE, fmt(WIN_GROWTH)),
           "  reached, so a retry is bought with a little gold, never a free pass; the win pays the most, so the next",
           "  stage's upgrades come from winning this one."]
    if CAMPAIGN_FIGURES:
        out += ["", "### The campaign's figures", ""] + CAMPAIGN_FIGURES
    return out


def write_balance(sheet, tree):
    out = ["# Balance sheet", "",
           "Written by `content/gameplay/generate.py` together with the gameplay tables; `tests/data/tables/` checks",
           "that the per-stage numbers below match the compiled tables. Tune the generator, never this file.", "",
           "## Stages", "",
           "The route takes %.2f s; the last normal monster of every stage spawns later (\"last spawn\"), so a stage" % ROUTE_TIME,
           "is never won before its boss has come. Health is the sum over every normal monster of HP x Difficulty x",
           "WaveDifficulty, plus the elite and the boss (HP x Difficulty). Experience is that of every monster of the",
           "stage; the battle level is the one it reaches from level 1 (the last is %d). Needed DPS is the total health" % HERO_LEVELS,
           "over the last spawn time; gold before is what winning every earlier stage once pays.", "",
           "| stage | waves | monsters | last spawn (s) | total health | coins 25/50/75 % | win | elite | boss | difficulty | experience | battle level | needed DPS | gold before |",
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    gold = 0
    for s, waves, count, t, health, reward, elite, boss, diff, exp in sheet:
        out.append("| %d | %d | %d | %.1f | %d | %d/%d/%d | %d | %d | %d | %s | %d | %d | %.0f | %d |" % (
            s, waves, count, t, round(health), reward[0], reward[1], reward[2], reward[3], elite, boss, fmt(diff), exp,
            battle_level(exp), health / t, gold))
        gold += sum(reward)
    out += ["", "## Weapon families", "",
            "Damage per second of one carriage = Atk x EquipValues[0] / CD (the captain's gun: its power, 10 + 2 per",
            "skill-tree node, at CD %.1f s). Lasting shots (107, 108, 110) hit one monster every DamageInterval for" % EQUIPS[100][3],
            "Duration: Atk x EquipValues[0] x (Duration / DamageInterval) / (CD + Duration). One target only: blasts,",
            "splashes, pierce and bounces multiply it against crowds.", "",
            "| family | name | unlock stage | DPS level 1 | DPS level %d | cost to level %d |" % (MAX_EQUIP_LEVEL, MAX_EQUIP_LEVEL),
            "|---|---|---|---|---|---|"]
    nodes = len(tree)
    for fid, e in EQUIPS.items():
        if fid == 100:  # noqa: the captain's gun has no levels
            out.append("| 100 | %s | 1 | %.1f | %.1f (all %d nodes) | - |" % (e[0], 10 * e[10][0] / e[3], (10 + 2 * nodes) * e[10][0] / e[3], nodes))
            continue
        _, cd1, a1, _ = level_stats(fid, 1)
        _, cdn, an, _ = level_stats(fid, MAX_EQUIP_LEVEL)
        total = sum(level_stats(fid, lv)[0] for lv in range(2, MAX_EQUIP_LEVEL + 1))
        out.append("| %d | %s | %d | %.1f | %.1f | %d |" % (fid, e[0], e[2], dps(fid, a1, cd1), dps(fid, an, cdn), total))
    tree_cost = sum(r[5] for r in tree)
    out += ["", "## Captain skill tree", "",
            "%d nodes, %d gold in all. The captain form's template draws them: a child \"skill_tree_node_<id>\" of" % (nodes, tree_cost),
            "\"skills_nodes\" per node (rows 150 units apart, row 1 at the top) and a child \"line_<parent>-<id>\" of \"lines\"",
            "per link.", "",
            "| node | skill | row | column | parent | cost |", "|---|---|---|---|---|---|"]
    for nid, skill, row, col, parents, cost in tree:
        out.append("| %d | %d | %d | %d | %s | %d |" % (nid, skill, row, col, parents[0] or "-", cost))
    out += reasons_section()
    out += rhythm_section()
    out += ["",
            "## Art and skeleton names", "",
            "| cell | sprite or skeleton | atlas |", "|---|---|---|",
            "| Buff Icon | buff_<buff id> | BattleSelectBuffIcon |",
            "| Monster Icon | monster_<monster id> | MonstersIcon |",
            "| Monster card background (fixed by the code) | normal_bg, elite_bg, boss_bg | UIMonsterInfoForm |",
            "| Equip Icon | equip_<equipment id> | ArmyCardIcon |",
            "| Equip LockImg | equip_lock_<equipment id> | ArmyLockIcon |",
            "| CaptainSkill Icon / LockIcon | skill_<skill id> / skill_lock_<skill id> | CaptainSkillsIcon |",
            "| Stage StageIcon | stage_<stage id> | UIBattlePrepareForm |",
            "| Stage BattleMap | BattleBg_1 .. BattleBg_10 (stages 2n-1 and 2n use BattleBg_n) | background templates |",
            "| Equip ShowSkeletonName | weapon_show_<equipment id> | skeleton |",
            "| Equip BattleSkeletonName, Unit SkeletonName | weapon_<equipment id> | skeleton |",
            "| Monster skeleton (in the monster's entity template) | monster_<monster id> | skeleton |",
            "| RewardItem Icon, Unit SpriteName (read by nothing) | reward_<id>, unit_<id> | none |", ""]
    with open(os.path.join(ROOT, "balance.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    write_equip()
    write_equip_level()
    write_buff()
    tree = write_captain()
    write_hero_level()
    by_id = write_monster()
    sheet = write_stages(by_id)
    write_units()
    write_guide()
    write_reward()
    write_balance(sheet, tree)


if __name__ == "__main__":
    main()
