/*
 * Exercises the home screen in a running game: the main form with its tabs and tips, the stage
 * select, the monster cards and the settings. Tests change the live player data, fire battle-state
 * events or click buttons, run a few frames and then read the widgets by name through each form's
 * UIBehavior. Game and player data are shared by the suite, so tests put back the values that
 * later ones rely on, and the fixture returns to the battle tab. SettingsForm extends the same
 * fixture with the save file and the two sound switches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/url_opener.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/setting/setting_manager.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "support/game_forms.h"
#include "support/started_game.h"
#include "ui/home/ui_battle_prepare_form.h"
#include "ui/home/ui_main_form.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/home/ui_setting_form.h"

namespace Ombrel {
namespace {

using Testing::Click;
using Testing::EventLog;
using Testing::FormOf;
using Testing::OpenCount;
using Testing::SoundLog;

class HomeScreen : public Testing::GameSuite {
 protected:
  static void SetUpTestSuite() { StartGame("ui_home"); }
  void SetUp() override {
    Testing::GameSuite::SetUp();
    if (HasFatalFailure()) return;
    // This is the game's live data, not a copy, so a test's changes stay in force after it ends.
    player = GameEntry::Data->GetData<Data::DataPlayer>();
    main = FormOf<UIMainForm>(EnumUIForm::UIMainForm);
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    // Back to the battle tab alone, as the home screen opens.
    for (EnumUIForm id : {EnumUIForm::UISettingForm, EnumUIForm::UIMonsterInfoForm})
      if (GuiForm* f = UIExtension::GetUIForm(GameEntry::UI, id)) f->Close(true);
    main->ToggleOf(MainFormToggleType::Battle)->SetIsOn(true);
    game->Frames(4);
  }
  // Looks a widget up by its name in the form's UIBehavior. The result is nullptr for a null form,
  // and also when the form has no such component.
  static eng::ui::Button* ButtonOf(GuiForm* form, const char* name) {
    auto* b = form ? form->gameObject().GetComponent<UIBehavior>() : nullptr;
    return b ? b->FindButton(name) : nullptr;
  }
  static eng::GameObject* ObjectOf(GuiForm* form, const char* name) {
    auto* b = form ? form->gameObject().GetComponent<UIBehavior>() : nullptr;
    return b ? b->FindGameObject(name) : nullptr;
  }
  // The path is relative to the toggle's own object, so one path serves whichever tab is passed.
  static eng::GameObject* RedPoint(UIMainForm* main, MainFormToggleType t) {
    return main->ToggleOf(t)->gameObject().Find("icon/red_point");
  }
  // Adds up the open tab forms. A sum of 1 together with one open form of the expected kind proves
  // that the other two are closed.
  static size_t TabForms() {
    return OpenCount(EnumUIForm::UICaptainForm) + OpenCount(EnumUIForm::UIBattlePrepareForm) +
           OpenCount(EnumUIForm::UIArmyForm);
  }
  Data::DataPlayer* player = nullptr;
  UIMainForm* main = nullptr;
};

// ---- Main form: tabs, red points, fingers, the return after a battle ----

TEST_F(HomeScreen, OpensWithTheBattleTabTheGoldAndTheFingerOnTheBattleButton) {
  EXPECT_TRUE(main->ToggleOf(MainFormToggleType::Battle)->isOn());
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePrepareForm), 1u);
  EXPECT_EQ(OpenCount(EnumUIForm::UIGuideForm), 1u);
  auto* gold = main->gameObject().GetComponent<UIBehavior>()->FindText("gold_number_text");
  // The label is the plain decimal coin count, without separators or shortening.
  EXPECT_EQ(gold->text(), std::to_string(player->GetRewardItemNum(EnumRewardItem::Coin)));
}

TEST_F(HomeScreen, EachTabFormOpenedClosesTheOthersThroughTheHandshake) {
  std::vector<MainFormToggleType> answers;
  // The log records the toggle events fired while it exists. It refers to answers, which is
  // declared first and therefore outlives it.
  EventLog<MainFormTogglesEventArgs> toggles(
      [&](void*, MainFormTogglesEventArgs& e) { answers.push_back(e.ToggleType); });
  struct Case {
    EnumUIForm form;
    MainFormToggleType answer;
  };
  // The test starts on the battle tab, so each form in this order differs from the one open before
  // it, and the last leaves the battle tab open again.
  for (Case c : {Case{EnumUIForm::UICaptainForm, MainFormToggleType::Captain},
                 Case{EnumUIForm::UIArmyForm, MainFormToggleType::Army},
                 Case{EnumUIForm::UIBattlePrepareForm, MainFormToggleType::Battle}}) {
    SCOPED_TRACE(static_cast<int>(c.form));
    answers.clear();
    // The form is opened directly and not through its toggle, so the toggle state has to follow
    // from the form's own event.
    UIExtension::OpenUIForm(c.form);
    game->Frames(4);
    // Exactly one answer means that switching the toggle doesn't fire the event a second time.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), c.answer);
    EXPECT_EQ(OpenCount(c.form), 1u);
    EXPECT_EQ(TabForms(), 1u);
  }
}

TEST_F(HomeScreen, ARedPointShowsOnlyOnAnInteractableToggleWithATip) {
  struct Case {
    bool interactable, tip, shown;
  };
  eng::ui::Toggle* army = main->ToggleOf(MainFormToggleType::Army);
  // This is a copy. It is put back before each case because the loop below overwrites the flags,
  // and once more at the end.
  auto saved = player->userData.currentEquipInfoDic;
  for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                 Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.interactable << c.tip);
    player->userData.currentEquipInfoDic = saved;
    // Locked equipment never gets the new flag, so a tip rests on unlocked items alone.
    for (auto& [id, info] : player->userData.currentEquipInfoDic)
      info.isNew = c.tip && info.isUnlock;
    // Adding the negated balance brings the coins to zero. No upgrade is then affordable, and the
    // new flag alone decides whether there is a tip.
    player->AddRewardItem(EnumRewardItem::Coin,
                          -static_cast<int>(player->GetRewardItemNum(EnumRewardItem::Coin)), false);
    // Confirms that the data really gives the tip this case assumes; otherwise a hidden red point
    // would prove nothing about the toggle.
    ASSERT_EQ(player->CheckTips(FunctionTipEnum::ArmyForm) == TipType::RedPoint, c.tip);
    army->SetInteractable(c.interactable);
    // The toggle and the data were changed directly, so the refresh is called by hand before the
    // red point is read.
    main->RefreshTips(MainFormToggleType::Army);
    EXPECT_EQ(RedPoint(main, MainFormToggleType::Army)->activeSelf(), c.shown);
  }
  army->SetInteractable(true);
  player->userData.currentEquipInfoDic = saved;
  // The battle tab never has one.
  main->RefreshTips(MainFormToggleType::Battle);
  EXPECT_FALSE(RedPoint(main, MainFormToggleType::Battle)->activeSelf());
}

TEST_F(HomeScreen, TheCaptainStepKeepsTheEquipmentFingerBackEvenWithNothingAffordable) {
  std::vector<eng::GameObject*> targets;
  // Collects the target of each finger event, so both the number of shows and their targets can be
  // checked.
  EventLog<ShowGuidePrintFingerEventArgs> fingers([&](void*, ShowGuidePrintFingerEventArgs& e) {
    targets.push_back(e.TargetGameObject.Get());
  });
  player->AddRewardItem(EnumRewardItem::Coin,
                        -static_cast<int>(player->GetRewardItemNum(EnumRewardItem::Coin)), false);
  // While the captain step is open, the refresh must send no finger event at all.
  player->userData.GuideInfo.Set(GuideStep::CaptainSkillLevelUp, false);
  main->RefreshAllTips();
  game->Frames(2);
  EXPECT_TRUE(targets.empty());

  // With the captain step done and coins for an upgrade, the army tab gets the finger, once.
  player->userData.GuideInfo.Set(GuideStep::CaptainSkillLevelUp, true);
  player->userData.GuideInfo.Set(GuideStep::EquipLevelUp, false);
  player->AddRewardItem(EnumRewardItem::Coin, 1000000, false);
  main->RefreshAllTips();
  game->Frames(2);
  // The list was never cleared, so a size of 1 covers both refreshes: none from the first and one
  // from the second, though the second goes through all the tabs.
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets.front(), &main->ToggleOf(MainFormToggleType::Army)->gameObject());

  // The balance goes from 0 to 1000000 and back to 0.
  player->AddRewardItem(EnumRewardItem::Coin, -1000000, false);
  player->userData.GuideInfo.Set(GuideStep::CaptainSkillLevelUp, false);
}

TEST_F(HomeScreen, StopAfterTheArmyTabTurnsTheBattleTabOnAndOpensTheStageSelectOnce) {
  SoundLog sounds;
  main->ToggleOf(MainFormToggleType::Army)->SetIsOn(true);
  game->Frames(4);
  // The form may already have been closed by the switch to the army tab. Closing it if it is still
  // there guarantees that the return has to open it anew.
  if (GuiForm* f = UIExtension::GetUIForm(GameEntry::UI, EnumUIForm::UIBattlePrepareForm))
    f->Close(true);
  game->Frames(2);
  ASSERT_EQ(OpenCount(EnumUIForm::UIBattlePrepareForm), 0u);
  // Sounds from the tab change are dropped, so the music count below belongs to the return alone.
  sounds.Clear();

  // The first state is the one being left and the second the one entered.
  GameEntry::Event->Fire(
      nullptr, BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
  game->Frames(4);
  EXPECT_TRUE(main->ToggleOf(MainFormToggleType::Battle)->isOn());
  EXPECT_FALSE(main->ToggleOf(MainFormToggleType::Army)->isOn());
  // Turning the tab on and returning from battle could both ask for this form; a count of 1 shows
  // that it isn't opened twice.
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePrepareForm), 1u);
  EXPECT_EQ(sounds.Music(static_cast<int>(EnumSound::BGM_Main)), 1);
  EXPECT_TRUE(ObjectOf(main, "top")->activeSelf());
  EXPECT_TRUE(ObjectOf(main, "bottom_toggles")->activeSelf());
}

TEST_F(HomeScreen, TheBarsHideWhileBattling) {
  GameEntry::Event->Fire(
      nullptr, BattleStateChangedEventArgs::Create(BattleState::Stop, BattleState::Battling));
  game->Frames(2);
  EXPECT_FALSE(ObjectOf(main, "top")->activeSelf());
  EXPECT_FALSE(ObjectOf(main, "bottom_toggles")->activeSelf());
  // Besides checking the return, this brings the bars back for the tests that follow, since
  // TearDown doesn't touch them.
  GameEntry::Event->Fire(
      nullptr, BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
  game->Frames(4);
  EXPECT_TRUE(ObjectOf(main, "top")->activeSelf());
}

// ---- Stage select ----

TEST_F(HomeScreen, PagingArrowsShowOnlyWhereThereIsAStageToGoTo) {
  auto* prepare = FormOf<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm);
  ASSERT_NE(prepare, nullptr);
  // Both values are saved because the cases overwrite the live player data.
  int highest = player->userData.currentHighestStage, shown = player->stageDisplayNum;
  struct Case {
    int highest, shown;
    bool left, right;
  };
  // The left arrow needs a stage below the shown one and the right arrow a stage up to the
  // highest. Stage 2 of 3 has both, and 1 of 1 has neither. That middle case comes last because
  // the click after the loop starts from it.
  for (Case c : {Case{1, 1, false, false}, Case{3, 1, false, true}, Case{3, 3, true, false},
                 Case{3, 2, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.shown << " of " << c.highest);
    player->userData.currentHighestStage = c.highest;
    player->stageDisplayNum = c.shown;
    // The two numbers are written straight into the data, so the view has to be told to read them.
    prepare->RefreshView();
    EXPECT_EQ(ObjectOf(prepare, "left_btn")->activeSelf(), c.left);
    EXPECT_EQ(ObjectOf(prepare, "right_btn")->activeSelf(), c.right);
    auto* ui = prepare->gameObject().GetComponent<UIBehavior>();
    EXPECT_EQ(ui->FindText("chapter_text")->text(), "Chapter " + std::to_string(c.shown));
    EXPECT_EQ(ui->FindText("chapter_name_text")->text(), prepare->ShownStage()->Name());
    EXPECT_EQ(ui->FindImage("level_icon")->sprite()->name, prepare->ShownStage()->StageIcon());
  }
  // The right arrow pages up and the view follows.
  Click(ButtonOf(prepare, "right_btn"));
  // The click goes from 2 to 3, which is the highest, so the right arrow disappears without a
  // further refresh call.
  EXPECT_EQ(player->stageDisplayNum, 3);
  EXPECT_FALSE(ObjectOf(prepare, "right_btn")->activeSelf());
  // The saved numbers go back first and the view is refreshed after them, so the open form matches
  // the data again.
  player->userData.currentHighestStage = highest;
  player->stageDisplayNum = shown;
  prepare->RefreshView();
}

TEST_F(HomeScreen, AfterAWinOnTheHighestStageTheStageSelectReturnsOnTheNextOne) {
  // With the stage select closed, the form checked below can't be a leftover; the return has to
  // have opened it.
  if (GuiForm* f = UIExtension::GetUIForm(GameEntry::UI, EnumUIForm::UIBattlePrepareForm))
    f->Close(true);
  game->Frames(2);
  int highest = player->userData.currentHighestStage, shown = player->stageDisplayNum;
  // The settlement of a won highest stage raises both.
  player->userData.currentHighestStage = 2;
  player->stageDisplayNum = 2;
  // The battle ends through the settlement here, not straight from fighting as in the earlier
  // return test. No settlement runs, which is why the two numbers were raised by hand.
  GameEntry::Event->Fire(
      nullptr, BattleStateChangedEventArgs::Create(BattleState::Settlement, BattleState::Stop));
  game->Frames(4);
  auto* prepare = FormOf<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm);
  ASSERT_NE(prepare, nullptr);
  EXPECT_EQ(prepare->gameObject().GetComponent<UIBehavior>()->FindText("chapter_text")->text(),
            "Chapter 2");
  // Stage 2 has stage 1 before it, so there is something to page back to.
  EXPECT_TRUE(ObjectOf(prepare, "left_btn")->activeSelf());
  player->userData.currentHighestStage = highest;
  player->stageDisplayNum = shown;
  prepare->RefreshView();
}

// ---- Monster information ----

TEST_F(HomeScreen, MonsterInfoShowsACardPerListedMonsterWithItsPopupHidden) {
  // Stage 1 has to list at least one monster, because the first card and the first id are used
  // below.
  auto* stage = GameEntry::Data->GetData<Data::DataLevel>()->GetStageData(1);
  UIExtension::OpenUIForm(EnumUIForm::UIMonsterInfoForm, UIMonsterInfoParam::Create(1));
  game->Frames(3);
  auto* info = FormOf<UIMonsterInfoForm>(EnumUIForm::UIMonsterInfoForm);
  ASSERT_NE(info, nullptr);
  std::vector<int> ids = UIMonsterInfoForm::CardIds(*stage);
  // The cards come in a fixed order: bosses, then elites, then ordinary monsters. Comparing whole
  // lists checks the order as well as the members.
  std::vector<int> expected = stage->Bosses();
  expected.insert(expected.end(), stage->Elites().begin(), stage->Elites().end());
  expected.insert(expected.end(), stage->Monsters().begin(), stage->Monsters().end());
  EXPECT_EQ(ids, expected);
  ASSERT_EQ(info->Monsters()->childCount(), ids.size());
  EXPECT_EQ(info->gameObject().GetComponent<UIBehavior>()->FindText("title_text")->text(),
            stage->Name());

  auto* card = info->Monsters()->GetChild(0)->GetComponent<UIMonsterInfoCell>();
  ASSERT_NE(card, nullptr);
  auto* icon = card->gameObject().GetComponent<UIBehavior>()->FindImage("monster_icon");
  ASSERT_NE(icon->sprite(), nullptr);
  // The icon takes the size of its sprite's rectangle, so pictures of different sizes aren't
  // stretched to one format.
  EXPECT_EQ(icon->rectTransform().sizeDelta(),
            (eng::Vec2{icon->sprite()->rect.w, icon->sprite()->rect.h}));
  EXPECT_FALSE(card->Popup()->activeSelf());
  // The popup belongs to the card, and its detail button shows it without a frame having to run in
  // between.
  Click(card->DetailButton());
  EXPECT_TRUE(card->Popup()->activeSelf());

  // A repeated id gives a card each time.
  info->ShowCards({ids.front(), ids.front()});
  // Two children, and not two more than before, show that the new list replaces the old cards at
  // once and that equal ids aren't merged.
  EXPECT_EQ(info->Monsters()->childCount(), 2u);
}

// ---- Settings ----

class SettingsForm : public HomeScreen {
 protected:
  // Returns nullptr if the form isn't open after three frames, so callers assert on the result.
  UISettingForm* Open() {
    UIExtension::OpenUIForm(EnumUIForm::UISettingForm);
    game->Frames(3);
    return FormOf<UISettingForm>(EnumUIForm::UISettingForm);
  }
  static eng::GameObject* Knob(GuiForm* f, const char* name) { return ObjectOf(f, name); }
  // A missing image or sprite gives an empty name, so a comparison fails instead of crashing.
  static std::string BgSprite(GuiForm* f, const char* name) {
    auto* img = f->gameObject().GetComponent<UIBehavior>()->FindImage(name);
    return img && img->sprite() ? img->sprite()->name : std::string();
  }
  // The path comes from the player's own save file. Tests delete the file there and look for it
  // again to prove that a save took place.
  std::filesystem::path SavePath() const { return player->GetSaveFile().Path(); }
  // The switches go back on before the base class closes the form. The base call has to be
  // explicit, as this override replaces it.
  void TearDown() override {
    player->userData.isOpenAmbinence = true;
    player->userData.isOpenSoundEffect = true;
    HomeScreen::TearDown();
  }
};

TEST_F(SettingsForm, OpensWithTheSavedStateAtOnceAndAPressSlidesTheKnob) {
  // The flag is set before opening because the form takes its knob position from it at that
  // moment.
  player->userData.isOpenAmbinence = false;
  UISettingForm* form = Open();
  ASSERT_NE(form, nullptr);
  eng::GameObject* knob = Knob(form, "ambinence_btn_img");
  auto* tweens = eng::TweenManager::Of(form->world());
  // The knob rests at x = -46 when off and at 0 when on. It is there from the start with no tween
  // running, so opening doesn't animate.
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -46);
  EXPECT_EQ(BgSprite(form, "ambinence_btn_bg"), "gray_bottom");
  EXPECT_FALSE(tweens->IsTweening(knob));
  EXPECT_FLOAT_EQ(Knob(form, "sound_effect_btn_img")->transform().localPosition().x, 0);
  EXPECT_EQ(BgSprite(form, "sound_effect_btn_bg"), "green_bottom");

  Click(ButtonOf(form, "ambinence_switich_btn"));
  // The background changes with the press itself, while the knob still has its way to go.
  EXPECT_EQ(BgSprite(form, "ambinence_btn_bg"), "green_bottom");
  game->Frames(6);  // 0.1 s of the 0.2 s slide
  float x = knob->transform().localPosition().x;
  // A position strictly between the two ends proves that the knob slides and doesn't jump.
  EXPECT_GT(x, -46);
  EXPECT_LT(x, 0);
  // 6 + 12 = 18 frames are 0.3 s, which is past the end of the slide.
  game->Frames(12);
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 0);
  EXPECT_TRUE(player->userData.isOpenAmbinence);
  // The default of -1 is returned when the setting is missing, so an unwritten volume can't pass
  // for 1.
  EXPECT_FLOAT_EQ(GameEntry::Setting->GetFloat("Setting.MusicVolume", -1), 1);
}

TEST_F(SettingsForm, TwoPressesRestoreTheSwitchSavingEachTimeAndOnlySoundsComingBackOnClick) {
  SoundLog sounds;
  UISettingForm* form = Open();
  ASSERT_NE(form, nullptr);
  const int click = static_cast<int>(EnumSound::Sound_UI_Button);
  struct Step {
    const char* button;
    bool musicOn, effectsOn;
    int clicks;
    float musicVolume;
  };
  // The steps build on each other: music off, music on, effects off, effects on. Turning the
  // effects off is silent and turning them on clicks, so the new state applies before the click
  // sound is requested. The music switch clicks both times because the effects are on throughout.
  for (Step s : {Step{"ambinence_switich_btn", false, true, 1, 0},
                 Step{"ambinence_switich_btn", true, true, 1, 1},
                 Step{"sound_effect_switich_btn", true, false, 0, 1},
                 Step{"sound_effect_switich_btn", true, true, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << s.button << " -> " << s.musicOn << s.effectsOn);
    // Deleting the file first means that its presence after the click can only come from this
    // press.
    std::filesystem::remove(SavePath());
    sounds.Clear();
    Click(ButtonOf(form, s.button));
    EXPECT_TRUE(std::filesystem::exists(SavePath()));  // every press saves
    EXPECT_EQ(sounds.Sounds(click), s.clicks);
    EXPECT_EQ(player->userData.isOpenAmbinence, s.musicOn);
    EXPECT_EQ(player->userData.isOpenSoundEffect, s.effectsOn);
    EXPECT_FLOAT_EQ(GameEntry::Setting->GetFloat("Setting.MusicVolume", -1), s.musicVolume);
    // The effects volume follows its own switch and stays at 1 while the music is turned off and
    // on.
    EXPECT_FLOAT_EQ(GameEntry::Setting->GetFloat("Setting.SFXVolume", -1), s.effectsOn ? 1 : 0);
    std::ifstream in(SavePath());
    nlohmann::json saved = nlohmann::json::parse(in);
    // The file is read back as JSON, which shows that the new state was written and not the one
    // before the press. A missing key reads as null and fails the comparison.
    EXPECT_EQ(saved["userData"]["isOpenAmbinence"], s.musicOn);
    EXPECT_EQ(saved["userData"]["isOpenSoundEffect"], s.effectsOn);
  }
  // 15 frames are 0.25 s, which lets the 0.2 s slide of the last press finish before the form
  // closes.
  game->Frames(15);
  // The close saves too.
  std::filesystem::remove(SavePath());
  Click(ButtonOf(form, "close_btn"));
  // The save is already on disk when the click returns, before the frames in which the form goes
  // away.
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
  game->Frames(2);
  EXPECT_EQ(OpenCount(EnumUIForm::UISettingForm), 0u);
}

TEST_F(SettingsForm, TheLinksOpenTheirHttpsAddressesSilently) {
  SoundLog sounds;
  UISettingForm* form = Open();
  ASSERT_NE(form, nullptr);
  // The cast succeeds only if the game runs with the recording opener, which keeps the addresses
  // for the test to read.
  auto* opener = dynamic_cast<eng::RecordingUrlOpener*>(form->world().Service<eng::UrlOpener>());
  ASSERT_NE(opener, nullptr);
  // The counter may hold openings from earlier, so the checks are relative to it.
  int before = opener->openedCount();
  Click(ButtonOf(form, "rate_us_btn"));
  EXPECT_EQ(opener->openedCount(), before + 1);
  EXPECT_EQ(opener->lastOpened(), UISettingForm::kRateUsUrl);
  Click(ButtonOf(form, "privacy_btn"));
  EXPECT_EQ(opener->openedCount(), before + 2);
  EXPECT_EQ(opener->lastOpened(), UISettingForm::kPrivacyUrl);
  for (const std::string url : {UISettingForm::kRateUsUrl, UISettingForm::kPrivacyUrl}) {
    // rfind with start position 0 can match at the very beginning alone, so a result of 0 means
    // that the address starts with this prefix.
    EXPECT_EQ(url.rfind("https://", 0), 0u);
    EXPECT_TRUE(eng::UrlOpener::IsAllowed(url));
  }
  // Unlike the switches, the two link buttons play no click sound, even with the effects on.
  EXPECT_EQ(sounds.Sounds(static_cast<int>(EnumSound::Sound_UI_Button)), 0);
}

}  // namespace
}  // namespace Ombrel
