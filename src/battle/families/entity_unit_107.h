#pragma once
// The laser cannon's carriage: each attack opens one lasting beam (or the high-energy beam once
// the family has it) for ExtraHitRate x (Duration + DamageInterval x ExtraHitCount) seconds, with
// its looping hum; it attacks while the beam is out and cools down only after it has ended.
#include "battle/kit/lasting_shot_unit.h"

namespace Ombrel {

class EntityUnit107 : public LastingShotUnit {
 public:
  std::string_view TypeName() const override { return "EntityUnit107"; }

  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;

  // How long a beam of that base duration and damage interval lasts with the family's buffs.
  static float BeamDuration(float duration, float damageInterval, int extraHitCount,
                            float extraHitRate);
};

}  // namespace Ombrel
