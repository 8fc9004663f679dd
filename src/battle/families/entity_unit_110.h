#pragma once
// The blade drone's carriage: each attack launches one drone, and no other while it is out; the
// cooldown runs only once the drone has ended or started hovering. A drone lives out its time
// even when its carriage is done with it.
#include "battle/kit/lasting_shot_unit.h"

namespace Ombrel {

class EntityUnit110 : public LastingShotUnit {
 public:
  std::string_view TypeName() const override { return "EntityUnit110"; }

  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;

 protected:
  bool HidesBulletWhenOver() const override { return false; }
};

}  // namespace Ombrel
