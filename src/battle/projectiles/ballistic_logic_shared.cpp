/*
 * Carries a projectile through one show and applies its hits. ShowRecord checks the spawn record
 * and counts the shot, and OnHide takes the count back and drops the record. In between, hidden_,
 * the record pointer and Id() together tell whether the object is still the same live shot. A hit
 * goes from DealDamage through DealShotDamage to the monster and the battle's tally, and its
 * result tells the caller whether the shot may still be touched.
 */
#include "battle/projectiles/ballistic_logic_shared.h"

#include <algorithm>
#include <cmath>

#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "data/stores/combat/equip_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "fmt/format.h"
#include "framework/log/log.h"

namespace Ombrel {

// Null outside a valid show. The raw pointer owns nothing, so code that may hide the shot while
// using it takes HeldContext() instead.
BallisticContext* BallisticLogicShared::Context() const {
  return entityDataBallisticObject ? entityDataBallisticObject->BallisticContext.get() : nullptr;
}

BallisticContextPtr BallisticLogicShared::HeldContext() const {
  return entityDataBallisticObject ? entityDataBallisticObject->BallisticContext : nullptr;
}

// The skeleton, its animation and both points may each be missing; the methods that use them test
// for null.
void BallisticLogicShared::OnInit(void* userData) {
  EntityLogicWithLevelControl::OnInit(userData);
  eng::GameObject* skeleton = gameObject().Find("bullet_skeleton");
  bulletSkeleton = skeleton ? &skeleton->transform() : nullptr;
  skeletonAnimation = skeleton ? skeleton->GetComponent<eng::SkeletonAnimation>() : nullptr;
  eng::GameObject* start = gameObject().Find("bullet_skeleton/start_point");
  eng::GameObject* end = gameObject().Find("bullet_skeleton/end_point");
  startPoint = start ? &start->transform() : nullptr;
  endPoint = end ? &end->transform() : nullptr;
}

bool BallisticLogicShared::ShowRecord(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  hidden_ = false;
  entityDataBallisticObject = dynamic_cast<Ombrel::EntityDataBallisticObject*>(m_EntityData);
  // The context is checked along with the record, so the flight code can dereference
  // Record()->BallisticContext once it has tested Record().
  if (!entityDataBallisticObject || !entityDataBallisticObject->BallisticContext) {
    entityDataBallisticObject = nullptr;
    fw::Log::Error("Entity Ballistic object '{0}' entity data invaild.", Id());
    return false;
  }
  if (levelControl) {
    levelControl->unitTally.OnShotShown();
    // Remembered so that OnHide takes back only a shot that was counted; a show refused above was
    // not.
    counted_ = true;
  }
  return true;
}

void BallisticLogicShared::OnHide(bool isShutdown, void* userData) {
  if (counted_ && levelControl) levelControl->unitTally.OnShotHidden();
  counted_ = false;
  // Covers a hide that did not come through HideSelf, so code still running for this shot sees
  // that it is over.
  hidden_ = true;
  entityDataBallisticObject = nullptr;
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

void BallisticLogicShared::ApplyGameSpeed() {
  if (!levelControl) return;
  isPause_ = levelControl->levelBattlingData.isPause;
  if (skeletonAnimation && skeletonAnimation->animationState())
    skeletonAnimation->animationState()->timeScale = levelControl->levelBattlingData.gameSpeed;
}

// Scales by game speed, so 0.02 s at speed 2 gives 0.04. The pause is not tested here: the flight
// updates return on IsPause() before they call this.
float BallisticLogicShared::BattleDelta(float elapseSeconds) const {
  return levelControl ? elapseSeconds * levelControl->levelBattlingData.gameSpeed : 0;
}

EntityMonsterLogicBase* BallisticLogicShared::MonsterOf(const eng::Collider2D& other) {
  if (other.gameObject().tag() != kMonsterTag) return nullptr;
  return other.gameObject().GetComponentInParent<EntityMonsterLogicBase>();
}

bool BallisticLogicShared::IsIgnored(const BallisticContext& context, int monsterId) {
  if (!context.IgnoreEntityList) return false;
  const auto& ignore = *context.IgnoreEntityList;
  return std::find(ignore.begin(), ignore.end(), monsterId) != ignore.end();
}

float BallisticLogicShared::SignedAngle(eng::Vec2 from, eng::Vec2 to) {
  float lengths = std::sqrt(from.SqrLength() * to.SqrLength());
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1 or -1, where acos gives NaN; the clamp prevents that.
  float angle =
      std::acos(std::clamp(eng::Vec2::Dot(from, to) / lengths, -1.f, 1.f)) * eng::kRad2Deg;
  // The cross product supplies the sign that acos loses: from (1, 0), the vector (0, 1) gives 90
  // and (0, -1) gives -90. Opposite vectors have a cross product of 0 and give -180.
  return eng::Vec2::Cross(from, to) > 0 ? angle : -angle;
}

// A nonzero spin wins over the heading. Without spin, the line from start point to end point is
// turned onto the velocity, which needs both points.
void BallisticLogicShared::UpdateBulletRotation(float elapseSeconds, eng::Vec2 velocity) {
  if (!bulletSkeleton) return;
  const BallisticContext* context = Context();
  float spin = context && context->equipDBData
                   ? static_cast<float>(context->equipDBData->ProjectileRotation())
                   : 0;
  if (spin != 0) {
    float z = bulletSkeleton->localRotation();
    // Keeps the angle bounded over a long flight: -90 becomes 270, and a spin of 180 for 0.5 s
    // brings it to 360, stored as 0.
    z = std::fmod(z < 0 ? z + 360 : z, 360.f);
    bulletSkeleton->SetLocalRotation(std::fmod(z + spin * elapseSeconds, 360.f));
  } else if (startPoint && endPoint) {
    bulletSkeleton->SetLocalRotation(
        SignedAngle(endPoint->localPosition() - startPoint->localPosition(), velocity));
  }
}

void DealShotDamage(LevelControl* levelControl, BallisticContextPtr context,
                    EntityMonsterLogicBase* monster) {
  if (!context) return;
  // Read before the call below, because function arguments have no fixed order and the context
  // could already be moved from.
  DamageContextPtr damage = context->DamageContext;
  DealShotDamage(levelControl, std::move(context), monster, std::move(damage));
}

void DealShotDamage(LevelControl* levelControl, BallisticContextPtr context,
                    EntityMonsterLogicBase* monster, DamageContextPtr damage) {
  if (!context || !monster || !damage) return;
  // Health and id are taken before the damage, so the figures and the event describe the monster
  // as it was struck. A fall from 120 to 75 counts as 45; a rise counts as 0.
  float before = monster->HealthValue();
  int monsterId = monster->Id();
  monster->ReceiveDamage(damage);
  if (!levelControl) return;
  float dealt = std::max(0.f, before - monster->HealthValue());
  int equipId = context->equipDBData ? context->equipDBData->Id() : 0;
  levelControl->unitTally.OnHit(equipId, dealt);
  levelControl->BattleEvent(fmt::format("hit {} by {} for {:.2f}", monsterId, equipId, dealt));
}

bool BallisticLogicShared::DealDamage(EntityMonsterLogicBase* monster) {
  const BallisticContext* context = Context();
  return context && DealDamage(monster, context->DamageContext);
}

bool BallisticLogicShared::DealDamage(EntityMonsterLogicBase* monster,
                                      const DamageContextPtr& damage) {
  // False tells the caller to leave the object alone. A null damage deals nothing but still
  // returns true, since the shot itself is unchanged.
  if (!Record() || hidden_) return false;
  const int show = Id();
  DealShotDamage(levelControl, Record()->BallisticContext, monster, damage);
  return !hidden_ && Record() && Id() == show;
}

void BallisticLogicShared::HideSelf() {
  if (hidden_) return;
  // Set before the request, so a call that comes back in through HideEntity does not ask again.
  hidden_ = true;
  if (levelControl) levelControl->HideEntity(Id());
}

void BallisticLogicShared::RefuseFlight(const char* why) {
  // Logged before hiding, since OnHide drops the record and the entity id would then read 0.
  fw::Log::Warning("Shot '{0}' (entity {1}) can not fly: {2}; it is hidden.", Id(),
                   Context() ? Context()->BallisticEntityId : 0, why);
  HideSelf();
}

}  // namespace Ombrel
