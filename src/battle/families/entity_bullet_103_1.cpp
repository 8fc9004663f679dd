/*
 * Sounds the hit, lays the same ice damage as the bolt through EntityBullet103::LayIceDamage if
 * the buff is there, and leaves the strike itself to the base class.
 */
#include "battle/families/entity_bullet_103_1.h"

#include "battle/families/entity_bullet_103.h"
#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/weapons/equip_attribute_103.h"

namespace Ombrel {

bool EntityBullet103_1::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_IceChip);
  const BallisticContext* context = Context();
  const auto* ice = Kit::FamilyAttributes<EquipAttribute103>(levelControl);
  if (context && ice && hitMonster && ice->IcePieceCauseIceDamage)
    EntityBullet103::LayIceDamage(hitMonster, context->DamageContext, *ice);
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
