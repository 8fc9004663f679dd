#pragma once
// A standing monster whose statuses still age and tick with the battle time (the fixture's
// StandingMonster freezes them with the rest of its update).
#include "support/battle_fixture.h"

namespace Ombrel::Testing {

class AgeingMonster : public StandingMonster {
 public:
  void OnUpdate(float elapseSeconds, float) override {
    if (!IsPause() && levelControl)
      UpdateBuff(levelControl->levelBattlingData.gameSpeed * elapseSeconds);
  }
};

}  // namespace Ombrel::Testing
