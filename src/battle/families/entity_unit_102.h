#pragma once
// The oil-barrel carriage: each attack rolls one barrel at the aim point; the family's own rate
// shortens its cooldown and speeds its attack animation.
#include "battle/level/entity_unit_logic_base.h"

namespace Ombrel {

class EntityUnit102 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit102"; }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
  float GetRealizeAttackDuration() const override;
  float GetAttackSpeedRate() const override;

 private:
  // CDRate x BulletCDRate, held above zero.
  float CooldownRate() const;
};

}  // namespace Ombrel
