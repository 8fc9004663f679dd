/*
 * Stretches a second beam from the main beam's current end to its own locked monster, and sets
 * monsters on fire where it hits. OnShow empties the link to the main beam, so SetSourceBullet has
 * to follow it before an update; an update that finds a target but no main beam hides this one.
 */
#include "battle/families/entity_bullet_108_1.h"

#include "battle/families/entity_bullet_108.h"
#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/weapons/equip_attribute_108.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityBullet108_1::OnShow(void* userData) {
  sourceBullet = {};
  LaserGunBeam::OnShow(userData);
}

void EntityBullet108_1::UpdateBulletPosAndRot(float elapseSeconds) {
  EntityMonsterLogicBase* target = LockTarget();
  if (!target) {
    EndWithoutTarget();
    return;
  }
  // Without its main beam (gone, or its object shown again as another) it has nothing to follow.
  EntityBullet108* source = sourceBullet.Get();
  if (!source) {
    Hide();
    return;
  }
  transform().SetLocalPosition(source->GetEndPointPos());
  bool resting = false;
  AimAndStretch(FocusPoint(target->HitPointPosition(), elapseSeconds, resting));
}

bool EntityBullet108_1::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  if (const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl))
    LayBurn(hitMonster, *laser);
  return false;
}

}  // namespace Ombrel
