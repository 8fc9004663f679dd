#pragma once
// The assault rifle's sub-bullet: a straight shot that strikes one monster (never the one it was
// thrown from) and, with the family's buff, lays a small blast there.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet100_1 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet100_1"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;
};

}  // namespace Ombrel
