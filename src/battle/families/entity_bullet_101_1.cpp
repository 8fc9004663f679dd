/*
 * Adds the hit's sound to the base class's strike and returns its result unchanged.
 */
#include "battle/families/entity_bullet_101_1.h"

#include "battle/kit/weapon_kit.h"

namespace Ombrel {

bool EntityBullet101_1::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_Spark);
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
