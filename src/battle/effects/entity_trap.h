#pragma once
// A field on the ground: hits every monster within its radius at its first unpaused update, then
// each time DamageInterval of battle time has passed since its previous hit (the part of a frame
// past the interval is not carried over), for DurationTime of battle time. The hit of an update
// comes before its end test, so a hit due in the last update still lands; the end runs the
// record's hide trigger once and hides the trap.
#include "battle/effects/effect_logic_shared.h"

namespace Ombrel {

class EntityDataTrap;

class EntityTrap : public EffectLogicShared {
 public:
  std::string_view TypeName() const override { return "EntityTrap"; }

  EntityDataTrap* entityDataTrap = nullptr;
  eng::SkeletonAnimation* trapSkeleton = nullptr;
  float hasDurationTimer = 0;     // seconds left
  float nextDamageCountdown = 0;  // seconds to the next hit

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
