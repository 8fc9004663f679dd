/*
 * Sets the damage rate on the attack's context and launches it as one rocket. Missing family
 * attributes only leave the rate as it came; the rocket still flies, with its sound.
 */
#include "battle/families/entity_unit_105.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_105.h"

namespace Ombrel {

void EntityUnit105::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  if (!context || !levelControl) return;
  if (const auto* rocket = Kit::FamilyAttributes<EquipAttribute105>(levelControl))
    context->DamageContext->SetDamageRate(BIorF(rocket->BulletDamageRate()));
  Kit::PlaySound(EnumSound::Sound_Fire_RPG);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, nullptr);
}

}  // namespace Ombrel
