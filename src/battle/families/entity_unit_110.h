#pragma once
// The blade drone's carriage: each attack launches one drone, and no other while it is out; the
// cooldown runs only once the drone has ended or started hovering.
#include "battle/level/entity_unit_logic_base.h"

namespace Ombrel {

class EntityUnit110 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit110"; }

  void OnShow(void* userData) override;
  bool IsInAttack() const override { return HasCurrentBullet(); }
  bool CanStartCDCountdown() const override { return !HasCurrentBullet(); }
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
  // The drone is released (it does not hide it).
  void CurrentBulletOver() override;

  // The drone now out for this carriage, or none.
  EntityLogicEx* currentBullet() const;
  bool HasCurrentBullet() const { return currentBullet() != nullptr; }

 private:
  int currentBulletSerial_ = -1;
};

}  // namespace Ombrel
