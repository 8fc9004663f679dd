#pragma once
// A monster status's identity and kinds. A monster carries at most one status of each tag; the
// number in a tag's name is the level-up buff that makes its family lay it.
namespace Ombrel {

enum class BuffTag {
  None = 0,
  Stun = 1,
  Burn10107 = 2,
  Burn10210 = 3,
  Burn10811 = 4,
  Burn11009 = 5,
  SlowDown102 = 6,
  SlowDown10607 = 7,
  SlowDown10704 = 8,
  SlowDown109 = 9,
  SlowDown11010 = 10,
  DamageIncrease10204 = 11,
  DamageIncrease10705 = 12,
  DamageIncrease10806 = 13,
  DamageIncrease11012 = 14,
  Freeze103 = 15,
  Freeze10911 = 16,
  Freeze10912 = 17,
  IceDamage103 = 18,
  Palsy104 = 19,
  Palsy106 = 20,
  HitElectricShock10408 = 21,
};

// How a status acts: through its stat effects and kinds while it lasts (Forever), by a tick every
// interval (Interval) or when the monster is hit (Hit). Attack is never laid.
enum class BuffTriggerType { Forever = 1, Attack = 2, Interval = 3, Hit = 4 };

// Kinds of a status; they decide its limits (Stun, Freeze and Palsy hold a monster still) and
// visual.
enum class BuffClassification {
  Burn = 0,
  SlowDown = 1,
  Stun = 2,
  Freeze = 3,
  IceDamage = 4,
  Palsy = 5
};

enum class BuffSourceType { None = 0, Monster = 1, Skill = 2 };

}  // namespace Ombrel
