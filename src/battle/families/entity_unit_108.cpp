/*
 * Lengthens the attack's context, sets its damage rate and opens it as a lasting shot; without the
 * family's attributes nothing opens.
 */
#include "battle/families/entity_unit_108.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_108.h"

namespace Ombrel {

void EntityUnit108::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl);
  if (!context || !levelControl || !laser) return;
  // Each extra hit adds one damage interval: 2 s, 0.25 and four hits give 3 s.
  context->Duration += context->DamageInterval * float(laser->ExtraHitCount);
  context->DamageContext->SetDamageRate(BIorF(laser->BulletDamageRate()));
  OpenLastingShot(context, startPos, targetPos, EnumSound::Sound_Fire_LaserGun);
}

}  // namespace Ombrel
