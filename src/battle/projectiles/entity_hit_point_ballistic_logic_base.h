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
  // the family deals takes its own copy of ImpactShot()'s damage context, so that no blast, field
  // or status sees the rate another one set.
  virtual bool HitTrigger(eng::Vec2 hitPos) {
    (void)hitPos;
    return true;
  }

  // Runs the impact at the shot's position. The shot's context is held meanwhile: a kill at the
  // impact may settle the battle and hide this very shot, releasing its record; a shot hidden so
  // (or already shown again as another) is not hidden a second time.
  void HitPointBallisticObjectHit();
  // Aims the shot in flight anew from startPos (the speed factor is not applied here).
  void UpdateHitTarget(eng::Vec2 startPos, eng::Vec2 targetPos);
  void UpdateBulletSpeed(float elapseSeconds) { hasFlownTime += elapseSeconds; }

 protected:
  // The context of the impact under way (or of the current show outside one); none when the
  // record was released.
  BallisticContextPtr ImpactShot() const;

 private:
  BallisticContextPtr impactShot_;
  void Aim(eng::Vec2 startPos, eng::Vec2 targetPos, float speed);
};

}  // namespace Ombrel
