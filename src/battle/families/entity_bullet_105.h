#pragma once
// The rocket: a point shot that explodes where it lands. A small core hit strikes hard at the
// very point (no visual), a wide blast hits everything around and pushes it away; with the
// family's buffs small blasts scatter over the blast's area and a damage field lingers there.
#include "battle/projectiles/entity_hit_point_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EntityBullet105 : public EntityHitPointBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet105"; }

  bool HitTrigger(eng::Vec2 hitPos) override;

  // The main blast's step for each monster it damaged: a push away from its centre (none for a
  // monster standing on the centre).
  static void BoomTrigger(eng::Vec2 boomCenterPos, LevelControl* levelControl,
                          EntityMonsterLogicBase* hitMonster,
                          const DamageContextPtr& damageContext);
  // The damage field's look: its "attack" clip, looping.
  static void TrapSkeletonController(eng::SkeletonAnimation* skeleton);
};

}  // namespace Ombrel
