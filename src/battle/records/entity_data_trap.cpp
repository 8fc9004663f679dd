/*
 * Fills a pooled trap record in two stages: Create sets the required data and resets the optional
 * parts, then the setters add a scale, a hide trigger or a skeleton controller. Clear releases the
 * damage data, both triggers and the controller.
 */
#include "battle/records/entity_data_trap.h"

#include <utility>

namespace Ombrel {

EntityDataTrap* EntityDataTrap::Create(Ombrel::LevelControl* levelControl, EnumEntity trapEntityId,
                                       Vector3 position, float radius,
                                       DamageContextPtr damageContext, float duration,
                                       float damageInterval, AreaHitTrigger hitTrigger) {
  auto* record = Acquire<EntityDataTrap>(levelControl, position);
  record->TrapEntityId = trapEntityId;
  record->DamageContext = std::move(damageContext);
  record->Radius = radius;
  record->RadiusPercent = 1;
  // In the parameter list duration comes before damageInterval, and both are floats in seconds, so
  // swapped arguments would compile unnoticed.
  record->DamageInterval = damageInterval;
  record->DurationTime = duration;
  record->HitTrigger = std::move(hitTrigger);
  record->HideTrigger = nullptr;
  record->TrapSkeletonController = nullptr;
  return record;
}

void EntityDataTrap::SetHideTrigger(AreaHideTrigger hideTrigger) {
  HideTrigger = std::move(hideTrigger);
}

void EntityDataTrap::SetTrapSkeletonController(SkeletonController controller) {
  TrapSkeletonController = std::move(controller);
}

void EntityDataTrap::Clear() {
  EntityDataWithLevelControl::Clear();
  DamageContext.reset();
  HitTrigger = nullptr;
  HideTrigger = nullptr;
  TrapSkeletonController = nullptr;
}

}  // namespace Ombrel
