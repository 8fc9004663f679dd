#pragma once
// The campaign played from the save the host started with: the player's highest stage is fought
// (through SimRunner, as a single battle is), the gold is spent by the policy after every battle,
// a lost stage is fought again up to the tries allowed, and the next stage comes once it is won.
// Its summary holds, per stage, the tries and every battle's margin, the kills, the gold earned
// and spent, the weapon levels and captain nodes it was won with, the battle level, the damage
// per family and the damage per second the stage needs and the train reached; for the campaign,
// the battles fought, the stage reached and the wall seconds.
#include <nlohmann/json.hpp>
#include <string>

#include "app/host/game_host.h"
#include "app/sim/sim_options.h"

namespace Ombrel::App {

class SimCampaign {
 public:
  SimCampaign(GameHost& host, SimOptions options) : host_(host), options_(std::move(options)) {}

  // Plays until the last stage is won, a stage runs out of tries or a battle can not start
  // (false with error set; the summary holds what was played).
  bool Run(std::string& error);

  const nlohmann::json& summary() const { return summary_; }

 private:
  GameHost& host_;
  SimOptions options_;
  nlohmann::json summary_;
};

// The health of every monster a stage sends (normal HP x Difficulty x WaveDifficulty, the elite's
// and the boss's HP x Difficulty); 0 when the stage or its tables are missing.
double StageHealth(int stageId);

}  // namespace Ombrel::App
