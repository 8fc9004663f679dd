/*
 * Fills a pooled blast record with its damage data and hit callback, then drops those references
 * again in Clear.
 */
#include "battle/records/entity_data_boom.h"

#include <utility>

namespace Ombrel {

EntityDataBoom* EntityDataBoom::Create(Ombrel::LevelControl* levelControl, EnumEntity boomEntityId,
                                       Vector3 position, float radius,
                                       DamageContextPtr damageContext, AreaHitTrigger hitTrigger) {
  auto* record = Acquire<EntityDataBoom>(levelControl, position);
  record->BoomEntityId = boomEntityId;
  record->DamageContext = std::move(damageContext);
  record->Radius = radius;
  // Clear leaves RadiusPercent alone, so a reused record may still hold an earlier scale; a
  // different scale has to be set after Create.
  record->RadiusPercent = 1;
  record->HitTrigger = std::move(hitTrigger);
  record->BoomSkeletonController = nullptr;
  return record;
}

void EntityDataBoom::SetBoomSkeletonController(SkeletonController controller) {
  BoomSkeletonController = std::move(controller);
}

void EntityDataBoom::Clear() {
  EntityDataWithLevelControl::Clear();
  // Radius and BoomEntityId may stay stale here because Create overwrites both.
  DamageContext.reset();
  HitTrigger = nullptr;
  BoomSkeletonController = nullptr;
}

}  // namespace Ombrel
