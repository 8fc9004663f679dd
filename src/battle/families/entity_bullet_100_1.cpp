/*
 * Sounds the strike, lays the optional small blast, then lets the base class finish and give the
 * result.
 */
#include "battle/families/entity_bullet_100_1.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/weapons/equip_attribute_100.h"
#include "engine/core/transform.h"

namespace Ombrel {

bool EntityBullet100_1::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_AssaultRifle);
  const BallisticContext* context = Context();
  const auto* rifle = Kit::FamilyAttributes<EquipAttribute100>(levelControl);
  // The blast is centred on the sub-bullet itself, so hitMonster plays no part in this test and
  // only the base class's step receives it.
  if (context && rifle && rifle->SubBulletHitBoom)
    Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_100, transform().position(),
                          rifle->vSubBoomArea, context->DamageContext, rifle->SubBoomDamageRate());
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
