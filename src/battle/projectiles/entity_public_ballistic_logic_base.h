#pragma once
// The straight shot: flies in a straight line at the velocity fixed at its show, damages the
// monsters it touches, passes through as many as its pierce count allows and is hidden when it
// leaves the view. Its fly type may turn it back once at its target point (Cycle) or end it there
// (TargetHide).
#include "battle/projectiles/ballistic_logic_shared.h"

namespace Ombrel {

class EntityPublicBallisticLogicBase : public BallisticFlightBase {
 public:
  std::string_view TypeName() const override { return "EntityPublicBallisticLogicBase"; }

  void OnShow(void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override { OnContactBegin(other); }

  virtual void OnContactBegin(eng::Collider2D& other);
  // Uses one of the pierce count; true when it is used up (the shot goes).
  virtual bool HitTrigger(EntityMonsterLogicBase* hitMonster);
  // Runs before a TargetHide shot that reached its point is hidden.
  virtual void NoHitHideTrigger() {}

  void UpdateBulletSpeed(float elapseSeconds);
  // The hit: nothing for an ignored monster or a used-up count; an available monster takes the
  // damage and the count decides whether the shot stays; an unavailable one stops it undamaged.
  void PublicBallisticObjectHit(EntityMonsterLogicBase* hitMonster);
  void BulletNoHit();
  void CheckBulletHit() {}
};

}  // namespace Ombrel
