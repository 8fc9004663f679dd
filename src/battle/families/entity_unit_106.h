#pragma once
// The electric grenade carriage: each attack lobs one grenade to the aim point. It keeps the base
// unit's cooldown, animation and damage rate; the grenade's hits take their own rates.
#include "battle/level/entity_unit_logic_base.h"

namespace Ombrel {

class EntityUnit106 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit106"; }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
