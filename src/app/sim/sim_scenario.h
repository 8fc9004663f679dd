#pragma once
// A simulator scenario: the probe's grammar (one command a line, "#" starts a comment, waits by
// "seconds S" and "frames N"), run in order from the moment the battle enters Battling.
//   touch X Y SECONDS [cancel]  a finger on screen pixel X, Y (origin top-left) for SECONDS, then
//                               lifted (or cancelled)
//   pause | continue            the battle display's pause button, the pause form's continue
//   quit                        the pause form's quit (the battle settles as lost)
//   start N                     the battle preparation form's start of stage N
//   shot NAME                   the frame as NAME.png in the --shots folder
//   waves off | waves on        the stage's waves stop (or go on) spawning from here
//   buff ID                     the script picker's next pick (not timed: the ids are taken in
//                               order, one at each level-up offer)
//   carriage ID                 a carriage of weapon ID joins the train, as a gained buff adds one
//   grant ID                    the buff ID gained at once, as its pick from an offer would be
//                               (refused with a warning unless the buff pool holds it now)
//   monster ID COUNT            COUNT monsters of monster id ID spawned at once, as a wave would
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrel::App {

enum class SimOp {
  Seconds,
  Frames,
  Touch,
  Pause,
  Continue,
  Quit,
  Start,
  Shot,
  Carriage,
  Monster,
  Waves,
  Grant
};

struct SimCommand {
  SimOp op = SimOp::Seconds;
  int line = 0;
  double seconds = 0;  // Seconds, Touch
  long count =
      0;  // Frames; Start: the stage; Carriage: the weapon; Monster: how many; Waves: 1 on, 0 off
  long id = 0;          // Monster: the monster id; Grant: the buff id
  double x = 0, y = 0;  // Touch
  bool cancel = false;  // Touch
  std::string name;     // Shot
};

struct SimScenario {
  std::vector<SimCommand> commands;
  std::vector<int> buffScript;  // the script picker's picks, in order
};

// The whole scenario, or nothing with error "line N: ..." at the first bad line.
std::optional<SimScenario> ParseSimScenario(std::string_view source, std::string& error);

}  // namespace Ombrel::App
