#pragma once
// The probe's script: one command a line, "#" starts a comment.
//   frames N          run N frames (1/60 s each on the virtual clock)
//   seconds S         run the frames of S simulated seconds
//   click PATH        press and release the centre of the first active object whose scene path
//                     ends with PATH and that covers a screen rect
//   tap X Y           press and release screenshot pixel X, Y (origin top-left)
//   hold X Y S        press there, keep it down S seconds, release
//   shot NAME         the frame as NAME.png in the shots folder
//   tree NAME         the live scene as NAME.json in the shots folder
//   scene NAME        loads the scene Scenes/NAME/NAME.json beside those running (development
//                     scenes that the game never loads); it is there a few frames later
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrel::App {

enum class ProbeOp { Frames, Seconds, Click, Tap, Hold, Shot, Tree, Scene };

struct ProbeCommand {
  ProbeOp op = ProbeOp::Frames;
  int line = 0;
  long count = 0;        // Frames
  double x = 0, y = 0;   // Tap, Hold
  double seconds = 0;    // Seconds, Hold
  std::string text;      // Click path, Shot / Tree / Scene name
};

struct ProbeScript {
  std::vector<ProbeCommand> commands;
};

// Parses the whole script; on the first bad line gives nothing and sets error to
// "line N: ..." so nothing runs from a script that can not run to its end.
std::optional<ProbeScript> ParseProbeScript(std::string_view source, std::string& error);

// Shot and tree names become file names: letters, digits, '_', '-' and '.', not starting with '.'.
bool IsSafeOutputName(std::string_view name);

}  // namespace Ombrel::App
