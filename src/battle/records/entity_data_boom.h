#pragma once
// A blast's spawn record: which blast, the damage it deals within Radius, the visual scale
// (RadiusPercent) and what runs for each monster it hits.
#include "battle/records/entity_data_with_level_control.h"
#include "battle/records/enum_entity.h"

namespace Ombrel {

class EntityDataBoom : public EntityDataWithLevelControl {
 public:
  EnumEntity BoomEntityId = EnumEntity::None;
  DamageContextPtr DamageContext;
  float Radius = 0;  // world units
  float RadiusPercent = 1;
  AreaHitTrigger HitTrigger;
  SkeletonController BoomSkeletonController;

  // RadiusPercent 1 and no skeleton controller until set.
  static EntityDataBoom* Create(Ombrel::LevelControl* levelControl, EnumEntity boomEntityId,
                                Vector3 position, float radius, DamageContextPtr damageContext,
                                AreaHitTrigger hitTrigger);
  void SetRadiusPercent(float radiusPercent) { RadiusPercent = radiusPercent; }
  void SetBoomSkeletonController(SkeletonController controller);
  void Clear() override;
};

}  // namespace Ombrel
