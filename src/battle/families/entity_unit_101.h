#pragma once
// The howitzer carriage: each attack fires one shell at the aim point, or, once upgraded, a
// plain shot that pierces several monsters. It keeps the base unit's cooldown and animation.
#include "battle/level/entity_unit_logic_base.h"

namespace Ombrel {

class EntityUnit101 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit101"; }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
