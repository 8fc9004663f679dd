// The real start-up, headless, through the loading screen and the agreement form.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/host/game_host.h"
#include "app/startup/game_startup.h"
#include "base/data_module/data_component.h"
#include "data/player/data_player.h"
#include "engine/core/game_object.h"
#include "engine/device/url_opener.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "nlohmann/json.hpp"
#include "shell/entry/game_entry.h"
#include "shell/procedures/forms/application_quit.h"
#include "shell/procedures/forms/ui_update_resource_form.h"
#include "startup_assets.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class PreloadStartupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets = Ombrel::Testing::MakeStartupAssets(
        std::getenv("OMBREL_ASSETS"),
        fs::temp_directory_path() / ("ombrel_preload_assets_" + std::to_string(::getpid())));
  }
  static void TearDownTestSuite() { fs::remove_all(assets); }

  // One launch of the game on the same data folder; frames run until done() or the limit.
  struct Launch {
    explicit Launch(const fs::path& dataDir, const fs::path& assetsDir = assets,
                    int screenWidth = 0, int screenHeight = 0) {
      Ombrel::App::HostOptions options;
      options.headless = true;
      options.dataDir = dataDir.string();
      options.assetsDir = assetsDir.string();
      if (screenWidth > 0) {
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
      }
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
    float Progress() {
      return Find("UIUpdateResourceForm")
          ->GetComponent<Ombrel::UIUpdateResourceForm>()
          ->m_ProgressSlider->value();
    }
    // A press and release at a screen point, as a tap on the screen gives them.
    void Tap(eng::Vec2 at) {
      for (eng::PointerPhase phase : {eng::PointerPhase::Down, eng::PointerPhase::Up}) {
        host->input().Push(
            {phase, eng::PointerEvent::kMouseId, at, host->world().time().unscaledTime});
        Frame();
      }
    }
    eng::GameObject* Find(const char* name) { return host->world().FindObject(name); }
    std::unique_ptr<Ombrel::App::GameHost> host;
    bool started = false;
  };

  // An agreement given on an earlier run.
  void AgreedBefore() { std::ofstream(dataDir / "settings.json") << R"({"Agreement": true})"; }

  static inline fs::path assets;
  TempDir dataDir{"ombrel_preload"};
};

// Takes `relative` out of a linked copy of the assets: each linked folder on the way becomes a
// real folder of links, so the build's own assets stay untouched.
void RemoveFromCopy(const fs::path& root, const fs::path& relative) {
  fs::path at = root;
  for (auto part = relative.begin(); part != relative.end(); ++part) {
    at /= *part;
    if (std::next(part) == relative.end() || !fs::is_symlink(at)) continue;
    fs::path target = fs::read_symlink(at);
    fs::remove(at);
    fs::create_directory(at);
    for (auto& e : fs::directory_iterator(target)) {
      if (e.is_directory())
        fs::create_directory_symlink(e.path(), at / e.path().filename());
      else
        fs::create_symlink(e.path(), at / e.path().filename());
    }
  }
  ASSERT_TRUE(fs::remove(at)) << at;
}

TEST_F(PreloadStartupTest,
       FirstRunAsksOnceAcceptStartsTheProgressAndTheLevelFollowsAfterTwoAndAHalfSeconds) {
  fw::LogCapture log;
  Launch run(dataDir);
  ASSERT_TRUE(run.started);
  ASSERT_GE(run.RunUntil([&] { return run.Find("UIAgreementForm") != nullptr; }), 0)
      << "the agreement form appears";
  EXPECT_EQ(run.Procedure(), "Ombrel.ProcedurePreload");
  // Everything it waits for is in by now: the configuration, the dictionary and every table.
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info,
                           "Load config 'Assets/GameMain/Configs/DefaultConfig.txt' OK."));
  ASSERT_NE(run.Find("UIUpdateResourceForm"), nullptr);
  auto* screen = run.Find("UIUpdateResourceForm")->GetComponent<Ombrel::UIUpdateResourceForm>();
  ASSERT_NE(screen, nullptr);

  // However long the player waits, one form and no progress.
  for (int i = 0; i < 120; ++i) run.Frame();
  int forms = 0;
  run.host->world().ForEachObject(
      [&](eng::GameObject& o) { forms += o.name() == "UIAgreementForm"; });
  EXPECT_EQ(forms, 1);
  EXPECT_EQ(screen->m_ProgressSlider->value(), 0.f);
  run.host->renderer().SaveScreenshot(
      (fs::temp_directory_path() / "ombrel_agreement.png").string());

  eng::GameObject* accept = run.Find("Accept");
  ASSERT_NE(accept, nullptr);
  accept->GetComponent<eng::ui::Button>()->Press();
  // Saved at once, before any other settings save.
  std::ifstream saved(dataDir / "settings.json");
  ASSERT_TRUE(saved.good());
  EXPECT_EQ(nlohmann::json::parse(saved).dump().find("\"Agreement\":true") != std::string::npos,
            true);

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
    ASSERT_GE(second.RunUntil([&] { return second.Find("UIAgreementForm") != nullptr; }), 0)
        << "asked again";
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

