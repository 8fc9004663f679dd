#pragma once
// The laser cannon's beam (and its high-energy beam): a lasting shot that stands on its carriage's
// muzzle every frame and points at the point aimed at when it opened, however the train moves.
// With the family's buffs it sweeps 60 degrees a second back and forth across that point (first
// clockwise, turning back once 30 degrees or more off), sends four short side rays a second from
// its first frame, slows and marks the monsters it burns, and the high-energy beam pushes them
// along its line.
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"

namespace Ombrel {

class EntityBullet107 : public EntityContinuedBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet107"; }

  static constexpr float kSweepSpeed = 60;         // degrees a second
  static constexpr float kSweepTurnBack = 30;      // degrees off the aim
  static constexpr int kSideRayCount = 4;          // a set
  static constexpr float kSideRayInterval = 1;     // seconds between sets
  static constexpr float kSideRayDuration = 0.5f;  // seconds
  static constexpr float kSideRaySpread = 60;      // degrees either way of the aim

  bool sweepCycle = false;     // turning counter-clockwise
  float splitRayInterval = 0;  // seconds until the next side rays

  void OnShow(void* userData) override;
  void UpdateBulletPosAndRot(float elapseSeconds) override;
  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The angle in degrees between two turns about z, as between their rotations: 0 to 180.
  static float RotationGap(float fromDegrees, float toDegrees);

 private:
  // On the source unit's muzzle (where it stands when it has no unit any more).
  void FollowMuzzle();
  // The z turn that points the beam's own axis from where it stands at the record's TargetPos.
  float AimAngle() const;
  void Sweep(float elapseSeconds, float aim);
  void EmitSideRays();
};

}  // namespace Ombrel
