/*
 * Builds the record of a monster's shot from a start and a target point, and lets go of the shot
 * data on Clear.
 */
#include "battle/records/entity_data_monster_ballistic_object.h"

#include <utility>

namespace Ombrel {

EntityDataMonsterBallisticObject* EntityDataMonsterBallisticObject::Create(
    Ombrel::LevelControl* levelControl, MonsterBallisticDataPtr ballisticData, eng::Vec2 startPos,
    eng::Vec2 targetPos) {
  // The start point becomes the record's own position, so only the target needs a field here.
  auto* record =
      Acquire<EntityDataMonsterBallisticObject>(levelControl, {startPos.x, startPos.y, 0});
  record->BallisticData = std::move(ballisticData);
  record->TargetPos = targetPos;
  return record;
}

void EntityDataMonsterBallisticObject::Clear() {
  EntityDataWithLevelControl::Clear();
  BallisticData.reset();
}

}  // namespace Ombrel
