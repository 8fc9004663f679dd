/*
 * Checks the debugger's console limit and its rules for windows. Log lines enter through the
 * global fw::Log calls, while window updates are seen through an int that the test window
 * increments.
 */
#include "framework/debugger/debugger_manager.h"

#include <gtest/gtest.h>

namespace {

struct CountingWindow : fw::DebuggerWindow {
  int* updates;
  explicit CountingWindow(int* u) : updates(u) {}
  void OnUpdate(float, float) override { ++*updates; }
};

TEST(DebuggerManager, TheConsoleKeepsTheLastLogLinesAndOnlyTheSelectedActiveWindowUpdates) {
  fw::DebuggerManager debugger;
  // Three lines are logged against a limit of 2, so "one" is dropped; "two" stays, which is why
  // one warning is still counted.
  debugger.Console().maxLines = 2;
  fw::Log::Info("one");
  fw::Log::Warning("two");
  fw::Log::Error("three");
  ASSERT_EQ(debugger.Console().Lines().size(), 2u);
  EXPECT_EQ(debugger.Console().Lines().back().text, "three");
  EXPECT_EQ(debugger.Console().CountAt(fw::LogLevel::Warning), 1u);

  int updates = 0;
  EXPECT_TRUE(debugger.RegisterDebuggerWindow("Profiler/Frames",
                                              std::make_unique<CountingWindow>(&updates)));
  // The manager already owns a window under this path, so a second one is refused.
  EXPECT_FALSE(
      debugger.RegisterDebuggerWindow("Console", std::make_unique<CountingWindow>(&updates)));
  EXPECT_TRUE(debugger.SelectDebuggerWindow("Profiler/Frames"));
  debugger.Update(0.1f, 0.1f);
  EXPECT_EQ(updates, 0);  // not active
  debugger.SetActiveWindow(true);
  debugger.Update(0.1f, 0.1f);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(debugger.UnregisterDebuggerWindow("Console"));
}

}  // namespace
