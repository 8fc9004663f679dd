/*
 * Sounds the strike, then lays the blast and throws the sub-bullets before handing over to the
 * base class, whose result is returned. These extras need the shot's context, the family's
 * attributes and a struck monster together; without one of them the plain strike still runs. The
 * table of turns is built once and shared.
 */
#include "battle/families/entity_bullet_100.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/weapons/equip_attribute_100.h"
#include "engine/core/transform.h"

namespace Ombrel {

namespace {
const Kit::AngleTable& SubBulletTable() {
  static const Kit::AngleTable table("assault rifle sub-bullets", {-5, 5, -15, 15});
  return table;
}
}  // namespace

std::vector<float> EntityBullet100::SubBulletAngles(int subBulletCount) {
  return SubBulletTable().Take(subBulletCount);
}

bool EntityBullet100::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_AssaultRifle);
  const BallisticContext* context = Context();
  const auto* rifle = Kit::FamilyAttributes<EquipAttribute100>(levelControl);
  if (context && rifle && hitMonster) {
    if (rifle->HitBoom)
      Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_100, transform().position(),
                            rifle->vBoomArea, context->DamageContext, rifle->BoomDamageRate());
    const eng::Vec2 p = hitMonster->HitPointPosition();
    for (eng::Vec2 target : Kit::ReflectedFanTargets(p, SubBulletAngles(rifle->SubBulletCount))) {
      // Each sub-bullet gets its own copy of the shot, good for one strike, and carries the struck
      // monster's id as the one to pass over.
      auto sub = Kit::CopyShot(*context, EnumEntity::Bullet_100_1, 1, rifle->SubBulletDamageRate(),
                               hitMonster->Id());
      levelControl->CreateUnitBallistic(sub, p, target, nullptr);
    }
  }
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
