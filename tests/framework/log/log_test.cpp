/*
 * Checks that log calls fill their numbered placeholders and that engine log lines reach the same
 * capture.
 */
#include <gtest/gtest.h>

#include "engine/core/debug_log.h"
#include "framework/log/log.h"

TEST(Log, FillsNumberedFormatsAndSurvivesBadOnes) {
  fw::LogCapture capture;
  fw::Log::Warning("Can not load UI form '{0}' from data table.", 107);
  fw::Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", "a", "b", 1, 2);
  // There is one argument, numbered 0, so {1} has nothing to fill it. The line must still be
  // logged at its level with the placeholder left in the text.
  fw::Log::Error("missing '{1}'", 5);
  ASSERT_EQ(capture.lines().size(), 3u);
  EXPECT_EQ(capture.lines()[0].text, "Can not load UI form '107' from data table.");
  EXPECT_EQ(capture.lines()[1].text, "Load scene 'a' dependency asset 'b', count '1/2'.");
  EXPECT_NE(capture.lines()[2].text.find("missing '{1}'"), std::string::npos);
  EXPECT_EQ(capture.lines()[2].level, fw::LogLevel::Error);
}

TEST(Log, EngineDebugLogReachesTheGameLog) {
  fw::LogCapture capture;
  eng::DebugLog::Error("from the engine");
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Error, "from the engine"));
}
