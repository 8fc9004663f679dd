#pragma once
// A carriage whose cooldown and attack animation follow its family's BulletCDRate as well as its
// own CDRate: the cooldown is CDBase x the rate, the animation plays at 1 / the rate, and a rate
// that buffs took to zero or below is clamped (Kit::CooldownRate).
#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/records/battling_unit.h"

namespace Ombrel::Kit {

template <class FamilyAttributeSet>
class FamilyCooldownUnit : public EntityUnitLogicBase {
 public:
  float GetRealizeAttackDuration() const override {
    const BattlingUnit* unit = Battling();
    return unit ? unit->CDBase * CooldownRate() : 0;
  }
  float GetAttackSpeedRate() const override { return 1 / CooldownRate(); }

 protected:
  float CooldownRate() const {
    const BattlingUnit* unit = Battling();
    const auto* family = FamilyAttributes<FamilyAttributeSet>(levelControl);
    return Kit::CooldownRate(levelControl,
                             (unit ? unit->CDRate : 1) * (family ? family->BulletCDRate : 1));
  }
};

}  // namespace Ombrel::Kit
