/*
 * Drives the battling form, which shows level, coins, progress, the boss banner and the focus-fire
 * crosshair while a battle runs. One test starts a real battle from the home screen and leaves it
 * through events; the others open the form without a battle and call its methods directly. The
 * game is started once for the suite, so a form left open by one test can still be there in the
 * next, and OpenDisplay reuses it. Forms open and close over frames, so each check on an open
 * count comes after some frames have run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/events/game_events.h"
#include "battle/level/level_control.h"
#include "battle/level/procedure_level.h"
#include "data/player/data_player.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/procedure/procedure_manager.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "support/game_forms.h"
#include "support/started_game.h"
#include "ui/battle/ui_battle_pause_form.h"
#include "ui/battle/ui_battling_form.h"
#include "ui/home/ui_battle_prepare_form.h"

namespace Ombrel {
namespace {

using Testing::Click;
using Testing::EventLog;
using Testing::FormOf;
using Testing::OpenCount;
using Testing::SoundLog;

// One battle started from the stage select, then its display driven as the battle would.
class BattleDisplay : public Testing::GameSuite {
 protected:
  static void SetUpTestSuite() { StartGame("ui_battle"); }
  void SetUp() override {
    Testing::GameSuite::SetUp();
    // A fatal failure inside the base SetUp returns from that function alone, so it has to be
    // asked for here before game data is used.
    if (HasFatalFailure()) return;
    player = GameEntry::Data->GetData<Data::DataPlayer>();
  }
  static UIBehavior* Widgets(GuiForm* f) { return f->gameObject().GetComponent<UIBehavior>(); }
  static eng::GameObject* Shown(GuiForm* f, const char* name) {
    return Widgets(f)->FindGameObject(name);
  }
  UIBattlingForm* Display() { return FormOf<UIBattlingForm>(EnumUIForm::UIBattlingForm); }
  // The display without a battle running, as the display tests drive it.
  UIBattlingForm* OpenDisplay() {
    // Opening is skipped when a display is already up, which keeps the open count at one. A newly
    // opened form gets three frames to come up before it is looked up.
    if (OpenCount(EnumUIForm::UIBattlingForm) == 0) {
      UIExtension::OpenUIForm(EnumUIForm::UIBattlingForm);
      game->Frames(3);
    }
    return Display();
  }
  // Null when there is no level procedure, or while that procedure holds no control, so callers
  // check the result before they use it.
  static LevelControl* Control() {
    auto* level = GameEntry::Procedure->GetProcedure<ProcedureLevel>();
    return level ? level->levelControl : nullptr;
  }
  // The view a battle starts from: level 1, everything else at zero or hidden. Coins are checked
  // twice, as the text on screen and as the number the form reports, since either could keep an
  // old value.
  void ExpectFreshView(UIBattlingForm* d) {
    auto* w = Widgets(d);
    EXPECT_FLOAT_EQ(w->FindSlider("exp_slider")->value(), 0);
    EXPECT_FLOAT_EQ(w->FindSlider("progress_slider")->value(), 0);
    EXPECT_EQ(w->FindText("level_num_text")->text(), "1");
    EXPECT_EQ(w->FindText("coin_num_text")->text(), "0");
    EXPECT_EQ(d->BattleCoinNum(), 0);
    EXPECT_FALSE(Shown(d, "boss_come")->activeSelf());
    EXPECT_FALSE(Shown(d, "focus_fire_img")->activeSelf());
  }
  Data::DataPlayer* player = nullptr;
};

TEST_F(BattleDisplay, TheBattleButtonStartsOneBattleFinishesItsStepAndOpensTheDisplay) {
  auto* prepare = FormOf<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm);
  ASSERT_NE(prepare, nullptr);
  ASSERT_TRUE(player->CheckGuideShouldBeShow(GuideStep::Battle));
  // With the old save gone, a file found further down can only have been written after the click.
  std::filesystem::remove(player->GetSaveFile().Path());
  int stage = 0;
  EventLog<StartLevelEventArgs> starts([&](void*, StartLevelEventArgs& e) {
    EXPECT_EQ(e.LevelType, LevelType::MainLine);
    stage = e.StageId;
  });
  EventLog<HideGuidePrintFingerEventArgs> hides;
  SoundLog sounds;
  eng::ui::Button* battle = Widgets(prepare)->FindButton("battle_btn");
  // Both clicks land before a frame runs. The second must add nothing: one start event, one
  // finger-hiding event and one button sound are counted below.
  Click(battle);
  Click(battle);
  game->Frames(4);
  EXPECT_EQ(starts.count(), 1);
  EXPECT_EQ(stage, player->stageDisplayNum);
  EXPECT_EQ(hides.count(), 1);
  EXPECT_EQ(sounds.Sounds(static_cast<int>(EnumSound::Sound_UI_Button)), 1);
  std::ifstream in(player->GetSaveFile().Path());
  ASSERT_TRUE(in.good());
  // The finished guide step has to be on disk already, not just in the player's memory.
  EXPECT_EQ(nlohmann::json::parse(in)["userData"]["GuideInfo"]["Battle"], true);
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePrepareForm), 0u);
  ASSERT_EQ(OpenCount(EnumUIForm::UIBattlingForm), 1u);

  // The display announced itself, played the battle music and is the battle's display now.
  UIBattlingForm* d = Display();
  EXPECT_EQ(Widgets(d)->FindText("level_num_text")->text(), "1");
  EXPECT_FALSE(Shown(d, "boss_come")->activeSelf());
  EXPECT_FALSE(Shown(d, "focus_fire_img")->activeSelf());
  EXPECT_EQ(sounds.Music(static_cast<int>(EnumSound::BGM_Battle)), 1);
  ASSERT_NE(Control(), nullptr);
  // The cast turns the form pointer into the interface type the control stores, so both sides
  // compare as the same kind of pointer.
  EXPECT_EQ(Control()->uIBattlingForm, static_cast<IBattlingDisplay*>(d));
  // A fresh player is in the focus-fire step: the tip and finger show.
  EXPECT_TRUE(d->IsInGuide());
  EXPECT_TRUE(Shown(d, "guide_tip")->activeSelf());
  EXPECT_TRUE(Shown(d, "guide_finger_skeleton")->activeSelf());
  // The sliders take no input.
  EXPECT_FALSE(Widgets(d)->FindSlider("exp_slider")->IsInteractable());
  EXPECT_FALSE(Widgets(d)->FindSlider("progress_slider")->IsInteractable());

  // Quit the battle and come home: the display closes at the settlement.
  GameEntry::Event->Fire(nullptr, PauseSettleLevelEventArgs::Create());
  // The pause settlement closes the display, and the Stop event that follows ends the battle
  // itself.
  game->Frames(3);
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlingForm), 0u);
  GameEntry::Event->Fire(nullptr, ChangeBattleStateEventArgs::Create(BattleState::Stop));
  game->Frames(3);
  // A settlement form may have come up on the way out. It is closed here so that later tests do
  // not begin with it open.
  if (GuiForm* f = UIExtension::GetUIForm(GameEntry::UI, EnumUIForm::UISettlementForm))
    f->Close(true);
  game->Frames(2);
}

// Needs a player still in the focus-fire step. The guide round runs first because
// FinishFocusFireGuide ends the step and nothing here starts it again.
TEST_F(BattleDisplay, TheCrosshairSitsOnTheGivenPointAndTradesPlacesWithTheTutorial) {
  UIBattlingForm* d = OpenDisplay();
  ASSERT_NE(d, nullptr);
  eng::GameObject* cross = Shown(d, "focus_fire_img");
  eng::GameObject* tip = Shown(d, "guide_tip");
  eng::GameObject* finger = Shown(d, "guide_finger_skeleton");
  for (bool inGuide : {true, false}) {
    SCOPED_TRACE(inGuide);
    if (!inGuide) d->FinishFocusFireGuide();
    EXPECT_EQ(d->IsInGuide(), inGuide);
    EXPECT_EQ(tip->activeSelf(), inGuide);
    d->ShowCrossHair({200, 500});
    EXPECT_TRUE(cross->activeSelf());
    // The object's local origin, taken to screen space, tells where the crosshair really sits
    // whatever its anchors are. Half a pixel of tolerance covers rounding in the conversion.
    eng::Vec2 at = eng::ui::RectTransform::Of(*cross).LocalToScreen({0, 0});
    EXPECT_NEAR(at.x, 200, 0.5);
    EXPECT_NEAR(at.y, 500, 0.5);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FALSE(finger->activeSelf());
    d->UpdateCrossHairPos({260, 420});
    at = eng::ui::RectTransform::Of(*cross).LocalToScreen({0, 0});
    EXPECT_NEAR(at.x, 260, 0.5);
    EXPECT_NEAR(at.y, 420, 0.5);
    // Hiding the crosshair brings the tip and finger back while the guide lasts. After the guide
    // they stay hidden, so both are compared with inGuide.
    d->HideCrossHair();
    EXPECT_FALSE(cross->activeSelf());
    EXPECT_EQ(tip->activeSelf(), inGuide);
    EXPECT_EQ(finger->activeSelf(), inGuide);
  }
}

TEST_F(BattleDisplay, TheBossBannerShowsTwiceAndTheFirstTwoSecondsHideIt) {
  UIBattlingForm* d = OpenDisplay();
  ASSERT_NE(d, nullptr);
  SoundLog sounds;
  eng::GameObject* banner = Shown(d, "boss_come");
  // The banner's timer runs on the tweens' clock; step it without running the whole game.
  auto* tweens = eng::TweenManager::Of(d->world());
  d->ShowBossCome();
  EXPECT_TRUE(banner->activeSelf());
  // The clock reads 1 s at the second show, 1.9 s at the next check and 2.1 s at the one after.
  // The banner goes at 2 s, counted from the first show; the second show does not extend it to 3
  // s.
  tweens->Update(1, 1);
  d->ShowBossCome();
  EXPECT_TRUE(banner->activeSelf());
  tweens->Update(0.9f, 0.9f);
  EXPECT_TRUE(banner->activeSelf());
  tweens->Update(0.2f, 0.2f);  // 2.1 s after the first
  EXPECT_FALSE(banner->activeSelf());
  // The warning sounds for each call, even when the banner is already up.
  EXPECT_EQ(sounds.Sounds(static_cast<int>(EnumSound::Sound_BossWarning)), 2);
  // Now at 3.1 s, past the point where two seconds from the second show would end as well; the
  // banner has not come back.
  tweens->Update(1, 1);
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(BattleDisplay, ValuesFromTheBattleShowAsGiven) {
  UIBattlingForm* d = OpenDisplay();
  ASSERT_NE(d, nullptr);
  d->UpdateExpValue(4, 0.25f);
  d->UpdateCoinValue(37);
  d->UpdateProgressValue(0.5f);
  auto* w = Widgets(d);
  EXPECT_FLOAT_EQ(w->FindSlider("exp_slider")->value(), 0.25f);
  EXPECT_EQ(w->FindText("level_num_text")->text(), "4");
  EXPECT_EQ(w->FindText("coin_num_text")->text(), "37");
  EXPECT_EQ(d->BattleCoinNum(), 37);
  EXPECT_FLOAT_EQ(w->FindSlider("progress_slider")->value(), 0.5f);
}

// Two rounds are needed because a handler added again at each opening would show up in the second:
// the count would rise by two and miss round + 1.
TEST_F(BattleDisplay, PauseShowsTheGoldSoFarAndEachButtonActsOncePerClickAfterAReopen) {
  UIBattlingForm* d = OpenDisplay();
  ASSERT_NE(d, nullptr);
  EventLog<OnBattlePauseEventsArgs> pauses;
  EventLog<OnBattleContinueEventsArgs> continues;
  d->UpdateCoinValue(0);
  for (int round : {0, 1}) {
    SCOPED_TRACE(round);
    Click(Widgets(d)->FindButton("pause_btn"));
    game->Frames(3);
    EXPECT_EQ(pauses.count(), round + 1);
    auto* pause = FormOf<UIBattlePauseForm>(EnumUIForm::UIBattlePauseForm);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Widgets(pause)->FindText("gold_num_text")->text(), round == 0 ? "0" : "12");
    Click(Widgets(pause)->FindButton("back_btn"));
    game->Frames(3);
    EXPECT_EQ(continues.count(), round + 1);
    EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePauseForm), 0u);
    // Set after the first pause form has closed, so the second must read the gold afresh: "0" in
    // round 0, "12" in round 1.
    d->UpdateCoinValue(12);
  }
}

TEST_F(BattleDisplay, BattlingKeepsTheDisplayAndStopOrSettlementCloseIt) {
  // Closes a display that an earlier test may have left open, so that the first round below opens
  // its own.
  GameEntry::Event->Fire(
      nullptr, BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
  game->Frames(3);
  ASSERT_EQ(OpenCount(EnumUIForm::UIBattlingForm), 0u);
  struct Case {
    BattleState state;
    bool stays;
  };
  // Both closing states come after a round that stayed in battle. The state under test is the
  // second argument of the event.
  for (Case c : {Case{BattleState::Battling, true}, Case{BattleState::Stop, false},
                 Case{BattleState::Battling, true}, Case{BattleState::Settlement, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    UIBattlingForm* d = OpenDisplay();
    ASSERT_NE(d, nullptr);
    // A display opened again after a battle starts from a clean view.
    ExpectFreshView(d);
    // Coins and banner are dirtied on purpose; the fresh-view check of the next round fails if
    // either survives the reopening.
    d->UpdateCoinValue(5);
    d->ShowBossCome();
    GameEntry::Event->Fire(nullptr,
                           BattleStateChangedEventArgs::Create(BattleState::Battling, c.state));
    game->Frames(3);
    EXPECT_EQ(OpenCount(EnumUIForm::UIBattlingForm), c.stays ? 1u : 0u);
    // A display that stayed has to be closed by hand, or OpenDisplay would return the used one in
    // the next round instead of a new one.
    if (c.stays) {
      d->UpdateCoinValue(0);
      GameEntry::Event->Fire(
          nullptr, BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
      game->Frames(3);
    }
  }
}

}  // namespace
}  // namespace Ombrel
