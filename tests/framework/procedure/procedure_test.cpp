/*
 * Follows procedures from a component's list of class names to the running state machine. The
 * component creates them through the class registry when it starts, and the manager enters the
 * entrance on a later update and runs it from then on. The two test procedures record their calls
 * in a shared trace and pass a value through the owner's data. Classes must be registered before
 * the component starts, and the static modules must be shut down between tests.
 */
#include "framework/procedure/procedure_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "framework/core/class_registry.h"

namespace {

std::vector<std::string> trace;

struct ProcedureFirst : fw::ProcedureBase {
  void OnInit(fw::ProcedureOwner&) override { trace.push_back("first.init"); }
  void OnEnter(fw::ProcedureOwner&) override { trace.push_back("first.enter"); }
  void OnUpdate(fw::ProcedureOwner& owner, float, float) override {
    trace.push_back("first.update");
    // The value is stored before the change, because the next procedure reads it as soon as it is
    // entered.
    owner.SetData<int>("NextSceneId", 2);
    // Picks the change by registered name, so this class needs no knowledge of the one that
    // follows it.
    ChangeState(owner, std::string_view("Test.ProcedureSecond"));
  }
  void OnLeave(fw::ProcedureOwner&, bool isShutdown) override {
    trace.push_back(isShutdown ? "first.leave!" : "first.leave");
  }
  void OnDestroy(fw::ProcedureOwner&) override { trace.push_back("first.destroy"); }
};

struct ProcedureSecond : fw::ProcedureBase {
  void OnEnter(fw::ProcedureOwner& owner) override {
    trace.push_back("second.enter " + std::to_string(owner.GetData<int>("NextSceneId")));
    // Removing the value after reading it keeps it from being taken for a fresh one later; the
    // test checks that it is gone.
    owner.RemoveData("NextSceneId");
  }
  void OnUpdate(fw::ProcedureOwner& owner, float, float) override {
    trace.push_back("second.update");
  }
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override {
    trace.push_back(isShutdown ? "second.leave!" : "second.leave");
  }
};

class ProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.clear();
    fw::ClassRegistry::Register<ProcedureFirst>("Test.ProcedureFirst");
    fw::ClassRegistry::Register<ProcedureSecond>("Test.ProcedureSecond");
  }
  // Also runs after a test that has shut the modules down itself, so a second shutdown must do no
  // harm.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
};

TEST_F(ProcedureTest, EntranceWaitsForTheFirstUpdateAndChangesLeaveBeforeEnter) {
  eng::World world;
  auto* launcher = world.CreateObject("Launcher");
  auto* pc = launcher->AddComponent<fw::ProcedureComponent>();
  pc->AvailableProcedureTypeNames = {"Test.ProcedureFirst", "Test.ProcedureSecond"};
  pc->EntranceProcedureTypeName = "Test.ProcedureFirst";
  world.RunUpdate(0.016f);  // components start
  auto& manager = fw::ModuleRegistry::Get<fw::ProcedureManager>();
  // Starting the component initializes the procedures but enters none. ProcedureSecond is
  // initialized too, without recording it.
  EXPECT_EQ(trace, std::vector<std::string>{"first.init"});
  manager.Update(0.016f, 0.016f);  // the frame of the start: nothing yet
  EXPECT_EQ(trace, std::vector<std::string>{"first.init"});
  manager.Update(0.016f, 0.016f);  // enters the entrance, no update yet
  manager.Update(0.016f, 0.016f);
  manager.Update(0.016f, 0.016f);
  // Four updates in all: the first does nothing, the second enters, the third updates the first
  // procedure and completes the change within the same call, and the fourth updates the second.
  EXPECT_EQ(trace, (std::vector<std::string>{"first.init", "first.enter", "first.update",
                                             "first.leave", "second.enter 2", "second.update"}));
  EXPECT_FALSE(manager.Owner()->HasData("NextSceneId"));
  EXPECT_NE(manager.GetProcedure<ProcedureSecond>(), nullptr);
  EXPECT_EQ(pc->CurrentProcedure(), manager.GetProcedure<ProcedureSecond>());
  trace.clear();
  fw::ModuleRegistry::ShutdownAll();
  // The current procedure is left with the shutdown flag before any is destroyed.
  EXPECT_EQ(trace, (std::vector<std::string>{"second.leave!", "first.destroy"}));
}

TEST_F(ProcedureTest, AnUnknownProcedureNameIsLoggedAndNothingRuns) {
  fw::LogCapture log;
  eng::World world;
  auto* pc = world.CreateObject("Launcher")->AddComponent<fw::ProcedureComponent>();
  pc->AvailableProcedureTypeNames = {"Test.ProcedureFirst", "Test.Missing"};
  pc->EntranceProcedureTypeName = "Test.ProcedureFirst";
  world.RunUpdate(0.016f);
  fw::ModuleRegistry::Update(0.016f, 0.016f);
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Error, "Can not create procedure instance 'Test.Missing'."));
  // Even first.init is absent: one unknown name in the list stops the whole start, although the
  // entrance itself is registered.
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(pc->CurrentProcedure(), nullptr);
}

TEST(ClassRegistry, CreateGivesTheBaseOrNothing) {
  fw::ClassRegistry::Register<ProcedureFirst>("Test.ProcedureFirst");
  EXPECT_NE(fw::ClassRegistry::Create<fw::ProcedureBase>("Test.ProcedureFirst"), nullptr);
  EXPECT_NE(fw::ClassRegistry::Create<ProcedureFirst>("Test.ProcedureFirst"), nullptr);
  // The class exists but does not derive from the requested type, so the result is null instead of
  // a wrongly typed pointer.
  EXPECT_EQ(fw::ClassRegistry::Create<fw::ProcedureManager>("Test.ProcedureFirst"), nullptr);
  // Names must match in full; a known name behind a prefix is not found.
  EXPECT_EQ(fw::ClassRegistry::Create<fw::ProcedureBase>("Ombrel.Test.ProcedureFirst"), nullptr);
  EXPECT_EQ(fw::ClassRegistry::NameOf<ProcedureFirst>(), "Test.ProcedureFirst");
}

}  // namespace
