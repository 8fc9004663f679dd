/*
 * Ties a pooled record to one monster's stats object, which can be swapped after Create and is let
 * go on Clear.
 */
#include "battle/records/entity_data_monster.h"

#include <utility>

namespace Ombrel {

EntityDataMonster* EntityDataMonster::Create(BattlingMonsterPtr battlingMonster, Vector3 position,
                                             Ombrel::LevelControl* levelControl,
                                             ShowCallback onShowSuccess) {
  auto* record = Acquire<EntityDataMonster>(levelControl, position);
  record->BattlingMonster = std::move(battlingMonster);
  record->OnShowSuccess = std::move(onShowSuccess);
  return record;
}

// Only the stats pointer changes; the position, controller and callback stay as they were.
void EntityDataMonster::SetBattlingMonster(BattlingMonsterPtr battlingMonster) {
  BattlingMonster = std::move(battlingMonster);
}

void EntityDataMonster::Clear() {
  EntityDataWithLevelControl::Clear();
  BattlingMonster.reset();
  OnShowSuccess = nullptr;
}

}  // namespace Ombrel
