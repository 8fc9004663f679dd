/*
 * Flies a lasting shot after its locked monster, lays the family's statuses on what it hits and
 * throws further shots on a countdown. Showing it resets the knife state and sets scale and skin;
 * later calls look the family attributes up afresh instead of keeping them. Each position update
 * goes in a fixed order: throw, lock, hover check, move. The id of the locked monster lives in the
 * ballistic context, which the throw, the lock and the hit share.
 */
#include "battle/families/entity_bullet_110.h"

#include <cmath>

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_110.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Ombrel {

namespace {
void SetSkin(eng::SkeletonAnimation* skeleton, const char* skin) {
  if (skeleton && skeleton->skeleton()) skeleton->skeleton()->SetSkin(skin);
}
}  // namespace

void EntityBullet110::OnInit(void* userData) {
  EntityContinuedBallisticLogicBase::OnInit(userData);
  eng::GameObject* sub = gameObject().Find(kSubBullet);
  subBullet = sub ? &sub->transform() : nullptr;
}

void EntityBullet110::OnShow(void* userData) {
  EntityContinuedBallisticLogicBase::OnShow(userData);
  // A countdown of 0 makes the first knife due on the first position update that has CreateKnife
  // set. Both knife fields are reset before the early return, so no earlier show leaks into this
  // one.
  createKnifeCountdown = 0;
  createKnifeAngle = 0;
  const auto* drone = Kit::FamilyAttributes<EquipAttribute110>(levelControl);
  if (!Record() || !drone) return;
  transform().SetLocalScale({drone->BulletSizeRate, drone->BulletSizeRate});
  const char* skin = drone->Burn ? kBurnSkin : kSkin;
  SetSkin(skeletonAnimation, skin);
  if (subBullet) {
    subBullet->gameObject().SetActive(drone->ExtraBlade);
    subBullet->SetLocalScale({drone->BladeSizeRate, drone->BladeSizeRate});
    // The second blade burns with the first.
    SetSkin(subBullet->gameObject().GetComponent<eng::SkeletonAnimation>(), skin);
  }
}

bool EntityBullet110::IsHovering(const EquipAttribute110& drone) const {
  return drone.EndHanging && duration <= drone.HangingDuration;
}

void EntityBullet110::UpdateBulletPosAndRot(float elapseSeconds) {
  const auto* drone = Kit::FamilyAttributes<EquipAttribute110>(levelControl);
  if (!drone || !Context()) return;
  if (drone->CreateKnife) {
    createKnifeCountdown -= elapseSeconds;
    // A long step throws one knife, not several, and the overshoot is dropped: with 0.1 s left, an
    // interval of 0.5 and a step of 0.3, the countdown reaches -0.2, one knife flies and the wait
    // is 0.5 again.
    if (createKnifeCountdown <= 0) {
      createKnifeCountdown = drone->CreateKnifeInterval;
      ThrowKnife(*drone);
      if (hidden() || !Context()) return;  // the throw settled the battle
    }
  }
  // Locking comes before the hover check, so the target id in the context stays current even while
  // the drone stands still.
  EntityMonsterLogicBase* target = LockTarget();
  if (IsHovering(*drone)) {
    StartHovering();
    return;
  }
  if (!target) return;
  const eng::Vec2 position = transform().position();
  const eng::Vec2 goal = target->HitPointPosition();
  // The step caps the move: speed 10 over 0.02 s allows 0.2, so a goal 0.15 away is reached
  // exactly instead of being overshot back and forth.
  const float step = Context()->BulletSpeed * elapseSeconds;
  if (eng::Vec2::Distance(position, goal) > step)
    transform().SetPosition(position + Kit::Direction(position, goal) * step);
  else
    transform().SetPosition(goal);
}

// Needs a context, which the caller has checked. The knife gets no target, only an aim point one
// unit from the drone; the angle grows by 30 after each throw and wraps from 330 to 0, so twelve
// knives close the ring.
void EntityBullet110::ThrowKnife(const EquipAttribute110& drone) {
  const BallisticContext& context = *Context();
  auto knife =
      Kit::CopyShot(context, EnumEntity::Bullet_110_2, context.LastHitNum, drone.KnifeDamageRate());
  knife->BulletFlyType = BulletFlyType::Normal;
  const eng::Vec2 from = transform().position();
  const eng::Vec2 toward = from + Kit::Rotate({0, 1}, createKnifeAngle);
  createKnifeAngle = std::fmod(createKnifeAngle + kKnifeTurn, 360.f);
  levelControl->CreateUnitBallistic(knife, from, toward, nullptr);
}

// Writing the new id back is what makes the choice last: without it each update would pick another
// random monster. When none is found the old id stays, and the next update searches again.
EntityMonsterLogicBase* EntityBullet110::LockTarget() {
  BallisticContext& context = *Context();
  const auto& monsters = levelControl->levelBattlingData.dicMonsters;
  if (auto it = monsters.find(context.TargetMonsterEntityId);
      it != monsters.end() && it->second && it->second->Available())
    return it->second;
  EntityMonsterLogicBase* next = levelControl->FindRandomMonster(nullptr);
  if (next) context.TargetMonsterEntityId = next->Id();
  return next;
}

void EntityBullet110::StartHovering() {
  // Once only: the carriage cools down now and is not told again when the drone ends.
  if (Context()->SourceUnit) ReleaseSourceUnit();
}

// The four statuses are tested independently, so one hit can lay them all. The sound comes before
// the checks and plays even when nothing can be laid.
bool EntityBullet110::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_BladeDrone);
  const BallisticContext* context = Context();
  const auto* drone = Kit::FamilyAttributes<EquipAttribute110>(levelControl);
  if (!context || !drone || !hitMonster) return false;
  if (drone->Stun) hitMonster->AddBuff(Kit::MakeStatus(BuffTag::Stun, drone->StunDuration));
  if (drone->Burn)
    hitMonster->AddBuff(Kit::BurnStatus(BuffTag::Burn11009, drone->BurnDuration,
                                        &EntityBullet110::BurnIntervalTrigger,
                                        context->DamageContext, drone->BurnDamageRate()));
  if (drone->ReduceSpeed)
    hitMonster->AddBuff(Kit::SlowDownStatus(BuffTag::SlowDown11010, drone->ReduceSpeedDuration,
                                            drone->ReduceSpeedRate));
  if (drone->IncreaseDamage)
    hitMonster->AddBuff(Kit::DamageIncreaseStatus(
        BuffTag::DamageIncrease11012, drone->IncreaseDamageDuration, drone->IncreaseDamageRate));
  return false;
}

// Static, with its damage passed in, so a tick needs nothing from the drone that laid the burn.
void EntityBullet110::BurnIntervalTrigger(LevelControl*, EntityMonsterLogicBase* triggerMonster,
                                          const DamageContextPtr& damageContext) {
  if (triggerMonster && damageContext) triggerMonster->ReceiveDamage(damageContext);
}

}  // namespace Ombrel
