/*
 * Exercises the forms that come up over or after a battle: the buff choice, the list of gained
 * buffs and the settlement. In the choice, a click raises a select event that is handled a frame
 * later, the cards animate, and then a finish event carries the chosen buff and the form closes.
 * Click acts on a given button directly, while Tap feeds the input queue, so whatever lies topmost
 * at that point receives it. The started game, the player and the coins are shared by the tests,
 * so amounts are compared with a value read beforehand and TearDown closes what was left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/player/save_file.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/pointer_event.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "support/game_forms.h"
#include "support/started_game.h"
#include "ui/battle/ui_battle_gained_buff_form.h"
#include "ui/battle/ui_battle_select_buff_form.h"
#include "ui/battle/ui_battling_form.h"
#include "ui/battle/ui_settlement_form.h"
#include "ui/home/ui_battle_prepare_form.h"

namespace Ombrel {
namespace {

using Testing::Click;
using Testing::EventLog;
using Testing::FormOf;
using Testing::OpenCount;
using Testing::SoundLog;

class BattleForms : public Testing::GameSuite {
 protected:
  static void SetUpTestSuite() { StartGame("ui_battle_choice"); }
  void SetUp() override {
    Testing::GameSuite::SetUp();
    if (HasFatalFailure()) return;
    player = GameEntry::Data->GetData<Data::DataPlayer>();
    buffs = GameEntry::Data->GetData<Data::DataBuff>();
  }
  // Runs after a failed test too, so a form left open by an early return does not cover the next
  // test. Each form is looked up again until none is found, as several of one kind may be open,
  // and the frame after each close lets it take effect before the next lookup.
  void TearDown() override {
    for (EnumUIForm id : {EnumUIForm::UIBattleSelectBuffForm, EnumUIForm::UIBattleGainedBuffForm,
                          EnumUIForm::UISettlementForm, EnumUIForm::UIBattlingForm})
      while (GuiForm* f = UIExtension::GetUIForm(GameEntry::UI, static_cast<int>(id))) {
        f->Close(true);
        game->Frames(1);
      }
    game->Frames(2);
  }
  std::vector<Data::BuffData*> Offer(std::vector<int> ids) {
    std::vector<Data::BuffData*> out;
    for (int id : ids) out.push_back(buffs->GetBuffData(id));
    return out;
  }
  // Opens the choice with the buffs in the order of the ids, which is also the order the cards are
  // expected in.
  UIBattleSelectBuffForm* OpenChoice(const std::vector<int>& ids) {
    UIExtension::OpenUIForm(EnumUIForm::UIBattleSelectBuffForm,
                            UIBattleSelectBuffParam::Create(Offer(ids)));
    game->Frames(3);
    return FormOf<UIBattleSelectBuffForm>(EnumUIForm::UIBattleSelectBuffForm);
  }
  // The tweens scale the button's object, so it is measured here rather than the card. The x axis
  // stands for the whole scale.
  static float ButtonScale(UIBattleSelectBuffCell* card) {
    return card->SelectButton()->gameObject().transform().localScale().x;
  }
  // A press and a release at a screen point, a frame each, as the mouse gives them.
  void Tap(eng::Vec2 at) {
    // Press and release fall in separate frames but at the same point. Each event is stamped with
    // the unscaled time of its own frame.
    for (eng::PointerPhase phase : {eng::PointerPhase::Down, eng::PointerPhase::Up}) {
      game->host().input().Push(
          {phase, eng::PointerEvent::kMouseId, at, game->host().world().time().unscaledTime});
      game->Frames(1);
    }
  }
  // Real frames: the wall clock of the headless game is the virtual clock the frames advance.
  void Seconds(float s) { game->Frames(static_cast<int>(s * 60 + 0.5f)); }
  // Loads through a SaveFile of its own, so the number comes from what was written and not from
  // the player's memory. A missing record or a missing Coin entry gives -1, which no expected
  // balance matches.
  int64_t SavedCoins() {
    Data::SaveFile file(player->GetSaveFile().Path());
    auto record = file.Load(Data::DataPlayer::kSaveKey);
    if (record.status != Data::SaveFile::Status::Found) return -1;
    return record.value["rewardItemDataDic"].value("Coin", int64_t{-1});
  }
  Data::DataPlayer* player = nullptr;
  Data::DataBuff* buffs = nullptr;
};

// ---- Buff choice ----

TEST_F(BattleForms, EachOfferShowsItsCardsAndOneTapFinishesWithThatBuffAfterTheWait) {
  // One, two and three cards, always choosing the last: the offer of 10002 and 10003 must finish
  // with 10003 alone.
  for (const std::vector<int>& ids :
       std::vector<std::vector<int>>{{10001}, {10002, 10003}, {10004, 10005, 10006}}) {
    SCOPED_TRACE(ids.size());
    SoundLog sounds;
    std::vector<std::vector<int>> finished;
    EventLog<SelectBuffEventArgs> selects;
    // The ids are copied out while the event is being handled. A null buff is noted as -1, so it
    // fails the comparison below instead of crashing the handler.
    EventLog<FinishSelectBattleBuffEventArgs> finishes(
        [&](void*, FinishSelectBattleBuffEventArgs& e) {
          std::vector<int> got;
          for (auto* b : e.buffDataList) got.push_back(b ? b->Id() : -1);
          finished.push_back(got);
        });
    UIBattleSelectBuffForm* form = OpenChoice(ids);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(sounds.Sounds(37), 1);
    std::vector<UIBattleSelectBuffCell*> cards = form->Cards();
    ASSERT_EQ(cards.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
      EXPECT_EQ(cards[i]->Buff()->Id(), ids[i]);
      EXPECT_EQ(
          cards[i]->gameObject().GetComponent<UIBehavior>()->FindText("buff_title_text")->text(),
          cards[i]->Buff()->Name());
    }
    UIBattleSelectBuffCell* chosen = cards.back();
    Click(chosen->SelectButton());
    EXPECT_EQ(sounds.Sounds(35), 1);
    // The tapped button locks within the click itself; the other cards are locked once the select
    // event has been handled in the next frame.
    EXPECT_FALSE(chosen->SelectButton()->interactable());
    game->Frames(1);  // the select event is handled here
    ASSERT_EQ(selects.count(), 1);
    for (auto* c : cards) EXPECT_FALSE(c->SelectButton()->interactable());
    // Caught in the middle of the tweens: the chosen card is on its way up from 1 to kChosenScale,
    // the others on their way down from 1 to 0.
    Seconds(0.25f);
    EXPECT_GT(ButtonScale(chosen), 1.0f);
    EXPECT_LT(ButtonScale(chosen), UIBattleSelectBuffCell::kChosenScale);
    for (auto* c : cards)
      if (c != chosen) {
        EXPECT_GT(ButtonScale(c), 0.0f);
        EXPECT_LT(ButtonScale(c), 1.0f);
      }
    Seconds(0.30f);  // 0.55 s after the handling: not yet
    EXPECT_EQ(finishes.count(), 0);
    // Counted from the handling, 15 + 18 frames have passed without a finish; 6 more and the extra
    // one make 40, about 0.67 s. The finish must fall between 0.55 s and that point.
    Seconds(0.10f);
    game->Frames(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::vector<int>{ids.back()});
    // Half a second more for the form to close, and time in which a second finish would show
    // itself.
    game->Frames(30);
    EXPECT_EQ(OpenCount(EnumUIForm::UIBattleSelectBuffForm), 0u);
    EXPECT_EQ(finishes.count(), 1);
    // The closed form holds no cards, so a later offer does not start with the old ones beside its
    // own.
    EXPECT_EQ(form->Cards().size(), 0u);
  }
}

TEST_F(BattleForms, TwoCardsTappedInOneFrameGiveOneFinishWithTheFirst) {
  std::vector<int> finishedWith;
  EventLog<SelectBuffEventArgs> selects;
  EventLog<FinishSelectBattleBuffEventArgs> finishes(
      [&](void*, FinishSelectBattleBuffEventArgs& e) {
        for (auto* b : e.buffDataList) finishedWith.push_back(b->Id());
      });
  UIBattleSelectBuffForm* form = OpenChoice({10001, 10002, 10003});
  ASSERT_NE(form, nullptr);
  auto cards = form->Cards();
  ASSERT_EQ(cards.size(), 3u);
  // No frame runs between the clicks, so the other buttons have not been locked by the select
  // event yet. The first click is on index 1, which is why 10002 must win although 10001 is the
  // first card.
  Click(cards[1]->SelectButton());
  Click(cards[2]->SelectButton());
  Click(cards[0]->SelectButton());
  Seconds(0.55f);  // the tweens are over, the form still open
  // The cards tapped after the first were not chosen: they shrank with the rest.
  EXPECT_NEAR(ButtonScale(cards[1]), UIBattleSelectBuffCell::kChosenScale, 1e-3);
  EXPECT_NEAR(ButtonScale(cards[0]), 0.0f, 1e-3);
  EXPECT_NEAR(ButtonScale(cards[2]), 0.0f, 1e-3);
  Seconds(0.25f);
  // The two later clicks raise no select event at all; they are not merely ignored when the finish
  // is built.
  EXPECT_EQ(selects.count(), 1);
  EXPECT_EQ(finishes.count(), 1);
  EXPECT_EQ(finishedWith, std::vector<int>{10002});
}

TEST_F(BattleForms, APauseTapUnderAnOpenChoiceReachesTheChoicesShadeNotTheButton) {
  // A battle started from the home screen: its display on top of the field.
  auto* prepare = FormOf<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm);
  ASSERT_NE(prepare, nullptr);
  Click(prepare->gameObject().GetComponent<UIBehavior>()->FindButton("battle_btn"));
  game->Frames(40);  // past the display's fade-in
  auto* display = FormOf<UIBattlingForm>(EnumUIForm::UIBattlingForm);
  ASSERT_NE(display, nullptr);
  eng::GameObject* pause =
      display->gameObject().GetComponent<UIBehavior>()->FindGameObject("pause_btn");
  ASSERT_NE(pause, nullptr);
  auto* events = game->host().world().Service<eng::ui::EventSystem>();
  ASSERT_NE(events, nullptr);
  // The centre: the button's pivot is its top-left corner, and a press there shrinks the button
  // (its scale transition) away from the point, so the release would fall outside it.
  const eng::Vec2 at = eng::ui::RectTransform::Of(*pause).ScreenRect().Center();
  // Before the choice opens, the button itself is topmost at this point. Without this check the
  // later tap could miss for some other reason and still pass.
  EXPECT_EQ(events->RaycastTopmost(at), pause);
  // A real tap there opens the pause form; Continue closes it again.
  EventLog<OnBattlePauseEventsArgs> pauses;
  Tap(at);
  game->Frames(3);
  EXPECT_EQ(pauses.count(), 1);
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePauseForm), 1u);
  // A plain if, not an assertion: should the pause form be missing, the expectation above has
  // reported it and the test can still go on to leave the battle.
  if (auto* paused = UIExtension::GetUIForm(GameEntry::UI, int(EnumUIForm::UIBattlePauseForm)))
    Click(paused->gameObject().GetComponent<UIBehavior>()->FindButton("back_btn"));
  game->Frames(3);
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePauseForm), 0u);
  UIBattleSelectBuffForm* choice = OpenChoice({10001, 10002});
  ASSERT_NE(choice, nullptr);
  // Gives the choice the same forty frames to settle as the display had.
  game->Frames(40);
  // Every point of the screen belongs to the choice now: the pause button, the field.
  for (eng::Vec2 p : {at, eng::Vec2{1, 1},
                      eng::ui::RectTransform::Of(display->gameObject()).LocalToScreen({0, 0})}) {
    eng::GameObject* top = events->RaycastTopmost(p);
    ASSERT_NE(top, nullptr);
    // Any object inside the choice will do, since the point may hit a card, a button or the shade.
    EXPECT_TRUE(top->IsChildOf(&choice->gameObject())) << top->name();
  }
  // And a tap on the pause button reaches the choice's shade: no pause.
  Tap(at);
  game->Frames(3);
  // Still the one pause from the first tap.
  EXPECT_EQ(pauses.count(), 1);
  EXPECT_EQ(OpenCount(EnumUIForm::UIBattlePauseForm), 0u);
  // Leave the battle as a quit does.
  GameEntry::Event->Fire(nullptr, PauseSettleLevelEventArgs::Create());
  game->Frames(3);
  GameEntry::Event->Fire(nullptr, ChangeBattleStateEventArgs::Create(BattleState::Stop));
  game->Frames(3);
}

// ---- Gained buffs ----

TEST_F(BattleForms, TheGainedListFromTheChoiceShowsTheBuffsTakenBeforeTheOffer) {
  // The list is set directly, without playing a battle. Its ids are out of numeric order, so a
  // list that sorts them fails, and none of them is in the offer, so an offered buff shown by
  // mistake is noticed.
  player->tempLevelData.SelectedBuffList = {10000, 10003, 10001};
  UIBattleSelectBuffForm* choice = OpenChoice({10002, 10004, 10005});
  ASSERT_NE(choice, nullptr);
  Click(choice->gameObject().GetComponent<UIBehavior>()->FindButton("gained_buff_btn"));
  game->Frames(4);
  auto* gained = FormOf<UIBattleGainedBuffForm>(EnumUIForm::UIBattleGainedBuffForm);
  ASSERT_NE(gained, nullptr);
  // Collected in child order, which is the order on screen. Children without a buff cell are
  // skipped.
  std::vector<int> shown;
  for (const auto& child : gained->Buffs()->children())
    if (auto* icon = child->GetComponent<UIBattleGainedBuffCell>())
      shown.push_back(icon->Buff()->Id());
  EXPECT_EQ(shown, (std::vector<int>{10000, 10003, 10001}));
  EXPECT_FALSE(gained->Popup()->activeSelf());
  // A tap on an icon shows its name and description at the icon.
  auto* second = gained->Buffs()->GetChild(1)->GetComponent<UIBattleGainedBuffCell>();
  // The second icon stands for 10003, so the title and description are compared with that buff.
  Click(second->PopupButton());
  EXPECT_TRUE(gained->Popup()->activeSelf());
  auto* widgets = gained->gameObject().GetComponent<UIBehavior>();
  EXPECT_EQ(widgets->FindText("title_text")->text(), buffs->GetBuffData(10003)->Name());
  EXPECT_EQ(widgets->FindText("buff_desc_text")->text(), buffs->GetBuffData(10003)->Desc());
  eng::Vec2 at = second->gameObject().transform().position(),
            popup = gained->Popup()->transform().position();
  EXPECT_NEAR(popup.x, at.x, 1e-3);
  EXPECT_NEAR(popup.y, at.y, 1e-3);
  // The player outlives this test, so the buffs set above are taken out again.
  player->tempLevelData.SelectedBuffList.clear();
}

// ---- Settlement ----

TEST_F(BattleForms, SettlementPlaysItsOutcomeAndCreditsTheGoldOnce) {
  const Data::StageData* stage = GameEntry::Data->GetData<Data::DataLevel>()->GetStageData(1);
  ASSERT_NE(stage, nullptr);
  struct Case {
    bool win;
    int gold;
  };
  // Each outcome is played without gold and with it, since zero gold still saves and shows "0" but
  // must not announce a change.
  for (Case c : {Case{true, 0}, Case{true, 120}, Case{false, 0}, Case{false, 120}}) {
    SCOPED_TRACE(std::string(c.win ? "win " : "loss ") + std::to_string(c.gold));
    SoundLog sounds;
    EventLog<PlayerItemChangeEventArgs> changes;
    // Read anew in every round because the gold adds up: the two rounds with 120 leave the player
    // 240 richer.
    const int64_t before = player->GetRewardItemNum(EnumRewardItem::Coin);
    UIExtension::OpenUIForm(EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(c.win, stage, c.gold));
    game->Frames(3);
    auto* form = FormOf<UISettlementForm>(EnumUIForm::UISettlementForm);
    ASSERT_NE(form, nullptr);
    auto* w = form->gameObject().GetComponent<UIBehavior>();
    // The sound of this outcome plays once, the sound of the other one not at all.
    EXPECT_EQ(sounds.Sounds(c.win ? 39 : 34), 1);
    EXPECT_EQ(sounds.Sounds(c.win ? 34 : 39), 0);
    eng::SkeletonGraphic* shown = w->FindSkeletonGraphic(c.win ? "win_skeleton" : "lose_skeleton");
    eng::SkeletonGraphic* hidden = w->FindSkeletonGraphic(c.win ? "lose_skeleton" : "win_skeleton");
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    // Track 0 first plays "action" without looping. Once that is over, "idle" follows in a loop.
    eng::TrackEntry* now = shown->animationState()->GetCurrent(0);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->animationName(), "action");
    EXPECT_FALSE(now->loop);
    Seconds(2);  // "action" is over
    // Fetched again because the track has moved on to another entry by now.
    now = shown->animationState()->GetCurrent(0);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->animationName(), "idle");
    EXPECT_TRUE(now->loop);
    EXPECT_EQ(w->FindText("chapter_text")->text(), stage->Name());
    EXPECT_EQ(w->FindText("gold_num_text")->text(), std::to_string(c.gold));
    EXPECT_EQ(player->GetRewardItemNum(EnumRewardItem::Coin), before + c.gold);
    // The credit is already on disk while the form is still open, so it does not depend on the
    // Home button.
    EXPECT_EQ(SavedCoins(), before + c.gold);
    EXPECT_EQ(changes.count(), c.gold > 0 ? 1 : 0);
    // Home, tapped twice, closes the form and stops the battle once.
    EventLog<ChangeBattleStateEventArgs> stops(
        [](void*, ChangeBattleStateEventArgs& e) { EXPECT_EQ(e.TargetState, BattleState::Stop); });
    eng::ui::Button* home = w->FindButton("home_btn");
    // The second click comes before a frame has run, so the form has not closed yet; it must still
    // add no second Stop event.
    Click(home);
    Click(home);
    game->Frames(40);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(OpenCount(EnumUIForm::UISettlementForm), 0u);
    // Checked once more after closing, so a credit repeated by the Home button or by the close
    // would be found.
    EXPECT_EQ(player->GetRewardItemNum(EnumRewardItem::Coin),
              before + c.gold);  // credited once per opening
  }
}

}  // namespace
}  // namespace Ombrel
