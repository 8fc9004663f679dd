#pragma once
// The ice piece: a straight shot that strikes one monster (never the one it burst from) and, with
// the family's buff, lays the lasting ice damage there.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet103_1 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet103_1"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;
};

}  // namespace Ombrel
