#pragma once
// The battle simulator's command line:
//   ombrel-sim --stage N --seed S [--dt SECONDS] [--picker first|weighted|script|none] [--scenario
//   FILE]
//              [--max-seconds S] [--data-dir DIR] [--save FILE] [--json FILE] [--events FILE]
//              [--screen WxH] [--shots DIR]
//   ombrel-sim --campaign [--seed S] [--tries N] [--policy greedy|none] [--last-stage N]
//              [--json FILE] [--report DIR] (and --dt, --picker, --max-seconds, --data-dir, --save)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ombrel::App {

// None answers every offer with no buff (the battle goes on unchanged).
enum class BuffPicker { First, Weighted, Script, None };

// How the campaign spends the gold after each battle: Greedy buys the cheapest affordable upgrade
// (a weapon level or a captain node) again and again; None never spends.
enum class SpendPolicy { Greedy, None };

struct SimOptions {
  int stage = 0;
  uint64_t seed = 0;
  double dt = 1.0 / 60.0;
  BuffPicker picker = BuffPicker::First;
  std::string scenarioPath;
  double maxSeconds = 600;  // seconds since Battling
  std::string dataDir;      // empty: a fresh temporary folder
  std::string savePath;     // empty: a fresh player
  std::string jsonPath;
  std::string eventsPath;
  std::string
      shotsDir;  // where the scenario's "shot NAME" writes NAME.png (frames drawn only then)
  double monsterHealthScale = 1;  // not on the command line: the stress benchmark sets it
  int screenWidth = 1080;
  int screenHeight = 2340;
  // The campaign: every stage from the save's highest on, each tried up to `tries` times.
  bool campaign = false;
  int tries = 5;
  SpendPolicy policy = SpendPolicy::Greedy;
  int lastStage = 0;  // 0: the stage table's last
  std::string reportDir;
};

constexpr const char* kSimUsage =
    "usage: ombrel-sim --stage N --seed S [--dt SECONDS] [--picker first|weighted|script|none] "
    "[--scenario FILE] "
    "[--max-seconds S] [--data-dir DIR] [--save FILE] [--json FILE] [--events FILE] [--screen WxH] "
    "[--shots DIR]\n"
    "       ombrel-sim --campaign [--seed S] [--tries N] [--policy greedy|none] [--last-stage N] "
    "[--json FILE] [--report DIR]";

// Nothing, with error set, on a missing, unknown or malformed option.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace Ombrel::App
