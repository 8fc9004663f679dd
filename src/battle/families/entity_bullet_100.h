#pragma once
// The assault rifle's bullet: a straight shot that strikes one monster. With the family's buffs
// the strike also lays a blast where the bullet is and throws sub-bullets from the struck
// monster towards and past the battle centre, slightly fanned, never at that monster.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet100 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet100"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The sub-bullets' turns about the centre, in the order they are thrown.
  static std::vector<float> SubBulletAngles(int subBulletCount);
};

}  // namespace Ombrel
