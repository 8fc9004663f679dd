"""The battle's rhythm: clip lengths and "attack" event times of the unit and monster skeletons.

One place for both the skeleton generator (tools/artgen/battle_entities.py) and the balance sheet
(content/gameplay/generate.py). A unit fires at its attack clip's "attack" event and may start its
next attack only when the clip has completed, so a clip longer than the cooldown would slow the fire
rate: every weapon clip is 70 % of the family's level-1 cooldown, which stays under the level-20
cooldown (77.2 % of level 1), and the clip plays faster by the same factor as buffs shorten the
cooldown. A monster strikes at each "attack" event of its attack clip and walks again when the clip
completes; its cooldown (AtkSpd) counts from the clip's start, so clips are kept well under it.
"""

# Fraction of the level-1 cooldown that a weapon's attack clip lasts, and where its shot leaves.
WEAPON_CLIP_SHARE = 0.7
WEAPON_EVENT_SHARE = 0.3


def weapon_attack(cd):
    """(clip length, "attack" event time) in seconds for a family whose level-1 cooldown is cd."""
    clip = round(cd * WEAPON_CLIP_SHARE, 3)
    return clip, round(max(0.05, clip * WEAPON_EVENT_SHARE), 3)


WEAPON_IDLE = 1.6       # the weapon's idle sway, looping
CARRIAGE_MOVE = 0.5     # the carriage's rolling rock while the route runs, looping
CARRIAGE_IDLE = 2.0     # the carriage standing at the route's end, looping
DRILL_ACTION = 0.24     # the head's drill turning, looping
DRILL_IDLE = 1.0

# Monster clips by tier and kind: (attack clip, [event times]); the walk clip plays at MoveSpeed.
MONSTER_MOVE = 0.8
MONSTER_HIT_DIE = 0.6
MONSTER_ATTACK = {
    (1, False): (0.6, [0.3]),    # normal melee: AtkSpd 1.0 s
    (1, True): (0.7, [0.4]),     # normal ranged: AtkSpd 1.2 s
    (2, False): (0.8, [0.45]),   # elite melee: AtkSpd 1.3 s
    (2, True): (0.9, [0.5]),     # elite ranged: AtkSpd 1.5 s
    (3, False): (1.0, [0.55]),   # boss melee: AtkSpd 1.8 s
    (3, True): (1.1, [0.6]),     # boss ranged: AtkSpd 1.8 s
}

# Effects: a blast hides when its clip completes, a shock likewise; traps loop for their duration.
BLAST_CLIP = 0.45
SPLASH_CLIP = 0.35
SHOCK_CLIP = 0.3
TRAP_LOOP = 0.9
FROST_FIELD_CLIP = 0.6   # played once; its last pose holds while the field lasts
BULLET_LOOP = 0.4

# Horizontal speed of a ranged monster's spit, world units a second: at Range 3 to 4 the flight
# takes 0.75 to 1 s and rises about 0.7 to 1.2 units under the projectile's gravity of 9.8.
MONSTER_PROJECTILE_SPEED = 4
