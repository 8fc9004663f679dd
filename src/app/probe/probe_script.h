#pragma once
// The probe's script: one command a line; "#" at the start of a line or after a blank starts a
// comment.
//   frames N          run N frames (1/60 s each on the virtual clock)
//   seconds S         run the frames of S simulated seconds
//   click PATH[#N] [with TEXT]
//                     press and release the centre of the first (or N-th, from 1) active object
//                     whose scene path ends with PATH and that covers a screen rect (with TEXT:
//                     among those that show TEXT in a text of their own or below); fails when
//                     something else is hit at that centre
//   wait PATH S       run frames until such an object can be clicked (on screen, its centre not
//                     covered, its button interactable); fails after S seconds
//   autoclick PATH[#N] [with TEXT]
//                     from now on, while frames run, click such an object whenever it can be
//                     clicked (checked every tenth of a second); rules added later yield to
//                     earlier ones; "autoclick off" drops them all
//   expect [no] PATH[#N] [with TEXT]
//                     fails unless such an object is on screen (with "no": unless none is)
//   follow PATH [S]   press where the active object PATH stands (its pivot, as a tutorial finger
//                     points), hold S seconds (default one frame), release; fails when none is
//                     shown
//   tap X Y           press and release screenshot pixel X, Y (origin top-left)
//   hold X Y S        press there, keep it down S seconds, release
//   down X Y, move X Y, up X Y
//                     press, drag to, release at screenshot pixel X, Y; one frame each
//   open ID [JSON]    open form ID of the form table with an open parameter from a JSON object
//   open PATH GROUP [JSON]
//                     open the form template at asset PATH into GROUP (forms without an id)
//   close ID          close the open form ID (with its fade)
//   start N           start main-line stage N, as the battle preparation form's button does
//   shot NAME         the frame as NAME.png in the shots folder
//   tree NAME         the live scene as NAME.json in the shots folder (with the open forms'
//                     widget-table problems, each also logged as an error)
//   scene NAME        loads the scene Scenes/NAME/NAME.json beside those running (development
//                     scenes that the game never loads); it is there a few frames later
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrel::App {

enum class ProbeOp {
  Frames,
  Seconds,
  Click,
  Tap,
  Hold,
  Down,
  Move,
  Up,
  Open,
  Close,
  Start,
  Shot,
  Tree,
  Scene,
  Wait,
  AutoClick,
  Follow,
  Expect
};

struct ProbeCommand {
  ProbeOp op = ProbeOp::Frames;
  int line = 0;
  long count = 0;       // Frames
  double x = 0, y = 0;  // Tap, Hold
  double seconds = 0;   // Seconds, Hold, Follow; Wait: the most seconds
  std::string text;     // Click / Wait / AutoClick / Follow path, Shot / Tree / Scene name, Open
                        // asset path (empty: by id); AutoClick: empty for "off"
  std::string
      shows;      // Click / AutoClick / Expect: the text the object shows ("with TEXT"), or empty
  int index = 1;  // Click / AutoClick / Expect: which match, from 1
  bool none = false;    // Expect: "no", the object must not be there
  int formId = 0;       // Open by id, Close
  std::string group;    // Open by path
  std::string param;    // Open: the JSON object's text, or empty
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
