#pragma once
// The real game, headless on a virtual clock of 1/64 s frames (exact in binary, so holds and
// route times add up exactly), started up to the level procedure with the agreement taken as
// given, the forms replaced by the simulator's policies and a recording battle display; no frame
// is drawn. Made once per test suite; each test fights its own battles on it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "app/host/game_host.h"
#include "app/sim/sim_policies.h"
#include "app/startup/startup.h"
#include "base/events/game_events.h"
#include "battle/level/level_control.h"
#include "battle/level/procedure_level.h"
#include "framework/event/event_pool.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/setting/setting_manager.h"
#include "shell/procedures/forms/ui_agreement_form.h"

namespace Ombrel::Testing {

class BattleGame {
 public:
  static constexpr double kFrame = 1.0 / 64.0;

  BattleGame() {
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("ombrel-battle-test-" + std::to_string(getpid())))
                   .string();
    std::filesystem::remove_all(dataDir_);
    App::HostOptions options;
    options.headless = true;
    options.audio = false;
    options.rendering = false;
    options.dataDir = dataDir_;
    options.screenWidth = 750;
    options.screenHeight = 1560;
    host_ = std::make_unique<App::GameHost>(options);
    App::StartGame(*host_);
    auto log = [this](const std::string& line) { lines.push_back(line); };
    display = std::make_unique<App::SimDisplay>(log);
    forms = std::make_shared<App::SimForms>(App::BuffPicker::First, log);
    previousForms_ = BattleForms::Install(forms);
    fw::ModuleRegistry::Get<fw::SettingManager>().SetBool(UIAgreementForm::kAgreementSetting, true);
    for (int i = 0; i < 64 * 60 && !Control(); ++i) Frame();
  }
  ~BattleGame() {
    BattleForms::Install(previousForms_);
    display.reset();
    host_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  App::GameHost& host() { return *host_; }
  LevelControl* Control() const {
    auto* level = dynamic_cast<ProcedureLevel*>(
        fw::ModuleRegistry::Get<fw::ProcedureManager>().CurrentProcedure());
    return level ? level->levelControl : nullptr;
  }
  void Frame() {
    forms->BeforeFrame();
    host_->virtualClock()->Advance(kFrame);
    host_->Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  template <class E>
  void Fire(E* e, void* sender = nullptr) {
    fw::ModuleRegistry::Get<fw::EventPool>().Fire(sender ? sender : this, e);
  }
  void Start(int stage) { Fire(StartLevelEventArgs::Create(LevelType::MainLine, stage)); }
  void Announce() {
    Fire(UIFormOpenedEventArgs::Create(EnumUIForm::UIBattlingForm), display->AsSender());
  }
  // A battle of stage 1 started, announced and run until Battling.
  void StartBattling(int stage = 1) {
    Start(stage);
    Frame();
    Announce();
    for (int i = 0; i < 64 * 10 && Control()->battleState != BattleState::Battling; ++i) Frame();
  }
  // The pause form's quit; the settlement policy returns the battle to Stop.
  void Quit() {
    Fire(PauseSettleLevelEventArgs::Create());
    Frames(3);
  }
  void Touch(eng::PointerPhase phase, int64_t id, eng::Vec2 at) {
    host_->input().Push({phase, id, at, host_->world().time().unscaledTime});
  }

  std::unique_ptr<App::SimDisplay> display;
  std::shared_ptr<App::SimForms> forms;
  std::vector<std::string> lines;

 private:
  std::string dataDir_;
  std::unique_ptr<App::GameHost> host_;
  std::shared_ptr<IBattleForms> previousForms_;
};

}  // namespace Ombrel::Testing
