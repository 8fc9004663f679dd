/*
 * Clears the shared base fields and creates the two record kinds that add no data.
 */
#include "battle/records/entity_data_with_level_control.h"

namespace Ombrel {

void EntityDataWithLevelControl::Clear() {
  EntityData::Clear();
  // Only the pointer is dropped; the controller itself is not deleted.
  LevelControl = nullptr;
}

EntityDataBase* EntityDataBase::Create(Vector3 position, Ombrel::LevelControl* levelControl) {
  return Acquire<EntityDataBase>(levelControl, position);
}

EntityDataHero* EntityDataHero::Create(Vector3 position, Ombrel::LevelControl* levelControl) {
  return Acquire<EntityDataHero>(levelControl, position);
}

}  // namespace Ombrel
