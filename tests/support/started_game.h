#pragma once
// The real game started headless on a fresh data folder and run into the level procedure, shared
// by the tests of one suite (start-up takes a few seconds): forms open by id through the real
// form table and form root. Templates a test needs go under the assets copy's "Tests" folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/host/game_host.h"
#include "app/startup/game_startup.h"
#include "framework/core/framework_module.h"
#include "shell/procedures/preload/startup_assets.h"

namespace Ombrel::Testing {

class StartedGame {
 public:
  explicit StartedGame(const std::string& tag) {
    namespace fs = std::filesystem;
    dataDir_ = fs::temp_directory_path() / ("ombrel_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    std::ofstream(dataDir_ / "settings.json") << R"({"Agreement": true})";
    assetsDir_ = MakeStartupAssets(std::getenv("OMBREL_ASSETS"), dataDir_.string() + "_assets");
    fs::create_directories(assetsDir_ / "GameMain" / "Tests");
    App::HostOptions options;
    options.headless = true;
    // Frames are not drawn (the forms are tested through their objects); the renderer stays
    // for text measures and shots.
    options.rendering = false;
    options.shotsOnly = true;
    options.dataDir = dataDir_.string();
    options.assetsDir = assetsDir_.string();
    host_ = std::make_unique<App::GameHost>(options);
    started_ = App::StartGameShell(*host_);
    Frames(60 + 160);  // through the loading screen into the level
  }
  ~StartedGame() {
    host_.reset();
    fw::ModuleRegistry::ShutdownAll();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::remove_all(assetsDir_);
  }
  bool started() const { return started_; }
  App::GameHost& host() { return *host_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      host_->Frame();
      host_->virtualClock()->Advance(1.0 / 60.0);
    }
  }
  // Writes a template; returns its asset path ("Assets/GameMain/Tests/<name>.json").
  std::string WriteTemplate(const std::string& name, const std::string& json) {
    std::ofstream(assetsDir_ / "GameMain" / "Tests" / (name + ".json")) << json;
    return "Assets/GameMain/Tests/" + name + ".json";
  }

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assetsDir_;
  std::unique_ptr<App::GameHost> host_;
  bool started_ = false;
};

}  // namespace Ombrel::Testing
