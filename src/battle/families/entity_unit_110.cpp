/*
 * Sets duration, speed and damage rate on the attack's context before opening it as a lasting
 * shot.
 */
#include "battle/families/entity_unit_110.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_110.h"

namespace Ombrel {

void EntityUnit110::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  const auto* drone = Kit::FamilyAttributes<EquipAttribute110>(levelControl);
  if (!context || !levelControl || !drone) return;
  // The rate stretches the flight but not the hover: 2 s hanging, 5 s base and a rate of 1.2 give
  // 2 + 6 = 8 s.
  context->Duration = drone->HangingDuration + context->Duration * drone->BulletDurationRate;
  context->BulletSpeed *= drone->BulletSpeedRate;
  context->DamageContext->SetDamageRate(BIorF(drone->BulletDamageRate()));
  OpenLastingShot(context, startPos, targetPos, EnumSound::Sound_Fire_BladeDrone);
}

}  // namespace Ombrel
