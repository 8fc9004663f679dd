#pragma once
// The howitzer's small fire shot: a straight shot that strikes one monster, never the one it
// was thrown from.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet101_1 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet101_1"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;
};

}  // namespace Ombrel
