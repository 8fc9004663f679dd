#pragma once
// The probe's command line:
//   ombrel-probe --data-dir DIR --script FILE [--log FILE] [--status FILE] [--shots DIR]
//                [--screen WxH] [--safe-area X,Y,W,H] [--seed S] [--no-render]
// --seed: the master seed of the game's random streams (default: the streams' fixed one);
// --safe-area: the screen's safe area in screen pixels from the lower-left corner (default: the
// whole screen); --no-render: frames are drawn only for "shot".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ombrel::App {

struct ProbeOptions {
  std::string dataDir;
  std::string scriptPath;
  std::string logPath;
  std::string statusPath;
  std::string shotsDir;
  int screenWidth = 1080;
  int screenHeight = 2340;
  std::optional<std::array<float, 4>> safeArea;  // x, y, w, h
  std::optional<uint64_t> seed;
  bool render = true;
};

constexpr const char* kProbeUsage =
    "usage: ombrel-probe --data-dir DIR --script FILE [--log FILE] [--status FILE] [--shots DIR] "
    "[--screen WxH] "
    "[--safe-area X,Y,W,H] [--seed S] [--no-render]";

// "WIDTHxHEIGHT", each 16 to 8192 pixels (the probe's and the simulator's --screen).
bool ParseScreenSize(const std::string& text, int& width, int& height);

// Nothing, with error set, on a missing or unknown option.
std::optional<ProbeOptions> ParseProbeOptions(const std::vector<std::string>& args,
                                              std::string& error);

}  // namespace Ombrel::App
