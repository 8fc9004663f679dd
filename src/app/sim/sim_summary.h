#pragma once
// The battle part of the simulator's summary: coins and gold, monsters spawned and killed by kind
// and wave, the elite's and the boss's coming, level-ups, offers and picks, the carriages added
// and the weapons' figures, with the identities the battle must keep.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/sim/sim_policies.h"

namespace Ombrel {
class LevelControl;
}

namespace Ombrel::App {

struct BattleFigures {
  int64_t balanceBefore = 0;
  int64_t balanceAfter = 0;
  std::optional<SettlementRecord> settlement;
  int peakUnits = 0;
  int scriptMisses = 0;
  double frameProgress = 0;  // the route progress of one frame
};

// The player's coins now (0 before the player store is up).
int64_t CoinBalance();

// The battle's figures; "identities" holds each check and "all".
nlohmann::json SummarizeBattle(const LevelControl& control, const BattleFigures& figures);

}  // namespace Ombrel::App
