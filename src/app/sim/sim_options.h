#pragma once
// The battle simulator's command line:
//   ombrel-sim --stage N --seed S [--dt SECONDS] [--picker first|weighted|script|none] [--scenario
//   FILE]
//              [--max-seconds S] [--data-dir DIR] [--save FILE] [--json FILE] [--events FILE]
//              [--screen WxH] [--shots DIR]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ombrel::App {

// None answers every offer with no buff (the battle goes on unchanged).
enum class BuffPicker { First, Weighted, Script, None };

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
};

constexpr const char* kSimUsage =
    "usage: ombrel-sim --stage N --seed S [--dt SECONDS] [--picker first|weighted|script|none] "
    "[--scenario FILE] "
    "[--max-seconds S] [--data-dir DIR] [--save FILE] [--json FILE] [--events FILE] [--screen WxH] "
    "[--shots DIR]";

// Nothing, with error set, on a missing, unknown or malformed option.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace Ombrel::App
