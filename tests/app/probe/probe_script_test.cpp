/*
 * Checks the text front end of the probe: scripts and command-line options are parsed from
 * literals, and the resulting fields or error texts are compared. No world is built and the tests
 * share no state, so they can run in any order. Both parsers return an empty result on bad input
 * and put the reason in error, so a success is asserted before the result is dereferenced. One
 * further test covers the whole-name rule for path suffixes.
 */
#include <gtest/gtest.h>

#include "app/probe/probe_options.h"
#include "app/probe/probe_script.h"
#include "app/probe/scene_dump.h"

namespace {
using namespace Ombrel::App;

// Comments, the blank line and indentation leave no commands behind, so ten source lines yield
// eight. The last line has no newline and must still be read.
TEST(ProbeScript, ParsesEveryCommandAndSkipsComments) {
  std::string error;
  auto script = ParseProbeScript(
      "# start\n"
      "frames 3\n"
      "  seconds 1.5   # simulated\n"
      "\n"
      "click /bottom_toggles/army_toggle\n"
      "tap 10 20.5\n"
      "hold 1 2 0.25\n"
      "shot home_1\n"
      "tree home.tree\n"
      "start 2",
      error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->commands.size(), 8u);
  EXPECT_EQ(script->commands[7].op, ProbeOp::Start);
  EXPECT_EQ(script->commands[7].count, 2);
  EXPECT_EQ(script->commands[0].count, 3);
  EXPECT_EQ(script->commands[1].op, ProbeOp::Seconds);
  EXPECT_DOUBLE_EQ(script->commands[1].seconds, 1.5);
  EXPECT_EQ(script->commands[2].text, "bottom_toggles/army_toggle");
  // Source lines are counted from 1 with comments and blanks included: the click follows a
  // comment, two commands and an empty line.
  EXPECT_EQ(script->commands[2].line, 5);
  EXPECT_DOUBLE_EQ(script->commands[3].y, 20.5);
  EXPECT_DOUBLE_EQ(script->commands[4].seconds, 0.25);
  EXPECT_EQ(script->commands[6].op, ProbeOp::Tree);
}

// A form is opened by number or by asset path, and here the path is followed by a group. The JSON
// parameter can be left out and is kept as raw text, inner space included.
TEST(ProbeScript, FormDragAndMatchCommands) {
  std::string error;
  auto script = ParseProbeScript(
      "open 114 {\"GoldNum\": 12}  # the pause form\n"
      "open 105\n"
      "open Assets/GameMain/Tests/A.json Popup {\"type\": \"UIBattlePauseParam\"}\n"
      "click buff_btn#3\n"
      "down 1 2\nmove 3 4\nup 5 6\n",
      error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->commands.size(), 7u);
  const auto& c = script->commands;
  EXPECT_EQ(c[0].op, ProbeOp::Open);
  EXPECT_EQ(c[0].formId, 114);
  EXPECT_EQ(c[0].param, "{\"GoldNum\": 12}");
  EXPECT_TRUE(c[1].param.empty());
  EXPECT_EQ(c[2].text, "Assets/GameMain/Tests/A.json");
  EXPECT_EQ(c[2].group, "Popup");
  EXPECT_EQ(c[3].text, "buff_btn");
  // The number after # leaves the path and becomes the index, while a # after blanks, as on the
  // first line, starts a comment.
  EXPECT_EQ(c[3].index, 3);
  EXPECT_EQ(c[4].op, ProbeOp::Down);
  EXPECT_EQ(c[5].op, ProbeOp::Move);
  EXPECT_DOUBLE_EQ(c[6].y, 6);
}

// Each row is parsed as a script of its own and compared field by field, so the values a command
// does not set are checked too, such as index 1 and seconds 0.
TEST(ProbeScript, WaitExpectFollowAndAutoclick) {
  struct Case {
    const char* line;
    ProbeOp op;
    const char* path;
    int index;
    const char* shows;
    double seconds;
    bool none;
  };
  // Text after "with" runs to the end of the line or to a comment, so it may hold spaces and a
  // colon. "no" is taken off before the path, and "autoclick off" leaves an empty path.
  const Case cases[] = {
      {"wait UISettlementForm/panel/home_btn 900", ProbeOp::Wait, "UISettlementForm/panel/home_btn",
       1, "", 900, false},
      {"expect select_btn#2", ProbeOp::Expect, "select_btn", 2, "", 0, false},
      {"expect no win_skeleton", ProbeOp::Expect, "win_skeleton", 1, "", 0, true},
      {"expect no level_text with LV: 2", ProbeOp::Expect, "level_text", 1, "LV: 2", 0, true},
      {"follow finger_skeleton", ProbeOp::Follow, "finger_skeleton", 1, "", 0, false},
      {"follow /guide_finger_skeleton 2.2", ProbeOp::Follow, "guide_finger_skeleton", 1, "", 2.2,
       false},
      {"autoclick select_btn#1", ProbeOp::AutoClick, "select_btn", 1, "", 0, false},
      {"autoclick select_btn with Howitzer  # a comment", ProbeOp::AutoClick, "select_btn", 1,
       "Howitzer", 0, false},
      {"autoclick off", ProbeOp::AutoClick, "", 1, "", 0, false},
      {"click select_btn#3 with Oil Barrel", ProbeOp::Click, "select_btn", 3, "Oil Barrel", 0,
       false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = ParseProbeScript(c.line, error);
    ASSERT_TRUE(script) << c.line << ": " << error;
    ASSERT_EQ(script->commands.size(), 1u) << c.line;
    const ProbeCommand& got = script->commands[0];
    EXPECT_EQ(got.op, c.op) << c.line;
    EXPECT_EQ(got.text, c.path) << c.line;
    EXPECT_EQ(got.index, c.index) << c.line;
    EXPECT_EQ(got.shows, c.shows) << c.line;
    EXPECT_DOUBLE_EQ(got.seconds, c.seconds) << c.line;
    EXPECT_EQ(got.none, c.none) << c.line;
  }
}

TEST(ProbeScript, BadLinesStopTheWholeScriptWithTheirLineNumber) {
  struct Case {
    const char* source;
    const char* error;
  };
  // Beyond missing words, the rows pin the accepted values: frames are whole and not negative, nan
  // is no coordinate, a match number starts at 1, a wait needs a time above 0 and takes no #N,
  // shot names hold no folder, and a form's parameter must be a JSON object.
  const Case cases[] = {
      {"frames", "line 1: 'frames'"},
      {"frames -1", "line 1: 'frames'"},
      {"frames 2.5", "line 1: 'frames'"},
      {"frames 1\nseconds abc", "line 2: 'seconds'"},
      {"click", "line 1: 'click'"},
      {"click a b", "line 1: 'click'"},
      {"click ///", "line 1: 'click'"},
      {"tap 1", "line 1: 'tap'"},
      {"tap 1 nan", "line 1: 'tap'"},
      {"hold 1 2", "line 1: 'hold'"},
      {"shot ../../etc/x", "line 1: 'shot'"},
      {"shot a/b", "line 1: 'shot'"},
      {"tree .hidden", "line 1: 'tree'"},
      {"\n\njump 3", "line 3: unknown command 'jump'"},
      {"open", "line 1: 'open'"},
      {"open 114 {bad", "line 1: 'open'"},
      {"open 114 [1]", "line 1: 'open'"},
      {"open Some/Path.json", "line 1: 'open PATH GROUP'"},
      {"click a#0", "line 1: 'click PATH#N'"},
      {"down 1", "line 1: 'down'"},
      {"close", "line 1: 'close'"},
      {"close main", "line 1: 'close'"},
      {"start", "line 1: 'start'"},
      {"start one", "line 1: 'start'"},
      {"click a with", "line 1: 'click'"},
      {"wait a", "line 1: 'wait'"},
      {"wait a 0", "line 1: 'wait'"},
      {"wait a#2 3", "line 1: 'wait'"},
      {"follow", "line 1: 'follow'"},
      {"follow a -1", "line 1: 'follow'"},
      {"follow a 1 2", "line 1: 'follow'"},
      {"autoclick", "line 1: 'autoclick'"},
      {"autoclick a b", "line 1: 'autoclick'"},
      {"expect", "line 1: 'expect'"},
      {"expect no", "line 1: 'expect'"},
      {"expect a with", "line 1: 'expect'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseProbeScript(c.source, error)) << c.source;
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the message is free to change.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.source << " gave: " << error;
  }
}

// The failing calls each carry one fault: no --data-dir, --script without its value, a screen of
// 10 x 10 or one lacking its height, an unknown option, and a safe area with a negative size or
// only three numbers.
TEST(ProbeOptions, RequiredAndMalformedOptions) {
  std::string error;
  auto ok = ParseProbeOptions(
      {"--data-dir", "d", "--script", "s", "--screen", "750x1560", "--shots", "o"}, error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->screenWidth, 750);
  EXPECT_EQ(ok->screenHeight, 1560);
  EXPECT_EQ(ok->shotsDir, "o");
  EXPECT_FALSE(ParseProbeOptions({"--script", "s"}, error));
  EXPECT_FALSE(ParseProbeOptions({"--data-dir", "d", "--script"}, error));
  EXPECT_FALSE(ParseProbeOptions({"--data-dir", "d", "--script", "s", "--screen", "10x10"}, error));
  EXPECT_FALSE(ParseProbeOptions({"--data-dir", "d", "--script", "s", "--screen", "1080x"}, error));
  EXPECT_FALSE(ParseProbeOptions({"--data-dir", "d", "--script", "s", "--fast"}, error));
  EXPECT_EQ(error, "unknown option --fast");
  auto area = ParseProbeOptions(
      {"--data-dir", "d", "--script", "s", "--safe-area", "0,0,1080,2240", "--no-render"}, error);
  ASSERT_TRUE(area) << error;
  ASSERT_TRUE(area->safeArea.has_value());
  EXPECT_EQ((*area->safeArea)[3], 2240);
  EXPECT_FALSE(area->render);
  EXPECT_FALSE(
      ParseProbeOptions({"--data-dir", "d", "--script", "s", "--safe-area", "0,0,-1,5"}, error));
  EXPECT_FALSE(
      ParseProbeOptions({"--data-dir", "d", "--script", "s", "--safe-area", "0,0,5"}, error));
  // ok still holds the first parse, as the later calls return results of their own. A seed left
  // out stays unset rather than becoming 0.
  EXPECT_FALSE(ok->seed.has_value());
  auto seeded = ParseProbeOptions({"--data-dir", "d", "--script", "s", "--seed", "7"}, error);
  ASSERT_TRUE(seeded) << error;
  EXPECT_EQ(seeded->seed, 7u);
  for (const char* bad : {"-1", "seven", "7x", ""})
    EXPECT_FALSE(ParseProbeOptions({"--data-dir", "d", "--script", "s", "--seed", bad}, error))
        << bad;
}

// A suffix counts only where it begins at a slash or at the start of the path, so NotAccept does
// not match Accept. An empty suffix matches nothing.
TEST(ProbeClick, PathSuffixMatchesWholeNamesOnly) {
  EXPECT_TRUE(PathEndsWith("UI/MainForm/Accept", "Accept"));
  EXPECT_TRUE(PathEndsWith("Accept", "Accept"));
  EXPECT_TRUE(PathEndsWith("MainForm/bottom_toggles/army_toggle", "bottom_toggles/army_toggle"));
  EXPECT_FALSE(PathEndsWith("UI/NotAccept", "Accept"));
  EXPECT_FALSE(PathEndsWith("Accept/child", "Accept"));
  EXPECT_FALSE(PathEndsWith("Accept", ""));
}

TEST(ProbeScript, SceneTakesOneSafeSceneName) {
  std::string error;
  auto script = ParseProbeScript("scene DevTools", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->commands[0].op, ProbeOp::Scene);
  EXPECT_EQ(script->commands[0].text, "DevTools");
  for (const char* bad : {"scene", "scene ../Level", "scene a/b", "scene A B"}) {
    EXPECT_FALSE(ParseProbeScript(bad, error)) << bad;
    EXPECT_EQ(error.rfind("line 1: 'scene'", 0), 0u) << bad << " gave: " << error;
  }
}

}  // namespace
