/*
 * Fires an attack as a timed series of volleys and derives the unit's cooldown and animation speed
 * from one shared rate. CreateBallistic fixes the directions and damage once, then queues a
 * callback per volley on a tween sequence that has this unit as target. OnHide kills by that same
 * target, which ties the pending volleys to the unit's time on show. The drill animation is chosen
 * on show and set to idle when the carriage stops.
 */
#include "battle/families/entity_unit_100.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_100.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween_manager.h"

namespace Ombrel {

namespace {

const Kit::AngleTable& FanTable() {
  static const Kit::AngleTable table("assault rifle fan", {0, 10, -10, 20});
  return table;
}

void PlayDrill(eng::SkeletonAnimation* drill, bool moving) {
  if (drill && drill->animationState())
    drill->animationState()->SetAnimation(0, moving ? "action" : "idle", true);
}

}  // namespace

// The table has four turns, which covers a bulletAreaCount of 0 to 3.
std::vector<float> EntityUnit100::FanAngles(int bulletAreaCount) {
  return FanTable().Take(bulletAreaCount + 1);
}

void EntityUnit100::OnInit(void* userData) {
  EntityUnitLogicBase::OnInit(userData);
  eng::GameObject* drill = gameObject().Find("carriage_skeleton/drill_skeleton");
  drillSkeleton = drill ? drill->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

// A unit shown after the level's move time has run out starts with an idle drill; without a level
// control it counts as moving.
void EntityUnit100::OnShow(void* userData) {
  EntityUnitLogicBase::OnShow(userData);
  PlayDrill(drillSkeleton,
            !levelControl || levelControl->levelMoveTime < levelControl->levelAllTime);
}

void EntityUnit100::CarriageStop() {
  EntityUnitLogicBase::CarriageStop();
  PlayDrill(drillSkeleton, false);
}

void EntityUnit100::OnHide(bool isShutdown, void* userData) {
  // The volleys still pending go with the unit.
  if (eng::TweenManager* tweens = eng::TweenManager::Of(gameObject().world())) tweens->Kill(this);
  EntityUnitLogicBase::OnHide(isShutdown, userData);
}

float EntityUnit100::ShootSpeedRate() const {
  const auto* rifle = Kit::FamilyAttributes<EquipAttribute100>(levelControl);
  // A rate of 0 or below would stop the weapon for ever; it fires at its base rhythm instead.
  return rifle && rifle->ShootSpeedRate > 0 ? rifle->ShootSpeedRate : 1;
}

// A higher shoot speed shortens the wait: CDBase 2, CDRate 0.8 and a rate of 1.25 give 1.28 s.
float EntityUnit100::GetRealizeAttackDuration() const {
  const BattlingUnit* unit = Battling();
  return unit ? unit->CDBase * unit->CDRate / ShootSpeedRate() : 0;
}

// Mirrors the cooldown so the animation keeps pace: CDRate 0.8 and a rate of 1.25 give 1.8 / 0.64,
// about 2.81. A CDRate of 0 or below is left out of the division.
float EntityUnit100::GetAttackSpeedRate() const {
  const BattlingUnit* unit = Battling();
  if (!unit || unit->CDRate <= 0) return kAttackAnimationSpeed * ShootSpeedRate();
  return kAttackAnimationSpeed / (unit->CDRate / ShootSpeedRate());
}

void EntityUnit100::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  BattlingUnit* unit = Battling();
  eng::TweenManager* tweens = eng::TweenManager::Of(gameObject().world());
  if (!unit || !context || !levelControl || !tweens) return;
  // Without the battle's sets (a battle that never made them) the rifle fires at its base values.
  EquipAttribute100 base(nullptr, unit->EquipData);
  const EquipAttribute100* rifle = Kit::FamilyAttributes<EquipAttribute100>(levelControl);
  if (!rifle) rifle = &base;

  // Every volley of this attack: the start, aim and damage numbers of this moment.
  const std::vector<eng::Vec2> directions =
      Kit::FanDirections(startPos, targetPos, FanAngles(rifle->BulletAreaCount));
  auto volleyDamage = std::make_shared<DamageContext>(*context->DamageContext);
  volleyDamage->SetSourceInfo(*unit, BIorF(rifle->BulletDamageRate()));
  LevelControl* control = levelControl;
  const int serial = control->BattleSerial();
  // Runs after this call has returned, so it captures copies; rifle may point at the local base
  // and must not be captured. The serial stops a volley left over from one battle from firing into
  // another.
  auto volley = [control, serial, context, volleyDamage, directions, startPos] {
    if (!control->IsBattleLive(serial)) return;
    for (eng::Vec2 dir : directions) {
      auto shot = std::make_shared<BallisticContext>(*context);
      // Each bullet owns its damage record, so a change made to one does not reach the others.
      shot->DamageContext = std::make_shared<DamageContext>(*volleyDamage);
      Kit::PlaySound(EnumSound::Sound_Fire_AssaultRifle);
      control->CreateUnitBallistic(shot, startPos, startPos + dir, nullptr);
    }
  };
  eng::Tween sequence = tweens->Sequence();
  sequence.SetTarget(this);
  // Three volleys start 0, 0.1 and 0.2 s into the sequence; a count of 0 fires none.
  for (int i = 0; i < rifle->BulletCount; ++i)
    sequence.AppendCallback(volley).AppendInterval(kVolleyInterval);
}

}  // namespace Ombrel
