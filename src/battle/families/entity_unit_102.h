#pragma once
// The oil-barrel carriage: each attack rolls one barrel at the aim point; the family's own rate
// shortens its cooldown and speeds its attack animation.
#include "battle/kit/family_cooldown_unit.h"
#include "battle/weapons/equip_attribute_102.h"

namespace Ombrel {

class EntityUnit102 : public Kit::FamilyCooldownUnit<EquipAttribute102> {
 public:
  std::string_view TypeName() const override { return "EntityUnit102"; }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
