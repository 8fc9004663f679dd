#pragma once
// The ice grenade's shard: a straight shot thrown from a frost field's closing blast that passes
// through the family's count of monsters and, with the family's buff, freezes each it strikes.
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet109_1 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet109_1"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;
};

}  // namespace Ombrel
