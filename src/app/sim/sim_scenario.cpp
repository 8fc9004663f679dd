/*
 * Turns the scenario text into a list of commands, one per line, for SimRunner to carry out in
 * order. Each line is cut at its '#', split at white space and checked by its first word. The
 * "buff" lines go into buffScript instead, the list from which the script picker takes its ids.
 * The first bad line ends the parse with its number and no scenario; an empty text gives an empty
 * scenario.
 */
#include "app/sim/sim_scenario.h"

#include "app/probe/probe_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Ombrel::App {

namespace {
// The whole word must be used up, so "1.5s" fails. from_chars also reads "inf" and "nan", which
// the last test turns away.
bool Number(const std::string& text, double& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}
bool Whole(const std::string& text, long& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
}  // namespace

std::optional<SimScenario> ParseSimScenario(std::string_view source, std::string& error) {
  SimScenario scenario;
  std::istringstream lines{std::string(source)};
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Blank and comment lines are skipped but already counted, so error messages give the line as
    // seen in an editor.
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) -> std::optional<SimScenario> {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    SimCommand c;
    c.line = lineNo;
    const std::string& op = w[0];
    if (op == "seconds") {
      c.op = SimOp::Seconds;
      if (w.size() != 2 || !Number(w[1], c.seconds) || c.seconds < 0)
        return fail("seconds takes S >= 0");
    } else if (op == "frames") {
      c.op = SimOp::Frames;
      if (w.size() != 2 || !Whole(w[1], c.count) || c.count < 0) return fail("frames takes N >= 0");
    } else if (op == "touch") {
      c.op = SimOp::Touch;
      bool shape = w.size() == 4 || (w.size() == 5 && w[4] == "cancel");
      // The shape is tested first: it guarantees that w[1] to w[3] exist before they are read.
      if (!shape || !Number(w[1], c.x) || !Number(w[2], c.y) || !Number(w[3], c.seconds) ||
          c.seconds < 0)
        return fail("touch takes X Y SECONDS [cancel]");
      c.cancel = w.size() == 5;
    } else if (op == "pause" || op == "continue" || op == "quit") {
      c.op = op == "pause" ? SimOp::Pause : op == "continue" ? SimOp::Continue : SimOp::Quit;
      if (w.size() != 1) return fail(op + " takes nothing");
    } else if (op == "start") {
      c.op = SimOp::Start;
      if (w.size() != 2 || !Whole(w[1], c.count)) return fail("start takes a stage id");
    } else if (op == "carriage") {
      c.op = SimOp::Carriage;
      if (w.size() != 2 || !Whole(w[1], c.count)) return fail("carriage takes a weapon id");
    } else if (op == "shot") {
      c.op = SimOp::Shot;
      if (w.size() != 2 || !IsSafeOutputName(w[1]))
        return fail("shot takes one name of letters, digits, '_', '-' or '.'");
      c.name = w[1];
    } else if (op == "waves") {
      c.op = SimOp::Waves;
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail("waves takes on or off");
      c.count = w[1] == "on" ? 1 : 0;
    } else if (op == "buff" || op == "grant") {
      long id = 0;
      // The upper bound keeps the id within int for the casts made later.
      if (w.size() != 2 || !Whole(w[1], id) || id <= 0 || id > 1000000000)
        return fail(op + " takes a buff id");
      if (op == "buff") {
        scenario.buffScript.push_back(int(id));
        // Skips the push at the loop's end, so a "buff" line takes no place among the commands,
        // and where it stands between them makes no difference.
        continue;
      }
      c.op = SimOp::Grant;
      c.id = id;
    } else if (op == "monster") {
      c.op = SimOp::Monster;
      if (w.size() != 3 || !Whole(w[1], c.id) || !Whole(w[2], c.count) || c.count < 1 ||
          c.count > 1000)
        return fail("monster takes a monster id and a count of 1 to 1000");
    } else {
      return fail("unknown command '" + op + "'");
    }
    scenario.commands.push_back(c);
  }
  return scenario;
}

}  // namespace Ombrel::App
