#pragma once
// What the three projectile models share: the spawn record of the show (checked), the skeleton
// child with its optional start and end points, the battle's pause and speed, the spin or heading
// of the skeleton, the monster behind a contact and one hide per show.
#include "battle/level/entity_logic_with_level_control.h"
#include "battle/records/battle_record_types.h"
#include "engine/core/math.h"
#include "engine/physics/trigger_listener.h"
#include "shell/framework/entity/pause.h"

namespace eng {
class Collider2D;
class SkeletonAnimation;
class Transform;
}  // namespace eng

namespace Ombrel {

class BallisticContext;
class EntityDataBallisticObject;
class EntityMonsterLogicBase;

class BallisticLogicShared : public EntityLogicWithLevelControl,
                             public IPause,
                             public eng::TriggerListener {
 public:
  static constexpr const char* kMonsterTag = "Monster";

  Ombrel::EntityDataBallisticObject* entityDataBallisticObject = nullptr;
  eng::SkeletonAnimation* skeletonAnimation = nullptr;
  eng::Transform* bulletSkeleton = nullptr;
  eng::Transform* startPoint = nullptr;
  eng::Transform* endPoint = nullptr;

  Ombrel::EntityDataBallisticObject* Record() const { return entityDataBallisticObject; }
  BallisticContext* Context() const;
  // The record's context, shared: held by a hit for its whole course, since a kill on the way
  // (a blast's, a trigger's) may settle the battle and hide the very shot, releasing its record.
  BallisticContextPtr HeldContext() const;

  void OnInit(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;

  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override;

  // The monster logic on a collider tagged "Monster" (on its object or a parent), or none.
  static EntityMonsterLogicBase* MonsterOf(const eng::Collider2D& other);
  // Whether the shot must not hit that monster.
  static bool IsIgnored(const BallisticContext& context, int monsterId);
  // The signed angle in degrees from one vector to another; 0 when either is (almost) zero.
  static float SignedAngle(eng::Vec2 from, eng::Vec2 to);

 protected:
  // The base show; then the record, or "Entity Ballistic object '{0}' entity data invaild."
  // (false: the shot stays inert until hidden).
  bool ShowRecord(void* userData);
  // Battle time of this frame: nothing while paused.
  float BattleDelta(float elapseSeconds) const;
  // Spin by the weapon's ProjectileRotation, else point the skeleton along the velocity.
  void UpdateBulletRotation(float elapseSeconds, eng::Vec2 velocity);
  // Deals this shot's damage to a monster; true while the shot is still this show afterwards (a
  // kill may settle the battle and hide it, or its entity may be shown again as another shot).
  bool DealDamage(EntityMonsterLogicBase* monster);
  // The same with a damage of the hit's own (a copy at another rate).
  bool DealDamage(EntityMonsterLogicBase* monster, const DamageContextPtr& damage);
  // Hides this shot once per show (a second request in the same update is dropped).
  void HideSelf();
  bool hidden() const { return hidden_; }
  // A shot that can not fly: logged as a warning with its entity id and hidden at once.
  void RefuseFlight(const char* why);

 private:
  bool isPause_ = false;
  bool hidden_ = false;
  bool counted_ = false;  // in the battle's count of shots in flight
};

// Deals a shot's damage to a monster and counts the hit for the battle's figures. The context is
// held for the whole hit: a kill may settle the battle and hide the very shot, releasing its
// record.
void DealShotDamage(LevelControl* levelControl, BallisticContextPtr context,
                    EntityMonsterLogicBase* monster);
// The same with a damage of the hit's own instead of the shot's.
void DealShotDamage(LevelControl* levelControl, BallisticContextPtr context,
                    EntityMonsterLogicBase* monster, DamageContextPtr damage);

// The straight and point shots' flight: the velocity, the time to reach the target point at it
// and the battle time flown so far.
class BallisticFlightBase : public BallisticLogicShared {
 public:
  float velocityX = 0;
  float allFlyTime = 0;
  float hasFlownTime = 0;
  float velocityY = 0;

  eng::Vec2 velocity() const { return {velocityX, velocityY}; }
  void UpdateBulletRotation(float elapseSeconds) {
    BallisticLogicShared::UpdateBulletRotation(elapseSeconds, velocity());
  }

 protected:
  void ResetFlight() { velocityX = velocityY = allFlyTime = hasFlownTime = 0; }
};

}  // namespace Ombrel
