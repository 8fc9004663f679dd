/*
 * Registers the battle's effect classes under the names by which the class registry finds them.
 */
#include "battle/effects/register_battle_effects.h"

#include "battle/effects/entity_boom.h"
#include "battle/effects/entity_death_unit.h"
#include "battle/effects/entity_map_coin.h"
#include "battle/effects/entity_number_words.h"
#include "battle/effects/entity_shock.h"
#include "battle/effects/entity_trap.h"
#include "battle/level/effect_logic_classes.h"
#include "battle/level/level_control.h"
#include "framework/core/class_registry.h"

namespace Ombrel {

// Has to run before an effect is looked up by its class name. The names are shared constants, so
// registration and lookup use the same spelling; a new effect class needs its own entry here.
void RegisterBattleEffects() {
  fw::ClassRegistry::Register<EntityNumberWords>(LevelControl::kNumberWordsLogicClass);
  fw::ClassRegistry::Register<EntityBoom>(kBoomLogicClass);
  fw::ClassRegistry::Register<EntityShock>(kShockLogicClass);
  fw::ClassRegistry::Register<EntityTrap>(kTrapLogicClass);
  fw::ClassRegistry::Register<EntityMapCoin>(kMapCoinLogicClass);
  fw::ClassRegistry::Register<EntityDeathUnit>(kDeathUnitLogicClass);
}

}  // namespace Ombrel
