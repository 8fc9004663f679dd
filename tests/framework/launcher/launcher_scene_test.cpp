/*
 * Runs the framework inside the engine's own frame loop and checks in which frame things happen.
 * The first test builds the launcher object from a scene document, the second by hand with a
 * chosen component order. The procedures append to a shared trace, which each test clears first
 * and compares at the end. Each test destroys its launcher object when done, because the
 * framework's modules live in a static registry that outlasts the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/templates/asset_provider.h"
#include "engine/templates/template_instantiator.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_driver.h"
#include "framework/event/event_pool.h"
#include "framework/launcher/core_component_types.h"
#include "framework/procedure/procedure_manager.h"

namespace {

std::vector<std::string> trace;

struct PingEventArgs : fw::GameEventArgs {
  static inline const int EventId = fw::EventIdOf<PingEventArgs>();
  int Id() const override { return EventId; }
  void Clear() override {}
};

// Fires an event on entering; counts what arrives in the frames after.
struct TestProcedureLaunch : fw::ProcedureBase {
  void OnEnter(fw::ProcedureOwner&) override {
    trace.push_back("enter");
    auto* events = fw::FrameworkComponents::Get<fw::EventComponent>();
    // Subscribing comes before firing, and the handler is bound to this procedure object.
    events->Subscribe(PingEventArgs::EventId, fw::EventHandler(this, &TestProcedureLaunch::OnPing));
    // Fire only queues the arguments. An immediate call would also give "enter" then "ping", but
    // the order in the trace is the same, so the frame comment in the test describes the delivery.
    events->Fire(this, fw::ReferencePool::Acquire<PingEventArgs>());
  }
  void OnUpdate(fw::ProcedureOwner&, float, float) override { trace.push_back("update"); }
  void OnPing(void* sender, fw::GameEventArgs&) {
    // A sender other than the procedure itself would show up as "ping?" and fail the trace
    // comparison.
    trace.push_back(sender == this ? "ping" : "ping?");
  }
};

TEST(LauncherScene, TheDriverRunsTheProcedureAndDeliversEventsInTheRealFrameLoop) {
  trace.clear();
  // The scene names its components and the procedure class as text, so both registrations must
  // come before the document is loaded.
  fw::RegisterCoreComponentTypes();
  fw::ClassRegistry::Register<TestProcedureLaunch>("Ombrel.TestProcedureLaunch");
  nlohmann::json scene =
      nlohmann::json::parse(R"({"roots": [{"name": "GameFramework", "components": [
      {"type": "FrameworkDriver"}, {"type": "BaseComponent", "editorResourceMode": true},
      {"type": "EventComponent"}, {"type": "FsmComponent"}, {"type": "ObjectPoolComponent"},
      {"type": "DataTableComponent"}, {"type": "ConfigComponent"}, {"type": "LocalizationComponent"},
      {"type": "SettingComponent"}, {"type": "WebRequestComponent"},
      {"type": "ProcedureComponent", "availableProcedureTypeNames": ["Ombrel.TestProcedureLaunch"],
       "entranceProcedureTypeName": "Ombrel.TestProcedureLaunch"}]}]})");
  eng::World world;
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator instantiator(world, assets);
  auto& launcher = world.CreateScene("Launcher");
  auto loaded =
      instantiator.LoadSceneDocument(scene, "Assets/GameMain/Scenes/Launcher.json", launcher);
  ASSERT_TRUE(loaded) << loaded.ErrorText();
  ASSERT_NE(fw::FrameworkComponents::Get<fw::BaseComponent>(), nullptr);
  EXPECT_TRUE(fw::FrameworkComponents::Get<fw::BaseComponent>()->EditorResourceMode);

  eng::VirtualClock clock;
  eng::FrameLoop loop(world, clock);
  for (int i = 0; i < 4; ++i) {
    clock.Advance(1.0 / 60);
    loop.Tick();
    // The bar closes a frame, so the trace shows both the order of calls and the frame they fell
    // in.
    trace.push_back("|");
  }
  // Frame 1 starts the components (here the driver updates before the procedure component has
  // started), frame 2 passes, frame 3 enters and the event fired there arrives at that frame's
  // event delivery, after the firing call; the procedure updates from frame 4 on.
  EXPECT_EQ(trace, (std::vector<std::string>{"|", "|", "enter", "ping", "|", "update", "|"}));
  world.DestroyImmediate(loaded.roots[0]);
  // Destroying the root object must shut the modules down as well; a module left over would carry
  // on into the next test.
  EXPECT_EQ(fw::ModuleRegistry::Count(), 0u);
}

bool entryStarted = false;
struct EntryProbe : eng::Component {
  // Sets a flag that TestProcedureReadsEntry looks at when it is entered, which turns the start
  // order into text.
  void Start() override { entryStarted = true; }
};
struct TestProcedureReadsEntry : fw::ProcedureBase {
  void OnEnter(fw::ProcedureOwner&) override {
    trace.push_back(entryStarted ? "enter after entry" : "enter before entry");
  }
};

TEST(LauncherScene, TheEntranceWaitsForComponentsAfterTheDriverToStart) {
  trace.clear();
  fw::ClassRegistry::Register<TestProcedureReadsEntry>("Ombrel.TestProcedureReadsEntry");
  eng::World world;
  auto* launcher = world.CreateObject("GameFramework");
  // The order of creation is the point here: procedure component, driver, then the object with the
  // probe. An entrance taken at the driver's first chance could come before the probe's Start.
  auto* pc = launcher->AddComponent<fw::ProcedureComponent>();
  pc->AvailableProcedureTypeNames = {"Ombrel.TestProcedureReadsEntry"};
  pc->EntranceProcedureTypeName = "Ombrel.TestProcedureReadsEntry";
  launcher->AddComponent<fw::FrameworkDriver>();
  world.CreateObject("GameEntry")->AddComponent<EntryProbe>();
  eng::VirtualClock clock;
  eng::FrameLoop loop(world, clock);
  // Three frames suffice, as the entrance happens in the third one.
  for (int i = 0; i < 3; ++i) {
    clock.Advance(1.0 / 60);
    loop.Tick();
  }
  EXPECT_EQ(trace, std::vector<std::string>{"enter after entry"});
  world.DestroyImmediate(launcher);
}

}  // namespace
