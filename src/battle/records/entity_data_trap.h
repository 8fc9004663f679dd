#pragma once
// A trap's spawn record: which trap, the damage it deals within Radius every DamageInterval for
// DurationTime seconds, the visual scale, and what runs per monster hit and when it ends.
#include "battle/records/entity_data_with_level_control.h"
#include "battle/records/enum_entity.h"

namespace Ombrel {

class EntityDataTrap : public EntityDataWithLevelControl {
 public:
  EnumEntity TrapEntityId = EnumEntity::None;
  DamageContextPtr DamageContext;
  float Radius = 0;  // world units
  float RadiusPercent = 1;
  float DamageInterval = 0;  // seconds
  float DurationTime = 0;    // seconds
  AreaHitTrigger HitTrigger;
  AreaHideTrigger HideTrigger;
  SkeletonController TrapSkeletonController;

  // RadiusPercent 1, no hide trigger and no skeleton controller until set.
  static EntityDataTrap* Create(Ombrel::LevelControl* levelControl, EnumEntity trapEntityId,
                                Vector3 position, float radius, DamageContextPtr damageContext,
                                float duration, float damageInterval, AreaHitTrigger hitTrigger);
  void SetRadiusPercent(float radiusPercent) { RadiusPercent = radiusPercent; }
  void SetHideTrigger(AreaHideTrigger hideTrigger);
  void SetTrapSkeletonController(SkeletonController controller);
  void Clear() override;
};

}  // namespace Ombrel
