#pragma once
// The point shot: flies straight to its target point and resolves there (a blast, a trap); it
// touches no monster on the way and never tests the view.
#include "battle/projectiles/ballistic_logic_shared.h"

namespace Ombrel {

class EntityHitPointBallisticLogicBase : public BallisticFlightBase {
 public:
  std::string_view TypeName() const override { return "EntityHitPointBallisticLogicBase"; }

  void OnShow(void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // What happens at the point; true resolves and hides the shot.
  virtual bool HitTrigger(eng::Vec2 hitPos) {
    (void)hitPos;
    return true;
  }

  void HitPointBallisticObjectHit();
  // Aims the shot in flight anew from startPos (the speed factor is not applied here).
  void UpdateHitTarget(eng::Vec2 startPos, eng::Vec2 targetPos);
  void UpdateBulletSpeed(float elapseSeconds) { hasFlownTime += elapseSeconds; }

 private:
  void Aim(eng::Vec2 startPos, eng::Vec2 targetPos, float speed);
};

}  // namespace Ombrel
