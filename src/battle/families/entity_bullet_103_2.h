#pragma once
// The bigger ice bolt: a straight shot that strikes one monster and splits there into ordinary ice
// bolts leaving it diagonally to its own path (45, 135, 215, 305 degrees).
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet103_2 : public EntityPublicBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet103_2"; }

  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The split bolts' turns from the bigger bolt's direction.
  static std::vector<float> SplitAngles(int splitCount);
};

}  // namespace Ombrel
