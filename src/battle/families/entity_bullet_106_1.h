#pragma once
// The electric grenade's particle: a straight shot thrown from the impact that damages the
// monsters it touches (as many as its hits allow) and, once picked, paralyses them.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet106_1 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet106_1"; }
  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;
};

}  // namespace Ombrel
