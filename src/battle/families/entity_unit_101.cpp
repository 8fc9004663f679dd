/*
 * Adjusts the attack's own context in place and launches it as a single shot. Without the family's
 * attributes the context goes out as it came, so the carriage still fires.
 */
#include "battle/families/entity_unit_101.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_101.h"

namespace Ombrel {

void EntityUnit101::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  if (!context || !levelControl) return;
  const auto* howitzer = Kit::FamilyAttributes<EquipAttribute101>(levelControl);
  if (howitzer) {
    if (howitzer->UpgradeBullet) {
      context->LastHitNum = howitzer->BulletHitCount;
      context->BallisticEntityId = static_cast<int>(EnumEntity::Bullet_101_2);
    }
    // The two rates multiply: 1.2 and 1.5 give 1.8, whether or not the bullet is upgraded.
    context->DamageContext->SetDamageRate(
        BIorF(howitzer->BulletDamageRate() * howitzer->HitDamageRate()));
  }
  Kit::PlaySound(EnumSound::Sound_Fire_Howitzer);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, nullptr);
}

}  // namespace Ombrel