// A configuration, dictionary or table that fails to load, or a table that is empty or cut short,
// stops the start-up with one error naming it and asks to quit: no agreement, no scene, no frame
// after frame of errors, and the saved progress untouched.
TEST_F(PreloadStartupTest, ABadInstallStopsTheStartUpWithOneErrorBeforeAnythingIsSaved) {
  struct Case {
    const char* file;  // under the assets folder
    enum { Missing, Empty, CutShort } damage;
    const char* named;  // in the one error
  } cases[] = {
      {"GameMain/Configs/DefaultConfig.txt", Case::Missing,
       "Assets/GameMain/Configs/DefaultConfig.txt"},
      {"GameMain/DataTables/Monster.bytes", Case::Missing,
       "Assets/GameMain/DataTables/Monster.bytes"},
      {"GameMain/DataTables/Equip.bytes", Case::CutShort, "Assets/GameMain/DataTables/Equip.bytes"},
      {"GameMain/DataTables/Stage.bytes", Case::Empty, "Data table Stage holds no rows"},
      {"GameMain/DataTables/EquipLevel.bytes", Case::Empty, "Data table EquipLevel holds no rows"},
  };
  const std::string save =
      R"({"userData": {"currentHighestStage": 4, "rewardItemDataDic": {"Coin": 900, "Diamond": 0}}})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path copy =
        fs::temp_directory_path() / ("ombrel_preload_damaged_" + std::to_string(::getpid()));
    Ombrel::Testing::MakeStartupAssets(std::getenv("OMBREL_ASSETS"), copy);
    std::string bytes;
    if (c.damage == Case::CutShort) {
      std::ifstream in(copy / c.file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      ASSERT_GT(bytes.size(), 40u);
      bytes.resize(bytes.size() / 2 + 1);  // inside a row
    }
    RemoveFromCopy(copy, c.file);
    if (c.damage != Case::Missing) std::ofstream(copy / c.file, std::ios::binary) << bytes;
    AgreedBefore();
    std::ofstream(dataDir / "player.es3", std::ios::binary) << save;
    const int quitsBefore = Ombrel::ApplicationQuit::RequestCount();
    fw::LogCapture log;
    {
      Launch run(dataDir, copy);
      ASSERT_TRUE(run.started);
      // Stopped at the failure (at the latest once the 2.5 s of progress are over), then nothing
      // more.
      EXPECT_GE(
          run.RunUntil([&] { return Ombrel::ApplicationQuit::RequestCount() > quitsBefore; }, 400),
          0);
      for (int i = 0; i < 30; ++i) run.Frame();
      EXPECT_EQ(run.Procedure(), "Ombrel.ProcedurePreload");
      EXPECT_EQ(run.Find("UIAgreementForm"), nullptr);
    }
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "The game can not start")) << c.named;
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, c.named)) << c.named;
    EXPECT_LE(log.CountAt(fw::LogLevel::Error), 2u);  // the failure and the stop, not one per frame
    EXPECT_EQ(Ombrel::ApplicationQuit::RequestCount(), quitsBefore + 1);
    std::ifstream in(dataDir / "player.es3", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              save);
    fs::remove_all(copy);
    dataDir.Clear();
  }
}

