/*
 * Checks that the module registry creates modules on request, runs them from high to low priority
 * and keeps going when one throws. A second test lets a FrameworkDriver in a world do the updating
 * and the shutdown.
 */
#include "framework/core/framework_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "framework/core/framework_driver.h"
#include "framework/log/log.h"

namespace {

// Shared by the whole file because the registry constructs the modules itself and the tests can't
// hand them a log. Each test clears it first.
std::vector<std::string> trace;

// A different P makes a different type, so the registry keeps a separate module for it.
template <int P>
struct Module : fw::FrameworkModule {
  int Priority() const override { return P; }
  void Update(float, float) override {
    trace.push_back("update " + std::to_string(P));
    if (P == 5) throw std::runtime_error("module broke");
  }
  void Shutdown() override { trace.push_back("shutdown " + std::to_string(P)); }
};

TEST(ModuleRegistry, UpdatesByPriorityGuardedAndShutsDownProceduresFirstEventsLast) {
  trace.clear();
  fw::LogCapture log;
  fw::ModuleRegistry::Get<Module<0>>();
  fw::ModuleRegistry::Get<Module<fw::ModulePriority::Event>>();
  fw::ModuleRegistry::Get<Module<fw::ModulePriority::Procedure>>();
  // The modules are requested out of priority order, so the sorted trace can't be a result of
  // creation order.
  fw::ModuleRegistry::Get<Module<5>>();
  EXPECT_EQ(&fw::ModuleRegistry::Get<Module<0>>(), fw::ModuleRegistry::TryGet<Module<0>>());
  fw::ModuleRegistry::Update(0, 0);
  // "update 0" comes after the module that throws, so the exception was caught and the rest still
  // ran.
  EXPECT_EQ(trace, (std::vector<std::string>{"update 100", "update 5", "update 0", "update -100"}));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "module broke"));
  trace.clear();
  fw::ModuleRegistry::ShutdownAll();
  EXPECT_EQ(trace, (std::vector<std::string>{"shutdown 100", "shutdown 5", "shutdown 0",
                                             "shutdown -100"}));
  EXPECT_EQ(fw::ModuleRegistry::Count(), 0u);
}

TEST(FrameworkDriver, TicksModulesEveryFrameAndComponentsAreFoundByType) {
  trace.clear();
  eng::World world;
  auto* launcher = world.CreateObject("Launcher");
  launcher->AddComponent<fw::FrameworkDriver>();
  auto* base = launcher->AddComponent<fw::BaseComponent>();
  fw::ModuleRegistry::Get<Module<0>>();
  world.RunUpdate(0.016f);
  EXPECT_EQ(trace, std::vector<std::string>{"update 0"});
  EXPECT_EQ(fw::FrameworkComponents::Get<fw::BaseComponent>(), base);
  // Destroying the launcher takes the driver with it, and that shuts the modules down.
  world.DestroyImmediate(launcher);
  EXPECT_EQ(fw::ModuleRegistry::Count(), 0u);
}

}  // namespace
