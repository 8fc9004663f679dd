#pragma once
// The howitzer's shell: a straight shot that explodes at the first monster it strikes. The blast
// hits every monster around (the struck one too) and pushes them away from its centre; with the
// family's buffs it also sets them burning (a burn that may blast again at the monster's death)
// and throws small fire shots from the struck monster towards and past the battle centre.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EntityBullet101 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet101"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The blast's step for each monster it damaged: the push and the burn.
  static void BoomTrigger(eng::Vec2 boomCenterPos, LevelControl* levelControl,
                          EntityMonsterLogicBase* hitMonster,
                          const DamageContextPtr& damageContext);
  // The burn's tick: its damage plus the family's share of maximum health, read at each tick.
  static void FireIntervalTrigger(LevelControl* levelControl,
                                  EntityMonsterLogicBase* triggerMonster,
                                  const DamageContextPtr& damageContext);
  // A burning monster's death: a blast at its hit point, without push or burn.
  static void BurnKilledTrigger(LevelControl* levelControl, EntityMonsterLogicBase* triggerMonster,
                                const DamageContextPtr& damageContext);

  // The fire shots' turns about the centre, in the order they are thrown.
  static std::vector<float> SmallFireAngles(int smallFireCount);
};

}  // namespace Ombrel
