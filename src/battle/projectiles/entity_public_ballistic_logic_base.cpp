/*
 * Flies a shot in a straight line and lets it strike monsters on contact until its hit count is
 * used up or it leaves the view. OnShow fixes the velocity, and UpdateBulletSpeed applies the fly
 * type, which may turn the shot back once or end it at the target. Contacts run through
 * PublicBallisticObjectHit, where damage comes first, then HitTrigger, then the hide. The hit
 * count and the turned-back mark live in the shared context.
 */
#include "battle/projectiles/entity_public_ballistic_logic_base.h"

#include <algorithm>

#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "data/stores/combat/equip_data.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityPublicBallisticLogicBase::OnShow(void* userData) {
  ResetFlight();
  if (!ShowRecord(userData)) return;
  SetIsPause(false);
  const auto& record = *Record();
  const BallisticContext& context = *record.BallisticContext;
  eng::Vec2 position = record.Position();
  transform().SetLocalPosition(position);
  float speed = context.BulletSpeed * (levelControl ? levelControl->levelDistanceSpeedRate : 1);
  eng::Vec2 toTarget = record.TargetPos - position;
  if (speed <= 0) return RefuseFlight("its speed is not above 0");
  // Without this test the flight time would be 0 and the velocity 0 / 0, which is NaN.
  if (toTarget.SqrLength() == 0)
    return RefuseFlight("its target is its start, so it has no velocity");
  // From (1, 1) to (4, 5) at speed 2.5 the time is 2 and the velocity (1.5, 2).
  allFlyTime = toTarget.Length() / speed;
  velocityX = toTarget.x / allFlyTime;
  velocityY = toTarget.y / allFlyTime;
}

void EntityPublicBallisticLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  BallisticFlightBase::OnUpdate(elapseSeconds, realElapseSeconds);
  if (IsPause() || !Record() || hidden()) return;
  float dt = BattleDelta(elapseSeconds);
  UpdateBulletRotation(dt);
  eng::Vec2 p = transform().position();
  transform().SetPosition({p.x + velocityX * dt, p.y + velocityY * dt});
  UpdateBulletSpeed(dt);
  // UpdateBulletSpeed may just have hidden the shot, so hidden() is tested again.
  if (!hidden() && levelControl && !levelControl->IsPosInCamera(transform().position())) HideSelf();
}

void EntityPublicBallisticLogicBase::UpdateBulletSpeed(float elapseSeconds) {
  hasFlownTime += elapseSeconds;
  BallisticContext* context = Context();
  if (!context) return;
  switch (context->BulletFlyType) {
    case BulletFlyType::Cycle:
      // Turns back once, after the time needed to reach the target. HasCycled bars a second turn,
      // so the shot then passes its start and flies on until a hit or the edge of the view ends
      // it.
      if (hasFlownTime >= allFlyTime && !context->CycleFlyInfo.HasCycled) {
        context->SetCycleFlyInfo(true);
        hasFlownTime = 0;
        velocityX = -velocityX;
        velocityY = -velocityY;
      }
      break;
    case BulletFlyType::TargetHide:
      if (hasFlownTime >= allFlyTime) BulletNoHit();
      break;
    case BulletFlyType::None:
    case BulletFlyType::Normal:
      break;
  }
}

void EntityPublicBallisticLogicBase::OnContactBegin(eng::Collider2D& other) {
  if (!Record() || hidden()) return;
  if (EntityMonsterLogicBase* monster = MonsterOf(other)) PublicBallisticObjectHit(monster);
}

void EntityPublicBallisticLogicBase::PublicBallisticObjectHit(EntityMonsterLogicBase* hitMonster) {
  const BallisticContextPtr held = HeldContext();  // the family's trigger reads it after its kills
  BallisticContext* context = held.get();
  if (!hitMonster || !context || hidden()) return;
  if (IsIgnored(*context, hitMonster->Id())) return;
  if (context->LastHitNum <= 0) return;
  if (hitMonster->Available()) {
    // False means the show is over, and hiding here could hit the object's next shot; hence a
    // return instead of HideSelf.
    if (!DealDamage(hitMonster)) return;
    if (!HitTrigger(hitMonster)) return;
  }
  HideSelf();
}

bool EntityPublicBallisticLogicBase::HitTrigger(EntityMonsterLogicBase*) {
  BallisticContext* context = Context();
  if (!context) return true;
  // Counts down the hits left: starting from 3, the first two hits return false and the shot flies
  // on, and the third returns true and ends it.
  --context->LastHitNum;
  return context->LastHitNum <= 0;
}

void EntityPublicBallisticLogicBase::BulletNoHit() {
  // Runs before the hide so that the trigger can still read the shot's record.
  NoHitHideTrigger();
  HideSelf();
}

}  // namespace Ombrel
