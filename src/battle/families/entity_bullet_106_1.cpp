/*
 * Adds the paralysis to the struck monster first, then hands the hit to the base shot, whose
 * result decides what is returned; a null monster or missing attributes skip the status.
 */
#include "battle/families/entity_bullet_106_1.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/weapons/equip_attribute_106.h"

namespace Ombrel {

bool EntityBullet106_1::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (grenade && hitMonster && grenade->ParticlePalsy)
    hitMonster->AddBuff(Kit::MakeStatus(BuffTag::Palsy106, grenade->ParticlePalsyDuration));
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
