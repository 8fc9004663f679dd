/*
 * Parses the probe's script text into a list of commands, one per line, and stops at the first bad
 * line with its number. ParseProbeScript cuts comments, splits the line into words and lets the
 * first word choose which arguments are checked and stored. Free text and JSON are taken from the
 * raw line through FromWord, since splitting would lose their spacing. Nothing runs during
 * parsing, so a mistake on the last line is found before the first command is played.
 */
#include "app/probe/probe_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Ombrel::App {
namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number that fits: "12a", "+5" and an empty word are refused. The output
// may have changed even on false.
bool ToLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToDouble(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also reads "inf" and "nan", which would slip through range tests such as c.seconds
  // < 0, so they are refused here.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The line from its n-th word on (words split at blanks), or "" when it has fewer.
std::string_view FromWord(std::string_view line, size_t n) {
  // Skips n words and keeps the spacing of the rest: with n = 3, "click Accept with Buy  now"
  // gives "Buy  now", both blanks included.
  size_t pos = 0;
  for (size_t i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t\r", pos);
    if (pos == std::string_view::npos) return {};
    pos = line.find_first_of(" \t\r", pos);
    if (pos == std::string_view::npos) return {};
  }
  pos = line.find_first_not_of(" \t\r", pos);
  if (pos == std::string_view::npos) return {};
  size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

// PATH[#N]: leading slashes dropped, the match number split off.
bool ParseTargetPath(const std::string& word, ProbeCommand& c) {
  c.text = word;
  while (!c.text.empty() && c.text.front() == '/') c.text.erase(c.text.begin());
  // The last '#' splits off the number: "//menu/Accept#2" becomes "menu/Accept" with index 2. On
  // false the command may be half filled, so callers must drop it.
  if (auto at = c.text.rfind('#'); at != std::string::npos) {
    long n = 0;
    if (!ToLong(c.text.substr(at + 1), n) || n < 1 || n > 10000) return false;
    c.index = int(n);
    c.text.erase(at);
  }
  return !c.text.empty();
}

std::string BadPath(const std::string& op, const std::string& word) {
  return word.find('#') != std::string::npos ? "'" + op + " PATH#N' takes a match number N from 1"
                                             : "'" + op + "' needs a name after the slashes";
}

// Fewer than ten digits means at most 999999999, so the conversions to int further down lose
// nothing.
bool IsWholeNumber(const std::string& s) {
  return !s.empty() && s.size() < 10 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// With no slash allowed and no dot in front, a name such as ".." is refused and an accepted one
// stays a single path element. The runner appends the extension itself.
bool IsSafeOutputName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

std::optional<ProbeScript> ParseProbeScript(std::string_view source, std::string& error) {
  ProbeScript script;
  int lineNo = 0;
  size_t pos = 0;
  // A last line without a newline moves pos one past the end, which stops the loop. A source
  // ending in a newline gives one more empty line, skipped like other blank ones.
  while (pos <= source.size()) {
    size_t nl = source.find('\n', pos);
    std::string_view line =
        source.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? source.size() + 1 : nl + 1;
    ++lineNo;
    // A '#' starts a comment only at the start of the line or after a blank, so in "click Accept#2
    // # again" the match number survives and the rest is cut.
    for (size_t hash = line.find('#'); hash != std::string_view::npos;
         hash = line.find('#', hash + 1))
      if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
        line = line.substr(0, hash);
        break;
      }
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) -> std::optional<ProbeScript> {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    ProbeCommand c;
    c.line = lineNo;
    const std::string& op = w[0];
    // Counts the words after the command. Each branch tests it before reading w[1] and beyond, and
    // that order must stay, because a short line has no such words.
    size_t args = w.size() - 1;
    if (op == "frames") {
      if (args != 1 || !ToLong(w[1], c.count) || c.count < 0 || c.count > 1000000)
        return fail("'frames' takes one whole number of frames (0 to 1000000)");
      c.op = ProbeOp::Frames;
    } else if (op == "seconds") {
      if (args != 1 || !ToDouble(w[1], c.seconds) || c.seconds < 0 || c.seconds > 10000)
        return fail("'seconds' takes one number of seconds (0 to 10000)");
      c.op = ProbeOp::Seconds;
    } else if (op == "click" || op == "autoclick") {
      c.op = op == "click" ? ProbeOp::Click : ProbeOp::AutoClick;
      // The command goes out with an empty text, which the runner takes as the order to drop its
      // rules. A real rule can not look like this, since ParseTargetPath refuses an empty path.
      if (op == "autoclick" && args == 1 && w[1] == "off") {
        script.commands.push_back(std::move(c));
        continue;
      }
      bool withText = args >= 3 && w[2] == "with";
      if (args != 1 && !withText)
        return fail("'" + op +
                    "' takes one scene path, such as Accept or bottom_toggles/army_toggle" +
                    ", then optionally 'with TEXT'");
      if (!ParseTargetPath(w[1], c)) return fail(BadPath(op, w[1]));
      if (withText) c.shows = std::string(FromWord(line, 3));
    } else if (op == "expect") {
      c.op = ProbeOp::Expect;
      // first is the word holding the path. In "expect no Shop with Sold out" it is 2, "with" is
      // word 3 and the text starts at word 4. "expect no" alone fails for want of a path; an
      // object named "no" can be written "/no".
      size_t first = 1;
      if (args >= 1 && w[1] == "no") {
        c.none = true;
        first = 2;
      }
      bool withText = args >= first + 2 && w[first + 1] == "with";
      if (args < first || (args != first && !withText) || !ParseTargetPath(w[first], c))
        return fail("'expect' takes [no] PATH[#N], then optionally 'with TEXT'");
      if (withText) c.shows = std::string(FromWord(line, first + 2));
    } else if (op == "wait") {
      // A match number other than 1 is refused, and so is a wait of 0 seconds.
      if (args != 2 || !ParseTargetPath(w[1], c) || c.index != 1 || !ToDouble(w[2], c.seconds) ||
          c.seconds <= 0 || c.seconds > 10000)
        return fail("'wait' takes a scene path and the most seconds to wait (up to 10000)");
      c.op = ProbeOp::Wait;
    } else if (op == "follow") {
      if ((args != 1 && args != 2) || !ParseTargetPath(w[1], c) || c.index != 1 ||
          (args == 2 && (!ToDouble(w[2], c.seconds) || c.seconds < 0 || c.seconds > 10000)))
        return fail("'follow' takes a scene path, then optionally the seconds to hold");
      c.op = ProbeOp::Follow;
    } else if (op == "tap" || op == "hold") {
      bool hold = op == "hold";
      // X and Y need only be finite; they are not held to the screen's size, which the parser does
      // not know.
      if (args != (hold ? 3u : 2u) || !ToDouble(w[1], c.x) || !ToDouble(w[2], c.y) ||
          (hold && (!ToDouble(w[3], c.seconds) || c.seconds < 0 || c.seconds > 10000)))
        return fail(hold ? "'hold' takes X Y SECONDS"
                         : "'tap' takes X Y (screen pixels from the top-left)");
      c.op = hold ? ProbeOp::Hold : ProbeOp::Tap;
    } else if (op == "down" || op == "move" || op == "up") {
      if (args != 2 || !ToDouble(w[1], c.x) || !ToDouble(w[2], c.y))
        return fail("'" + op + "' takes X Y (screen pixels from the top-left)");
      c.op = op == "down" ? ProbeOp::Down : op == "move" ? ProbeOp::Move : ProbeOp::Up;
    } else if (op == "open") {
      if (args < 1)
        return fail(
            "'open' takes a form id, or an asset path and a group, then an optional JSON object");
      c.op = ProbeOp::Open;
      size_t paramWord = 2;
      // A word of one to nine digits is a form id and leaves the path empty, which is how the
      // runner tells the two forms of the command apart. Anything else is read as an asset path.
      if (IsWholeNumber(w[1])) {
        long id = 0;
        ToLong(w[1], id);
        c.formId = int(id);
      } else {
        // A second word starting with a brace is the JSON parameter, which means that the group
        // was left out.
        if (args < 2 || w[2].front() == '{')
          return fail("'open PATH GROUP' needs the form group after the path");
        c.text = w[1];
        c.group = w[2];
        paramWord = 3;
      }
      c.param = std::string(FromWord(line, paramWord));
      if (!c.param.empty()) {
        // Parsing without exceptions marks bad JSON as discarded. The result serves only as a
        // check: the command keeps the text as it was typed.
        nlohmann::json j = nlohmann::json::parse(c.param, nullptr, false);
        if (j.is_discarded() || !j.is_object())
          return fail("'open' takes its parameter as one JSON object");
      }
    } else if (op == "close") {
      long id = 0;
      if (args != 1 || !IsWholeNumber(w[1]) || !ToLong(w[1], id))
        return fail("'close' takes the id of an open form");
      c.op = ProbeOp::Close;
      c.formId = int(id);
    } else if (op == "start") {
      long id = 0;
      if (args != 1 || !IsWholeNumber(w[1]) || !ToLong(w[1], id))
        return fail("'start' takes a stage id");
      c.op = ProbeOp::Start;
      // The stage id travels in count, the field that 'frames' uses for its number, and the runner
      // reads it back from there.
      c.count = id;
    } else if (op == "shot" || op == "tree") {
      if (args != 1 || !IsSafeOutputName(w[1]))
        return fail("'" + op + "' takes one name of letters, digits, '_', '-' or '.'");
      c.op = op == "shot" ? ProbeOp::Shot : ProbeOp::Tree;
      c.text = w[1];
    } else if (op == "scene") {
      // The name becomes a path: the same safe characters as output names.
      if (args != 1 || !IsSafeOutputName(w[1]))
        return fail("'scene' takes one scene name, such as DevTools");
      c.op = ProbeOp::Scene;
      c.text = w[1];
    } else {
      return fail("unknown command '" + op + "'");
    }
    // Reached only when the line has passed its checks, so a stored command is complete.
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace Ombrel::App
