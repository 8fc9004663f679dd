#pragma once
// The ice gun's carriage: each attack fires a fan of one to three ice bolts (0, +10, -10
// degrees), or bigger bolts once the family has them; its cooldown and animation follow the
// family's cooldown rate.
#include "battle/kit/family_cooldown_unit.h"
#include "battle/weapons/equip_attribute_103.h"

namespace Ombrel {

class EntityUnit103 : public Kit::FamilyCooldownUnit<EquipAttribute103> {
 public:
  std::string_view TypeName() const override { return "EntityUnit103"; }

  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;

  // The fan's turns: 0, then +10 with one extra direction, -10 with two or more.
  static std::vector<float> FanAngles(int bulletAreaCount);
};

}  // namespace Ombrel
