/*
 * Drives a beam that follows a locked monster, deals a different rate to that monster than to
 * others, and keeps at most one refracted beam linked to it. Each update finds the target, moves
 * the beam to the muzzle, lets the focus point advance and then decides from its resting flag
 * whether the refracted beam is hidden, requested or left alone. BulletHit deals the damage and
 * passes surviving monsters to HitTrigger, while a locked monster released by the hit goes
 * straight to TargetBlasts. Links between the two beams are handles, so either side can find the
 * other gone.
 */
#include "battle/families/entity_bullet_108.h"

#include <vector>

#include "battle/families/entity_bullet_106.h"
#include "battle/families/entity_bullet_108_1.h"
#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_108.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityBullet108::OnShow(void* userData) {
  childBullet = {};
  LaserGunBeam::OnShow(userData);
  if (!Record() || hidden()) return;
  // The first aim goes straight to the hit point, without the focus step, so the beam is already
  // stretched before its first update.
  if (EntityMonsterLogicBase* target = LockTarget()) AimAndStretch(target->HitPointPosition());
}

void EntityBullet108::OnHide(bool isShutdown, void* userData) {
  LaserGunBeam::OnHide(isShutdown, userData);
  // The refracted beam starts from this beam's end, so it is taken down together with it.
  HideChild();
}

void EntityBullet108::HideChild() {
  if (EntityBullet108_1* child = childBullet.Get()) child->Hide();
  childBullet = {};
}

void EntityBullet108::UpdateBulletPosAndRot(float elapseSeconds) {
  EntityMonsterLogicBase* target = LockTarget();
  if (!target) {
    EndWithoutTarget();
    return;
  }
  if (EntityUnitLogicBase* unit = SourceUnit())
    transform().SetLocalPosition(unit->GetBulletStartPos());
  bool resting = false;
  const eng::Vec2 p = FocusPoint(target->HitPointPosition(), elapseSeconds, resting);
  const eng::Vec2 end = GetEndPointPos();
  // A refracted beam that already stands is left as it is. Until a requested one shows, the handle
  // stays empty and further updates may request more; RefractShowCallback hides the surplus.
  if (!resting)
    HideChild();
  else if (!childBullet.Get())
    Refract(target, end);
  AimAndStretch(p);
}

void EntityBullet108::Refract(const EntityMonsterLogicBase* target, eng::Vec2 from) {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl);
  if (!laser || !laser->Refract) return;
  // Leaving out the locked monster keeps the refracted beam from ending where it starts. If no
  // other monster is found nothing is created, and the next resting update tries again.
  const std::vector<int> ignore{target->Id()};
  EntityMonsterLogicBase* second = levelControl->FindRandomMonster(&ignore);
  if (!second) return;
  // The entity id and target are changed on a copy, because writing them to the beam's own record
  // would move its lock to the second monster.
  auto refracted = std::make_shared<BallisticContext>(*Context());
  refracted->BallisticEntityId = static_cast<int>(EnumEntity::Bullet_108_1);
  refracted->TargetMonsterEntityId = second->Id();
  levelControl->CreateUnitBallistic(refracted, from, second->HitPointPosition(),
                                    RefractShowCallback());
}

std::function<void(EntityLogicEx*)> EntityBullet108::RefractShowCallback() {
  // A handle, not this: the beam may be hidden, and its object shown again as the carriage's
  // next beam, before the refracted one shows.
  return [source = ShownHandle(this)](EntityLogicEx* shown) {
    auto* refracted = dynamic_cast<EntityBullet108_1*>(shown);
    if (!refracted) return;
    EntityBullet108* main = source.Get();
    if (!main || main->childBullet.Get()) {
      refracted->Hide();
      return;
    }
    refracted->SetSourceBullet(main);
    main->childBullet = ShownHandle(refracted);
  };
}

void EntityBullet108::BulletHit(EntityMonsterLogicBase* hitMonster) {
  BallisticContext* context = Context();
  if (!context || !hitMonster || IsIgnored(*context, hitMonster->Id())) return;
  dicHitMonsters[hitMonster->Id()] = context->DamageInterval;
  if (!hitMonster->Available()) return;
  const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl);
  // The id and hit point are taken before the damage, as a kill may release the monster and its
  // object can no longer be relied on for either.
  const int monsterId = hitMonster->Id();
  const bool onTarget = monsterId == context->TargetMonsterEntityId;
  const eng::Vec2 p = hitMonster->HitPointPosition();
  auto damage = std::make_shared<DamageContext>(*context->DamageContext);
  // The two rates multiply: 2 and 1.5 give the locked monster 3. The rate is set on a copy, so it
  // does not carry over to the next monster hit.
  if (laser && onTarget)
    damage->SetDamageRate(BIorF(laser->BulletDamageRate() * laser->MainTargetDamageRate()));
  if (!DealDamage(hitMonster, damage)) return;
  // The id is compared again because an available object may by now stand for another monster,
  // which must not receive this hit's effects.
  if (hitMonster->Available() && hitMonster->Id() == monsterId)
    HitTrigger(hitMonster);
  else if (onTarget && laser)
    TargetBlasts(p, *laser);  // killed and released: its blasts still go off where it stood
}

bool EntityBullet108::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  const BallisticContext* context = Context();
  const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl);
  if (!context || !laser || !hitMonster) return false;
  if (hitMonster->Id() == context->TargetMonsterEntityId) {
    TargetBlasts(hitMonster->HitPointPosition(), *laser);
    if (laser->MainTargetDamageIncrease) {
      Kit::StatusSpec mark;
      mark.tag = BuffTag::DamageIncrease10806;
      mark.duration = 0.5f;
      // The increase is written as a negative reduction: a rate of 0.3 adds -0.3 to DamageReduce.
      mark.effects = {EffectValueInfo(EnumEffectType::DamageReduce,
                                      BIorF(-laser->MainTargetDamageIncreaseRate),
                                      EnumEffectCalculateType::Add)};
      hitMonster->AddBuff(Kit::MakeStatus(mark));
    }
  }
  LayBurn(hitMonster, *laser);
  return false;
}

// Takes a point instead of a monster so that it also works after the target has been released. The
// two blasts are independent, and both can go off on one hit.
void EntityBullet108::TargetBlasts(eng::Vec2 p, const EquipAttribute108& laser) {
  const BallisticContext* context = Context();
  if (!context) return;
  if (laser.Boom)
    Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_108, p, laser.vBoomArea,
                          context->DamageContext, laser.BoomDamageRate());
  // The electric grenade's numbers stand in every battle, with or without its carriage.
  if (laser.ElectricBoom)
    EntityBullet106::CreateElectricBoom(levelControl, p, levelControl->GetEquipDamageContext(106));
}

}  // namespace Ombrel
