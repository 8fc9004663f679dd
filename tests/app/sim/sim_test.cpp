/*
 * Checks how the simulator's options and scenario text are parsed, and pins the text hash to known
 * values. No battle is run: the parsers take literals and give back a result, or nothing together
 * with an error text. Options describe either one stage or a campaign, and the tests keep the two
 * sets apart; a scenario yields timed commands and a separate list of buffs.
 */
#include "app/sim/sim_options.h"
#include "app/sim/sim_runner.h"
#include "app/sim/sim_scenario.h"
#include "engine/core/fnv1a.h"

#include <gtest/gtest.h>

namespace Ombrel::App {
namespace {

TEST(SimOptionsTest, StageAndSeedAreRequiredAndValuesChecked) {
  std::string error;
  auto o = ParseSimOptions({"--stage", "3", "--seed", "7", "--picker", "weighted", "--dt", "0.02",
                            "--screen", "750x1560"},
                           error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->stage, 3);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->picker, BuffPicker::Weighted);
  EXPECT_EQ(o->screenWidth, 750);
  // Each row has one fault: no seed, a negative seed, a zero time step, an unknown picker name and
  // an unknown option.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--stage", "1"},
                                              {"--stage", "1", "--seed", "-1"},
                                              {"--stage", "1", "--seed", "1", "--dt", "0"},
                                              {"--stage", "1", "--seed", "1", "--picker", "best"},
                                              {"--stage", "1", "--seed", "1", "--fast", "1"}}) {
    EXPECT_FALSE(ParseSimOptions(bad, error)) << bad.back();
    EXPECT_FALSE(error.empty());
  }
}

// A campaign needs neither stage nor seed, and its defaults are the weighted picker and greedy
// spending.
TEST(SimOptionsTest, TheCampaignTakesNoStageAndItsOwnOptionsOnlyWithIt) {
  std::string error;
  auto o = ParseSimOptions({"--campaign", "--seed", "4", "--tries", "3", "--policy", "none",
                            "--last-stage", "2", "--report", "out"},
                           error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->campaign);
  EXPECT_EQ(o->seed, 4u);
  EXPECT_EQ(o->tries, 3);
  EXPECT_EQ(o->policy, SpendPolicy::None);
  EXPECT_EQ(o->lastStage, 2);
  EXPECT_EQ(o->reportDir, "out");
  EXPECT_EQ(o->picker, BuffPicker::Weighted) << "the campaign picks by weight unless told";
  // The picker stands before --campaign here, so the campaign's default must not overwrite a
  // choice already read.
  o = ParseSimOptions({"--picker", "first", "--campaign"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->picker, BuffPicker::First);
  EXPECT_EQ(o->policy, SpendPolicy::Greedy);
  // The last two rows mirror the first: --tries and --report belong to the campaign and are
  // refused with a stage. Rows need at least three words, since the message prints bad[2].
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--campaign", "--stage", "2"},
        {"--campaign", "--tries", "0"},
        {"--campaign", "--policy", "lavish"},
        {"--campaign", "--scenario", "x.scenario"},
        {"--stage", "1", "--seed", "1", "--tries", "2"},
        {"--stage", "1", "--seed", "1", "--report", "out"}}) {
    EXPECT_FALSE(ParseSimOptions(bad, error)) << bad[1] << " " << bad[2];
    EXPECT_FALSE(error.empty());
  }
}

// count means something else per command: the number after start, the weapon after carriage. A
// touch with a position but no duration is refused, and the error names its line, counted from 1.
TEST(SimScenarioTest, ReadsTheCommandsAndNamesTheFirstBadLine) {
  std::string error;
  auto s = ParseSimScenario(
      "# focus fire\nseconds 10\ntouch 100 200 1.5 cancel\npause\ncontinue\nquit\nstart "
      "2\ncarriage 101\n",
      error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->commands.size(), 7u);
  EXPECT_EQ(s->commands[6].op, SimOp::Carriage);
  EXPECT_EQ(s->commands[6].count, 101);
  EXPECT_FALSE(ParseSimScenario("carriage\n", error)) << "a carriage names its weapon";
  EXPECT_EQ(s->commands[1].op, SimOp::Touch);
  EXPECT_TRUE(s->commands[1].cancel);
  EXPECT_EQ(s->commands[5].count, 2);
  EXPECT_FALSE(ParseSimScenario("pause\ntouch 1 2\n", error));
  EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
}

// Counts 0 and 1001 lie just outside the range; the id must be a number, and a third value is one
// too many.
TEST(SimScenarioTest, AMonsterLineTakesAnIdAndACountOfOneToAThousand) {
  std::string error;
  auto s = ParseSimScenario("monster 300101 3\n", error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->commands.size(), 1u);
  EXPECT_EQ(s->commands[0].op, SimOp::Monster);
  EXPECT_EQ(s->commands[0].id, 300101);
  EXPECT_EQ(s->commands[0].count, 3);
  for (const char* bad : {"monster 300101\n", "monster 300101 0\n", "monster 300101 1001\n",
                          "monster x 2\n", "monster 1 2 3\n"})
    EXPECT_FALSE(ParseSimScenario(bad, error)) << bad;
}

// waves uses count as a switch, 0 for off and 1 for on. buff lines go to buffScript in file order
// and take no place among the commands, so six lines give four commands with the grant at index 2.
TEST(SimScenarioTest, WavesSwitchTheScriptPickersBuffsInOrderAndTimedGrants) {
  std::string error;
  auto s = ParseSimScenario("waves off\nbuff 10100\nseconds 5\nbuff 10001\ngrant 10200\nwaves on\n",
                            error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->commands.size(), 4u) << "the buff lines are not timed, the grants are";
  EXPECT_EQ(s->commands[0].op, SimOp::Waves);
  EXPECT_EQ(s->commands[0].count, 0);
  EXPECT_EQ(s->commands[2].op, SimOp::Grant);
  EXPECT_EQ(s->commands[2].id, 10200);
  EXPECT_EQ(s->commands[3].count, 1);
  EXPECT_EQ(s->buffScript, (std::vector<int>{10100, 10001}));
  for (const char* bad : {"waves\n", "waves maybe\n", "buff\n", "buff 0\n", "buff x\n",
                          "buff 1 2\n", "grant\n", "grant -3\n", "grant 10100 2\n"})
    EXPECT_FALSE(ParseSimScenario(bad, error)) << bad;
  std::vector<std::string> args = {"--stage", "1", "--seed", "1", "--picker", "script"};
  EXPECT_EQ(ParseSimOptions(args, error)->picker, BuffPicker::Script);
  args.back() = "none";
  EXPECT_EQ(ParseSimOptions(args, error)->picker, BuffPicker::None);
}

// FNV-1a mixes in a byte by xor before it multiplies; the value for "a" would differ with the two
// steps swapped, so it pins their order.
TEST(SimHashTest, FnvOfKnownTexts) {
  EXPECT_EQ(eng::Fnv1a64(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(eng::Fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
}

}  // namespace
}  // namespace Ombrel::App
