/*
 * Writes the ricochet count and damage rate into the attack's own context, then launches it as one
 * bolt. Both must be set before the launch; without the family's attributes the attack ends with
 * neither bolt nor sound.
 */
#include "battle/families/entity_unit_104.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_104.h"

namespace Ombrel {

void EntityUnit104::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  const auto* electric = Kit::FamilyAttributes<EquipAttribute104>(levelControl);
  if (!context || !levelControl || !electric) return;
  context->SetRicochetInfo(false, -1, electric->RicochetCount);
  context->DamageContext->SetDamageRate(BIorF(electric->BulletDamageRate()));
  Kit::PlaySound(EnumSound::Sound_Fire_ElecGun);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, nullptr);
}

}  // namespace Ombrel
