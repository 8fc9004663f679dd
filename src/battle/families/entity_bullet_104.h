#pragma once
// The electric bolt: a straight shot that paralyses the monster it strikes and ricochets on to a
// random other monster anywhere on the field. With the family's buffs it lays a small blast that
// may paralyse what it catches, and turns paralysed monsters into relays that pass a shock to a
// nearby monster when they are hit.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EquipAttribute104;

class EntityBullet104 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet104"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The blast's palsy on each monster it damaged.
  static void BoomTrigger(eng::Vec2 boomCenterPos, LevelControl* levelControl,
                          EntityMonsterLogicBase* hitMonster,
                          const DamageContextPtr& damageContext);
  // A relay's shock when a hit lands on it: a random monster in ElectricShockArea takes the relay's
  // damage, tagged so that it sets off no relay itself.
  static void HitCreateElectricShock(LevelControl* levelControl, EntityMonsterLogicBase* hitMonster,
                                     const DamageContextPtr& damageContext);
  // Palsy104 for duration and, once the family makes relays, HitElectricShock10408 with a copy of
  // damage at the shock rate.
  static void LayPalsy(EntityMonsterLogicBase* monster, float duration,
                       const DamageContextPtr& damage, const EquipAttribute104& electric);
};

}  // namespace Ombrel
