#pragma once
// Runs one battle headless: the game starts on the host with the agreement taken as given, the
// level procedure is entered, the stage is started as the battle preparation form would, and the
// frames run on the virtual clock until the settlement or the time limit. It writes a JSON
// summary and an event log (one line per battle event, with frame and simulated time) whose
// 64-bit FNV-1a hash the summary carries.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/game_host.h"
#include "app/sim/sim_options.h"
#include "app/sim/sim_scenario.h"

namespace Ombrel {
class LevelControl;
}

namespace Ombrel::App {

class SimRunner {
 public:
  // Called after each battle frame (from Battling to the settlement) with the controller and the
  // wall seconds the frame took; benchmarks read their timings and peaks through it.
  using FrameHook = std::function<void(const LevelControl& control, double frameWallSeconds)>;

  SimRunner(GameHost& host, SimOptions options, SimScenario scenario)
      : host_(host), options_(std::move(options)), scenario_(std::move(scenario)) {}

  // Runs the battle; false with error set when it could not start (the summary then says why).
  bool Run(std::string& error);

  const nlohmann::json& summary() const { return summary_; }
  const std::vector<std::string>& events() const { return events_; }
  std::string EventLogText() const;
  void SetFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }

 private:
  GameHost& host_;
  SimOptions options_;
  SimScenario scenario_;
  nlohmann::json summary_;
  std::vector<std::string> events_;
  FrameHook frameHook_;
};

// Runs the start-up frames (the agreement taken as given) until the level procedure stands, up to
// 120 s of virtual time; its battle controller, or nullptr.
LevelControl* StartUpToLevel(GameHost& host, double dt);

}  // namespace Ombrel::App
