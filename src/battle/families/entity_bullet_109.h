#pragma once
// The ice grenade: a point shot that turns into a frost field where it lands. The field hurts
// and slows every monster inside at each tick and, with the family's buffs, pulls them in,
// freezes them and ends in a blast that throws a ring of ice shards. Whether it ends in a blast
// is fixed when the grenade lands; all else is read at each tick and at the end.
#include "battle/projectiles/entity_hit_point_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EntityBullet109 : public EntityHitPointBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet109"; }

  bool HitTrigger(eng::Vec2 hitPos) override;

  // A field tick's step for each monster it damaged: the pull, the slow and the freeze.
  static void TrapHitTrigger(eng::Vec2 centerPos, LevelControl* levelControl,
                             EntityMonsterLogicBase* hitMonster,
                             const DamageContextPtr& damageContext);
  // The field's end: the blast at its centre and the ring of shards.
  static void TrapHideTrigger(eng::Vec2 centerPos, LevelControl* levelControl,
                              const DamageContextPtr& damageContext);
  // The field's look: its "effect2" clip, once.
  static void TrapSkeletonController(eng::SkeletonAnimation* skeleton);
};

}  // namespace Ombrel
