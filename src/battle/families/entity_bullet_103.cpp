/*
 * A strike may burst ice pieces, then rolls for the freeze, pushes the monster and lays the ice
 * damage, and ends in the base class's step. LayIceDamage is static because the ice pieces use it
 * too, so both kinds of shot lay the same status. That status ticks through IceDamageTrigger.
 */
#include "battle/families/entity_bullet_103.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_103.h"

namespace Ombrel {

namespace {
const Kit::AngleTable& IcePieceTable() {
  static const Kit::AngleTable table("ice gun pieces", {0, -5, 5});
  return table;
}
}  // namespace

std::vector<float> EntityBullet103::IcePieceAngles(int icePieceCount) {
  return IcePieceTable().Take(icePieceCount);
}

void EntityBullet103::IceDamageTrigger(LevelControl*, EntityMonsterLogicBase* triggerMonster,
                                       const DamageContextPtr& damageContext) {
  if (triggerMonster) triggerMonster->ReceiveDamage(damageContext);
}

// The caller must pass a living pointer, as monster is used without a test. The duration, rate and
// overlay limit are read from ice when the status is laid.
void EntityBullet103::LayIceDamage(EntityMonsterLogicBase* monster,
                                   const DamageContextPtr& shotDamage,
                                   const EquipAttribute103& ice) {
  Kit::StatusSpec status;
  status.tag = BuffTag::IceDamage103;
  status.duration = ice.IceDamageDuration;
  status.overlayLimit = ice.IceDamageOverlayLimit;
  status.interval = 1;
  status.tick = &EntityBullet103::IceDamageTrigger;
  status.tickDamage = shotDamage;
  status.tickDamageRate = ice.IceDamageRate();
  monster->AddBuff(Kit::MakeStatus(status));
}

bool EntityBullet103::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_IceGun);
  const BallisticContext* context = Context();
  const auto* ice = Kit::FamilyAttributes<EquipAttribute103>(levelControl);
  if (context && ice && hitMonster) {
    // Only a bolt that has struck nothing yet bursts ice pieces.
    if (context->LastHitNum == ice->BulletHitCount && ice->IcePieceCount > 0) {
      // LastHitNum still holds its value from before this strike: with a BulletHitCount of 3, the
      // test passes at 3 and fails at 2 or 1. It therefore has to stay ahead of the base class's
      // step.
      const eng::Vec2 p = hitMonster->HitPointPosition();
      for (eng::Vec2 target : Kit::ReflectedFanTargets(p, IcePieceAngles(ice->IcePieceCount))) {
        auto piece = Kit::CopyShot(*context, EnumEntity::Bullet_103_1, 1, ice->IcePieceDamageRate(),
                                   hitMonster->Id());
        levelControl->CreateUnitBallistic(piece, p, target, nullptr);
      }
    }
    if (Kit::Chance() < ice->FreezeProbability)
      hitMonster->AddBuff(Kit::MakeStatus(BuffTag::Freeze103, ice->FreezeDuration));
    // Only the push needs the record, for the direction of flight; the freeze and the ice damage
    // do not wait on it.
    if (const EntityDataBallisticObject* record = Record())
      Kit::PushAlong(hitMonster, record->StartPos, record->TargetPos, ice->BulletRepulseForce());
    if (ice->IceDamage) LayIceDamage(hitMonster, context->DamageContext, *ice);
  }
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

}  // namespace Ombrel
