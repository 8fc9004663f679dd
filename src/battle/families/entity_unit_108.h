#pragma once
// The laser gun's carriage: each attack opens one lasting beam locked onto its target. The
// carriage counts as attacking while its beam stands and cools down only after the beam ends.
#include <optional>

#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/shown_handle.h"

namespace Ombrel {

class EntityBullet108;

class EntityUnit108 : public EntityUnitLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityUnit108"; }

  ShownHandle<EntityBullet108> currentBullet;  // the beam this carriage shows now
  std::optional<int> bulletSoundSid;           // the fire sound playing for it

  void OnShow(void* userData) override;
  bool IsInAttack() const override;
  bool CanStartCDCountdown() const override;
  void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override;
  // Hides the current beam, forgets it and stops its fire sound.
  void CurrentBulletOver() override;
  // A beam of this carriage ended on its own: only the current one ends the attack.
  void BulletOver(const EntityLogicEx* beam);
};

}  // namespace Ombrel
