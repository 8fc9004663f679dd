#pragma once
// The laser gun's carriage: each attack opens one lasting beam locked onto its target, for
// Duration + DamageInterval x ExtraHitCount seconds, with its looping hum. The carriage counts as
// attacking while its beam stands and cools down only after the beam ends.
#include "battle/kit/lasting_shot_unit.h"

namespace Ombrel {

class EntityUnit108 : public LastingShotUnit {
 public:
  std::string_view TypeName() const override { return "EntityUnit108"; }

  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
};

}  // namespace Ombrel
