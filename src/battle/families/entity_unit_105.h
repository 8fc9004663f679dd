#pragma once
// The rocket launcher's carriage: each attack fires one rocket at the aim point, its damage rate
// set at firing; it keeps the base unit's cooldown and animation.
#include "battle/level/entity_unit_logic_base.h"

namespace Ombrel {

class EntityUnit105 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit105"; }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
