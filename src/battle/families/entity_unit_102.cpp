/*
 * Sets entity, speed and damage rate on the attack's own context and launches it as one barrel;
 * without the family's attributes it goes out as it came.
 */
#include "battle/families/entity_unit_102.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_102.h"

namespace Ombrel {

void EntityUnit102::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  if (!context || !levelControl) return;
  if (const auto* barrel = Kit::FamilyAttributes<EquipAttribute102>(levelControl)) {
    if (barrel->UpgradeBullet)
      context->BallisticEntityId = static_cast<int>(EnumEntity::Bullet_102_1);
    // Tested second so that the plus upgrade wins when both flags are set; the order of the two
    // tests matters.
    if (barrel->UpgradeBulletPlus)
      context->BallisticEntityId = static_cast<int>(EnumEntity::Bullet_102_2);
    context->BulletSpeed *= barrel->BulletMoveSpeedRate;
    context->DamageContext->SetDamageRate(BIorF(barrel->BulletDamageRate()));
  }
  Kit::PlaySound(EnumSound::Sound_Fire_OilBarrel);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, nullptr);
}

}  // namespace Ombrel
