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

  // What happens at the point, in the family's order; true resolves and hides the shot. Each hit
  // the family deals takes its own copy of the shot's damage context (HeldContext(), held for
  // the whole impact), so that no blast, field or status sees the rate another one set.
  virtual bool HitTrigger(eng::Vec2 hitPos) {
    (void)hitPos;
    return true;
  }

  // Runs the impact at the shot's position, holding the shot's context meanwhile; a shot that a
  // kill there hid (by settling the battle) or that is already shown again as another is not
  // hidden a second time.
  void HitPointBallisticObjectHit();
  // Aims the shot in flight anew from startPos (the speed factor is not applied here).
  void UpdateHitTarget(eng::Vec2 startPos, eng::Vec2 targetPos);
  void UpdateBulletSpeed(float elapseSeconds) { hasFlownTime += elapseSeconds; }

 private:
  void Aim(eng::Vec2 startPos, eng::Vec2 targetPos, float speed);
};

}  // namespace Ombrel
