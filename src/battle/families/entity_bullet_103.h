#pragma once
// The ice bolt: a straight shot that pierces BulletHitCount monsters, pushes each along its path,
// may freeze it and, with the family's buffs, lays a lasting ice damage and bursts ice pieces
// from the first monster it strikes towards and past the battle centre.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

class EquipAttribute103;

class EntityBullet103 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet103"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The ice pieces' turns about the centre, in the order they burst.
  static std::vector<float> IcePieceAngles(int icePieceCount);
  // Lays IceDamage103 on a monster: its ticks deal a copy of shotDamage at the family's ice rate.
  static void LayIceDamage(EntityMonsterLogicBase* monster, const DamageContextPtr& shotDamage,
                           const EquipAttribute103& ice);
  // An ice damage tick: the monster takes the tick's damage.
  static void IceDamageTrigger(LevelControl* levelControl, EntityMonsterLogicBase* triggerMonster,
                               const DamageContextPtr& damageContext);
};

}  // namespace Ombrel
