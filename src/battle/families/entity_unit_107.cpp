/*
 * Rewrites the attack's context in place, with its duration, entity and damage rate, and then
 * opens it as a lasting shot with its sound. Without the family's attributes no beam opens.
 */
#include "battle/families/entity_unit_107.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_107.h"

namespace Ombrel {

// The rate stretches the extra hits as well as the base time: 3 s, an interval of 0.5, two extra
// hits and a rate of 1.5 give 1.5 x (3 + 1) = 6 s.
float EntityUnit107::BeamDuration(float duration, float damageInterval, int extraHitCount,
                                  float extraHitRate) {
  return extraHitRate * (duration + damageInterval * float(extraHitCount));
}

void EntityUnit107::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute107>(levelControl);
  if (!context || !context->DamageContext || !laser) return;
  context->Duration = BeamDuration(context->Duration, context->DamageInterval, laser->ExtraHitCount,
                                   laser->ExtraHitRate);
  // Read by nothing in the battle: kept so the damage carries what the buff asked for.
  if (laser->BanMonsterSplit) context->DamageContext->AddTag(DamageTag::BanSplit);
  if (laser->HighEnergyRay) context->BallisticEntityId = int(EnumEntity::Bullet_107_2);
  context->DamageContext->SetDamageRate(BIorF(laser->BulletDamageRate()));
  OpenLastingShot(context, startPos, targetPos, EnumSound::Sound_Fire_LaserCannon);
}

}  // namespace Ombrel
