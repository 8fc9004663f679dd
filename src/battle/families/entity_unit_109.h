#pragma once
// The ice grenade's carriage: each attack lobs one grenade at the aim point; its cooldown and
// animation follow the family's cooldown rate.
#include "battle/kit/family_cooldown_unit.h"
#include "battle/weapons/equip_attribute_109.h"

namespace Ombrel {

class EntityUnit109 : public Kit::FamilyCooldownUnit<EquipAttribute109> {
 public:
  std::string_view TypeName() const override { return "EntityUnit109"; }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
