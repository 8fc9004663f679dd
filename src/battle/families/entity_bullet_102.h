#pragma once
// The oil barrel: a straight shot that no monster stops. It hits each monster it touches, and
// again every BulletDamageInterval of battle time while the contact lasts; each hit slows the
// monster and pushes it along the barrel's path, and with the family's buffs marks it to take
// more damage, may stun it and sets it burning.
#include <map>

#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EntityBullet102 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet102"; }

  void OnShow(void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerStay2D(eng::Collider2D& other) override { OnContactStay(other); }
  void OnContactBegin(eng::Collider2D& other) override;
  void OnContactStay(eng::Collider2D& other);
  // Lays the hit's statuses and push; never hides the barrel.
  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  static void FireIntervalTrigger(LevelControl* levelControl,
                                  EntityMonsterLogicBase* triggerMonster,
                                  const DamageContextPtr& damageContext);

  // Monster entity id -> seconds of battle time before the barrel may hit it again.
  std::map<int, float> DicHitMonsters;
};

}  // namespace Ombrel
