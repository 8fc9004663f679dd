/*
 * At the strike this turns the bolt's own direction by each angle of the table and sends an
 * ordinary bolt out along each result. The base class then finishes the strike.
 */
#include "battle/families/entity_bullet_103_2.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_103.h"

namespace Ombrel {

namespace {
const Kit::AngleTable& SplitTable() {
  static const Kit::AngleTable table("ice gun bigger bolt split", {45, 135, 215, 305});
  return table;
}
}  // namespace

std::vector<float> EntityBullet103_2::SplitAngles(int splitCount) {
  return SplitTable().Take(splitCount);
}

bool EntityBullet103_2::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_IceGun);
  const BallisticContext* context = Context();
  const EntityDataBallisticObject* record = Record();
  const auto* ice = Kit::FamilyAttributes<EquipAttribute103>(levelControl);
  if (context && record && ice && hitMonster) {
    const eng::Vec2 p = hitMonster->HitPointPosition();
    const eng::Vec2 dir = Kit::Direction(record->StartPos, record->TargetPos);
    for (float a : SplitAngles(ice->BiggerBulletSplitCount)) {
      // A split bolt starts with the full BulletHitCount, so it pierces like a freshly fired one
      // and can burst ice pieces at its first strike.
      auto bolt = Kit::CopyShot(*context, EnumEntity::Bullet_103, ice->BulletHitCount,
                                ice->BulletDamageRate(), hitMonster->Id());
      // Only this copy is sped up: a shot speed of 10 and a rate of 1.5 give 15.
      bolt->BulletSpeed *= ice->BulletMoveSpeedRate;
      levelControl->CreateUnitBallistic(bolt, p, p + Kit::Rotate(dir, a), nullptr);
    }
  }
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
