// The shipped launcher scene, headless: every GameEntry property is filled, and every store and
// procedure it names resolves, before the entrance procedure enters; the service keys are read
// before the scene is built.
#include "shell/entry/game_entry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "app/startup/game_startup.h"
#include "base/data_module/data_component.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/procedure/procedure_base.h"
#include "shell/services/service_settings.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Ombrel::GameEntry;

// Takes the entrance's place and notes which properties are still empty when it enters.
struct EntranceProbe : fw::ProcedureBase {
  // The game makes the procedure itself from a registered name, so the test has no instance to ask
  // and reads the results from statics. A stores value of -1 means that OnEnter did not run or
  // that GameEntry::Data was null.
  static inline bool entered = false;
  static inline std::vector<std::string> empty;
  static inline int stores = -1;
  void OnEnter(fw::ProcedureOwner&) override {
    entered = true;
    // The component types differ, so the pointers are held as const void* and one loop can test
    // them all for null.
    const std::pair<const char*, const void*> properties[] = {
        {"Base", GameEntry::Base},
        {"Config", GameEntry::Config},
        {"DataNode", GameEntry::DataNode},
        {"DataTable", GameEntry::DataTable},
        {"Debugger", GameEntry::Debugger},
        {"Download", GameEntry::Download},
        {"Entity", GameEntry::Entity},
        {"Event", GameEntry::Event},
        {"FileSystem", GameEntry::FileSystem},
        {"Fsm", GameEntry::Fsm},
        {"Localization", GameEntry::Localization},
        {"Network", GameEntry::Network},
        {"ObjectPool", GameEntry::ObjectPool},
        {"Procedure", GameEntry::Procedure},
        {"Resource", GameEntry::Resource},
        {"Scene", GameEntry::Scene},
        {"Setting", GameEntry::Setting},
        {"Sound", GameEntry::Sound},
        {"UI", GameEntry::UI},
        {"WebRequest", GameEntry::WebRequest},
        {"BuiltinData", GameEntry::BuiltinData},
        {"Item", GameEntry::Item},
        {"Data", GameEntry::Data}};
    for (auto& [name, value] : properties)
      if (!value) empty.push_back(name);
    if (GameEntry::Data) stores = GameEntry::Data->DataCount();
  }
};

TEST(GameEntryTest, TheLauncherSceneFillsEveryPropertyBeforeTheEntranceEnters) {
  TempDir dataDir("ombrel_entry");
  // A service key kept in the settings reaches the service components, which read it when made.
  std::ofstream(dataDir / "settings.json")
      << R"({"Service.EventLogEndpoint": "https://logs.example.net"})";
  {
    // The host and the log capture live in this block, so both are gone before the modules are
    // shut down below.
    Ombrel::App::HostOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.assetsDir = std::getenv("OMBREL_ASSETS");
    Ombrel::App::GameHost host(options);
    fw::LogCapture log;
    ASSERT_TRUE(Ombrel::App::StartGameShell(host));
    // Read before the first frame: StartGameShell alone must have loaded the settings file.
    EXPECT_EQ(Ombrel::ServiceSettings::Current().eventLogEndpoint, "https://logs.example.net");
    // Registered after the shell has started but before any frame runs, so the launch procedure's
    // name leads to the probe when the procedure is entered.
    fw::ClassRegistry::Register<EntranceProbe>("Ombrel.ProcedureLaunch");
    // Stops at the entrance or after ten frames, so a scene that does not get there fails the
    // assertion below instead of hanging.
    for (int i = 0; i < 10 && !EntranceProbe::entered; ++i) {
      host.Frame();
      host.virtualClock()->Advance(1.0 / 60.0);
    }
    ASSERT_TRUE(EntranceProbe::entered);
    // The message after << is evaluated just on failure, when the list has an entry, so front() is
    // not called on an empty vector.
    EXPECT_TRUE(EntranceProbe::empty.empty()) << "first empty: " << EntranceProbe::empty.front();
    EXPECT_EQ(EntranceProbe::stores, 20) << "every listed store is made when the scene starts";
    EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u)
        << "every component, store and procedure resolves";
  }
  fw::ModuleRegistry::ShutdownAll();
  // The settings are shared by the whole process; without this reset the endpoint would carry over
  // into later tests.
  Ombrel::ServiceSettings::Current() = {};
}

}  // namespace
