#pragma once
// The enumerations that a fight's records carry. The stat kinds (EnumEffectType) and how an
// effect combines (EnumEffectCalculateType) are shared with the captain skills' data.
#include "data/stores/combat/effect_types.h"

namespace Ombrel {

// Marks on a damage context. HitTrigger: damage that a hit has itself set off, which must not
// set off hit statuses again.
// How a hit reached its target, for the battle's figures: a shot's own strike, a blast, a trap's
// hit, a shock's, or a status's tick.
enum class DamagePath { Direct = 0, Blast = 1, Trap = 2, Shock = 3, StatusTick = 4 };

enum class DamageTag { BySkill = 0, ByDrug = 1, ByBleed = 2, HitTrigger = 3, BanSplit = 4 };

// Critical is what a damage context records for a critical hit; the others choose a status's
// visual.
enum class EnumPreferenceEffect {
  None = 0,
  Critical = 1,
  Freeze = 2,
  Stun = 3,
  Burn = 4,
  Palsy = 5
};

enum class BulletFlyType { None = 0, Normal = 1, Cycle = 2, TargetHide = 3 };

enum class EnumEquipAtkTargetType { NearestEnemy = 1, RandomEnemy = 2, Self = 3, LockOnEnemy = 4 };

// Names of a damage context's numbers.
enum class DamageContextProperty {
  sourceAtk = 0,
  damageRate = 1,
  damageIncrease = 2,
  criticalChance = 3,
  criticalDamage = 4,
  targetDef = 5,
  targetDamageReduce = 6,
};

}  // namespace Ombrel
