#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../../shell/procedures/preload/startup_assets.h"
#include "app/host/game_host.h"
#include "app/startup/game_startup.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "nlohmann/json.hpp"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The real start-up, headless, on a fresh data folder: procedures from launch to the scene's.
class GameStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.headless = true;
    options.dataDir = dataDir.string();
    // The preload waits for every default atlas and background, and for the agreement: stand-ins
    // for the art not made yet, and an agreement given on an earlier run.
    assetsDir = Ombrel::Testing::MakeStartupAssets(std::getenv("OMBREL_ASSETS"),
                                                   dataDir.string() + "_assets");
    options.assetsDir = assetsDir.string();
    std::ofstream(dataDir / "settings.json") << R"({"Agreement": true})";
  }
  void TearDown() override {
    fw::ModuleRegistry::ShutdownAll();
    fs::remove_all(assetsDir);
  }
  static void Run(Ombrel::App::GameHost& host, int frames) {
    for (int i = 0; i < frames; ++i) {
      host.Frame();
      host.virtualClock()->Advance(1.0 / 60.0);
    }
  }

  TempDir dataDir{"ombrel_startup"};
  fs::path assetsDir;
  Ombrel::App::HostOptions options;
};

TEST_F(GameStartupTest, ProceduresRunFromLaunchToTheLevelWithTheirMessages) {
  fw::LogCapture log;
  Ombrel::App::GameHost host(options);
  ASSERT_TRUE(Ombrel::App::StartGameShell(host));
  Run(host, 60 + 160);  // the loading screen shows 2.5 s of progress
  for (const char* line :
       {"Init current variant complete.current variant :en-us.", "Package resource mode detected.",
        "Init resources complete.", "Load scene 'Assets/GameMain/Scenes/Level/Level.json' OK.",
        "Enter level procedure."})
    EXPECT_TRUE(log.Contains(fw::LogLevel::Info, line)) << line;
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
  EXPECT_EQ(host.status().procedureName(), "Ombrel.ProcedureLevel");

  std::ifstream settings(dataDir / "settings.json");
  ASSERT_TRUE(settings.good()) << "the launch saved the settings";
  auto json = nlohmann::json::parse(settings);
  EXPECT_EQ(json.dump().find("Setting.Language") != std::string::npos, true);
}

}  // namespace
