#pragma once
// A simulator scenario: the probe's grammar (one command a line, "#" starts a comment, waits by
// "seconds S" and "frames N"), run in order from the moment the battle enters Battling.
//   touch X Y SECONDS [cancel]  a finger on screen pixel X, Y (origin top-left) for SECONDS, then
//                               lifted (or cancelled)
//   pause | continue            the battle display's pause button, the pause form's continue
//   quit                        the pause form's quit (the battle settles as lost)
//   start N                     the battle preparation form's start of stage N
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrel::App {

enum class SimOp { Seconds, Frames, Touch, Pause, Continue, Quit, Start };

struct SimCommand {
  SimOp op = SimOp::Seconds;
  int line = 0;
  double seconds = 0;  // Seconds, Touch
  long count = 0;      // Frames; Start: the stage
  double x = 0, y = 0; // Touch
  bool cancel = false; // Touch
};

struct SimScenario {
  std::vector<SimCommand> commands;
};

// The whole scenario, or nothing with error "line N: ..." at the first bad line.
std::optional<SimScenario> ParseSimScenario(std::string_view source, std::string& error);

}  // namespace Ombrel::App