// The 2.5 s of progress are game time: at half speed they take twice the frames. At their end the
// stage-select page is set to the highest stage of the save.
TEST_F(PreloadStartupTest, TheProgressRunsOnScaledTime) {
  AgreedBefore();
  std::ofstream(dataDir / "player.es3") << R"({"userData": {"currentHighestStage": 3}})";
  Launch run(dataDir);
  run.host->world().time().timeScale = 0.5f;
  ASSERT_GE(run.RunUntil([&] { return run.Find("UIUpdateResourceForm") && run.Progress() > 0.f; }),
            0);
  ASSERT_NE(Ombrel::GameEntry::Data, nullptr);
  auto* player = Ombrel::GameEntry::Data->GetData<Ombrel::Data::DataPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->stageDisplayNum, -1);
  EXPECT_EQ(run.Find("UIAgreementForm"), nullptr) << "agreed before: not asked";
  int frames = run.RunUntil([&] { return run.Procedure() != "Ombrel.ProcedurePreload"; });
  // 2.5 s at 1/120 s of game time a frame, the first of them already run.
  EXPECT_GE(frames, 299);
  EXPECT_LE(frames, 301);
  EXPECT_GE(run.Progress(), 1.f);
  EXPECT_EQ(player->userData.currentHighestStage, 3);
  EXPECT_EQ(player->stageDisplayNum, 3);
}

// The background is scaled only when it is narrower than the screen in pixels.
TEST_F(PreloadStartupTest, TheLoadingScreenFitsItsBackgroundToTheScreen) {
  struct Case {
    int width, height;
    float scale;
  } cases[] = {{1080, 2340, (2340.f / 1080.f) / 2.08f},
               {1280, 720, 2.08f / (720.f / 1280.f)},
               {750, 1560, 1.f},
               {375, 780, 1.f}};
  for (const Case& c : cases) {
    Launch run(dataDir, assets, c.width, c.height);
    ASSERT_GE(run.RunUntil([&] { return run.Find("UIUpdateResourceForm") != nullptr; }), 0);
    run.Frame();  // past its first frame
    auto* screen = run.Find("UIUpdateResourceForm")->GetComponent<Ombrel::UIUpdateResourceForm>();
    ASSERT_NE(screen->Bg, nullptr);
    EXPECT_NEAR(screen->Bg->gameObject().transform().localScale().x, c.scale, 1e-4)
        << c.width << "x" << c.height;
    EXPECT_NEAR(screen->Bg->gameObject().transform().localScale().y, c.scale, 1e-4)
        << c.width << "x" << c.height;
  }
}

// The two link buttons and the links in the description open the documents in the browser.
TEST_F(PreloadStartupTest, TheAgreementsLinksOpenTheirDocuments) {
  Launch run(dataDir);
  ASSERT_GE(run.RunUntil([&] { return run.Find("UIAgreementForm") != nullptr; }), 0);
  run.Frame();
  auto& browser = static_cast<eng::RecordingUrlOpener&>(run.host->urlOpener());
  run.Find("TermsService")->GetComponent<eng::ui::Button>()->Press();
  EXPECT_EQ(browser.lastOpened(), "https://ombrel.example/terms");
  run.Find("PrivacyPolicy")->GetComponent<eng::ui::Button>()->Press();
  EXPECT_EQ(browser.lastOpened(), "https://ombrel.example/privacy");

  // A tap on each link of the description, found where the text reports it.
  auto* des = run.Find("des")->GetComponent<eng::ui::Text>();
  ASSERT_EQ(des->links().size(), 2u);
  eng::Rect area = eng::ui::RectTransform::Of(des->gameObject()).ScreenRect();
  for (const char* url : {"https://ombrel.example/terms", "https://ombrel.example/privacy"}) {
    std::optional<eng::Vec2> at;
    for (float y = area.y; y < area.y + area.h && !at; y += 3)
      for (float x = area.x; x < area.x + area.w && !at; x += 3)
        if (des->FindLinkAt({x, y}) == url) at = eng::Vec2{x, y};
    ASSERT_TRUE(at) << url;
    int opened = browser.openedCount();
    run.Tap(*at);
    EXPECT_EQ(browser.openedCount(), opened + 1) << url;
    EXPECT_EQ(browser.lastOpened(), url);
  }
  EXPECT_NE(run.Find("UIAgreementForm"), nullptr) << "a link does not answer the agreement";
}

TEST(LoadingScreenTest, BackgroundScaleFollowsTheScreenShape) {
  struct Case {
    float width, height, scale;
  } cases[] = {{1000, 2160, 2.16f / 2.08f},
               {1000, 1600, 2.08f / 1.6f},
               {750, 1560, 1.0f},
               {1600, 900, 2.08f / 0.5625f}};
  for (const Case& c : cases)
    EXPECT_NEAR(Ombrel::UIUpdateResourceForm::BackgroundScaleFor(c.width, c.height), c.scale, 1e-4)
        << c.width << "x" << c.height;
}

}  // namespace
