// The real start-up, headless, through the loading screen and the agreement form.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/host/game_host.h"
#include "app/startup/game_startup.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "nlohmann/json.hpp"
#include "shell/procedures/forms/application_quit.h"
#include "shell/procedures/forms/ui_update_resource_form.h"
#include "startup_assets.h"

namespace fs = std::filesystem;

namespace {

class PreloadStartupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets = Ombrel::Testing::MakeStartupAssets(std::getenv("OMBREL_ASSETS"),
                                                fs::temp_directory_path() / ("ombrel_preload_assets_" + std::to_string(::getpid())));
  }
  static void TearDownTestSuite() { fs::remove_all(assets); }
  void SetUp() override {
    dataDir = fs::temp_directory_path() / ("ombrel_preload_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  // One launch of the game on the same data folder; frames run until done() or the limit.
  struct Launch {
    explicit Launch(const fs::path& dataDir) {
      Ombrel::App::HostOptions options;
      options.headless = true;
      options.dataDir = dataDir.string();
      options.assetsDir = assets.string();
      host = std::make_unique<Ombrel::App::GameHost>(options);
      started = Ombrel::App::StartGameShell(*host);
    }
    ~Launch() {
      host.reset();
      fw::ModuleRegistry::ShutdownAll();
    }
    template <class Done>
    int RunUntil(Done done, int limit = 600) {
      for (int i = 0; i < limit; ++i) {
        if (done()) return i;
        Frame();
      }
      return -1;
    }
    void Frame() {
      host->Frame();
      host->virtualClock()->Advance(1.0 / 60.0);
    }
    std::string Procedure() { return host->status().procedureName(); }
    eng::GameObject* Find(const char* name) { return host->world().FindObject(name); }
    std::unique_ptr<Ombrel::App::GameHost> host;
    bool started = false;
  };

  static inline fs::path assets;
  fs::path dataDir;
};

TEST_F(PreloadStartupTest, FirstRunAsksOnceAcceptStartsTheProgressAndTheLevelFollowsAfterTwoAndAHalfSeconds) {
  fw::LogCapture log;
  Launch run(dataDir);
  ASSERT_TRUE(run.started);
  ASSERT_GE(run.RunUntil([&] { return run.Find("UIAgreementForm") != nullptr; }), 0) << "the agreement form appears";
  EXPECT_EQ(run.Procedure(), "Ombrel.ProcedurePreload");
  // Everything it waits for is in by now: the configuration, the dictionary and every table.
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Load config 'Assets/GameMain/Configs/DefaultConfig.txt' OK."));
  ASSERT_NE(run.Find("UIUpdateResourceForm"), nullptr);
  auto* screen = run.Find("UIUpdateResourceForm")->GetComponent<Ombrel::UIUpdateResourceForm>();
  ASSERT_NE(screen, nullptr);

  // However long the player waits, one form and no progress.
  for (int i = 0; i < 120; ++i) run.Frame();
  int forms = 0;
  run.host->world().ForEachObject([&](eng::GameObject& o) { forms += o.name() == "UIAgreementForm"; });
  EXPECT_EQ(forms, 1);
  EXPECT_EQ(screen->m_ProgressSlider->value(), 0.f);
  run.host->renderer().SaveScreenshot((fs::temp_directory_path() / "ombrel_agreement.png").string());

  eng::GameObject* accept = run.Find("Accept");
  ASSERT_NE(accept, nullptr);
  accept->GetComponent<eng::ui::Button>()->Press();
  // Saved at once, before any other settings save.
  std::ifstream saved(dataDir / "settings.json");
  ASSERT_TRUE(saved.good());
  EXPECT_EQ(nlohmann::json::parse(saved).dump().find("\"Agreement\":true") != std::string::npos, true);

  run.Frame();
  EXPECT_EQ(run.Find("UIAgreementForm"), nullptr) << "gone at the next update";
  EXPECT_GT(screen->m_ProgressSlider->value(), 0.f) << "the progress starts in that same update";
  EXPECT_LT(screen->m_ProgressSlider->value(), 0.05f);
  for (int i = 0; i < 60; ++i) run.Frame();
  run.host->renderer().SaveScreenshot((fs::temp_directory_path() / "ombrel_loading.png").string());
  EXPECT_EQ(run.Procedure(), "Ombrel.ProcedurePreload");

  int frames = run.RunUntil([&] { return run.Procedure() != "Ombrel.ProcedurePreload"; });
  // 2.5 s at 60 frames a second after the first progress frame, less the 61 already run.
  EXPECT_GE(frames, 150 - 61 - 1);
  ASSERT_GE(run.RunUntil([&] { return run.Procedure() == "Ombrel.ProcedureLevel"; }), 0);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Enter level procedure."));
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
}

TEST_F(PreloadStartupTest, AnAcceptedAgreementIsNotAskedAgainWhileACancelledOneIs) {
  {
    Launch first(dataDir);
    ASSERT_GE(first.RunUntil([&] { return first.Find("UIAgreementForm") != nullptr; }), 0);
    int quits = Ombrel::ApplicationQuit::RequestCount();
    first.Find("Cancel")->GetComponent<eng::ui::Button>()->Press();
    EXPECT_EQ(Ombrel::ApplicationQuit::RequestCount(), quits + 1);
  }
  {
    Launch second(dataDir);
    ASSERT_GE(second.RunUntil([&] { return second.Find("UIAgreementForm") != nullptr; }), 0) << "asked again";
    second.Find("Accept")->GetComponent<eng::ui::Button>()->Press();
    ASSERT_GE(second.RunUntil([&] { return second.Procedure() == "Ombrel.ProcedureLevel"; }), 0);
  }
  {
    Launch third(dataDir);
    bool asked = false;
    ASSERT_GE(third.RunUntil([&] {
      asked = asked || third.Find("UIAgreementForm") != nullptr;
      return third.Procedure() == "Ombrel.ProcedureLevel";
    }),
              0);
    EXPECT_FALSE(asked);
  }
}

TEST(LoadingScreenTest, BackgroundScaleFollowsTheScreenShape) {
  struct Case {
    float width, height, scale;
  } cases[] = {{1000, 2160, 2.16f / 2.08f}, {1000, 1600, 2.08f / 1.6f}, {750, 1560, 1.0f}, {1600, 900, 2.08f / 0.5625f}};
  for (const Case& c : cases)
    EXPECT_NEAR(Ombrel::UIUpdateResourceForm::BackgroundScaleFor(c.width, c.height), c.scale, 1e-4) << c.width << "x" << c.height;
}

}  // namespace
