#pragma once
// The electric gun's carriage: each attack fires one electric bolt that may ricochet
// RicochetCount times.
#include "battle/level/entity_unit_logic_base.h"

namespace Ombrel {

class EntityUnit104 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit104"; }

  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
