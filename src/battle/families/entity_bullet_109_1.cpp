#include "battle/families/entity_bullet_109_1.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/weapons/equip_attribute_109.h"

namespace Ombrel {

bool EntityBullet109_1::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_IceChip);
  const auto* frost = Kit::FamilyAttributes<EquipAttribute109>(levelControl);
  // A freeze of no time would never end (a status without time limit): a buff value below one
  // second truncates to that, and then the shard freezes nothing.
  if (frost && hitMonster && frost->BoomIceFreeze && frost->BoomIceFreezeDuration > 0 &&
      !hitMonster->IsDead())
    hitMonster->AddBuff(Kit::MakeStatus(BuffTag::Freeze10912, frost->BoomIceFreezeDuration));
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
