/*
 * Fills a pooled shock record and empties its callback on Clear.
 */
#include "battle/records/entity_data_shock.h"

#include <utility>

namespace Ombrel {

EntityDataShock* EntityDataShock::Create(Ombrel::LevelControl* levelControl,
                                         EnumEntity shockEntityId, Vector3 position,
                                         eng::Vec2 targetV, std::function<void()> hitTrigger) {
  auto* record = Acquire<EntityDataShock>(levelControl, position);
  record->ShockEntityId = shockEntityId;
  record->TargetV = targetV;
  record->HitTrigger = std::move(hitTrigger);
  return record;
}

void EntityDataShock::Clear() {
  EntityDataWithLevelControl::Clear();
  // Releases whatever the callback captured; ShockEntityId and TargetV are plain values that the
  // next Create overwrites.
  HitTrigger = nullptr;
}

}  // namespace Ombrel
