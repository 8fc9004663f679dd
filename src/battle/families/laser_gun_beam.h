#pragma once
// What the laser gun's two beams share: the lock on a target monster (another one at random when
// it is gone), the end that creeps towards the target at the family's focusing speed, the turn
// and stretch that put the beam's end point on a point, and the burn laid by a hit.
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"

namespace Ombrel {

class EquipAttribute108;

class LaserGunBeam : public EntityContinuedBallisticLogicBase {
 public:
  // Every show starts from the template's pose: a pooled beam keeps the turn and stretch of its
  // last show otherwise.
  void OnShow(void* userData) override;
  // The world position of the beam's "end_point" child (its own position without one).
  eng::Vec2 GetEndPointPos() const;

  // The burn tick: the monster takes the copy of the beam's damage the status carries.
  static void FireIntervalTrigger(LevelControl* levelControl,
                                  EntityMonsterLogicBase* triggerMonster,
                                  const DamageContextPtr& damageContext);

 protected:
  // The locked monster: the context's target while it stands, else one picked at random among
  // all monsters (its id written into the context); none when no monster is left.
  EntityMonsterLogicBase* LockTarget();
  // Where the end goes this step: towards target by the focus step, or onto it. `resting` tells
  // which.
  eng::Vec2 FocusPoint(eng::Vec2 target, float elapseSeconds, bool& resting) const;
  // Turns the beam about z so that its axis (start to end point) points at p, and stretches it
  // along the axis so that its end point lands on p.
  void AimAndStretch(eng::Vec2 p);
  // Burn10811 on a monster the beam hit, while the family sets monsters on fire.
  void LayBurn(EntityMonsterLogicBase* monster, const EquipAttribute108& laser) const;
  // The end of this beam without a target: only the carriage's current beam ends its attack.
  void EndWithoutTarget();
};

}  // namespace Ombrel
