// The army and captain tabs and their detail forms, in a started game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/events/game_events.h"
#include "base/util/int_string_utility.h"
#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_equip_level.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/log/log.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "support/game_forms.h"
#include "support/started_game.h"
#include "ui/home/army_display_order.h"
#include "ui/home/ui_army_detail_info_form.h"
#include "ui/home/ui_army_form.h"
#include "ui/home/ui_captain_detail_info_form.h"
#include "ui/home/ui_captain_form.h"
#include "ui/home/ui_main_form.h"

namespace Ombrel {
namespace {

using Testing::Click;
using Testing::EventLog;
using Testing::FormOf;
using Testing::SoundLog;

// The sound's id as a plain int, the form in which SoundLog is asked for a count.
constexpr int kUpgradeSound = static_cast<int>(EnumSound::Sound_UI_Upgrade);

// One game is started for the whole suite and every test works on its live player data, so state
// leaks between tests unless it is put back. Tests edit player->userData first and open a form
// afterwards, because the tabs and details are built from that data at opening.
class HomeTabs : public Testing::GameSuite {
 protected:
  static void SetUpTestSuite() { StartGame("ui_home_tabs"); }
  void SetUp() override {
    Testing::GameSuite::SetUp();
    // A failed ASSERT in the base only leaves the base's SetUp, so without this check the lines
    // below would run on a game that did not start.
    if (HasFatalFailure()) return;
    player = GameEntry::Data->GetData<Data::DataPlayer>();
    main = FormOf<UIMainForm>(EnumUIForm::UIMainForm);
    ASSERT_NE(main, nullptr);
    // The copy is taken before the tutorial steps are marked done. A test that assigns saved back
    // in its middle therefore also gets the original tutorial flags, not the finished ones.
    saved = player->userData;
    // Tutorial steps out of the way unless a test asks for one.
    for (auto& [step, done] : player->userData.GuideInfo) done = true;
  }
  // The data is restored last, after the forms are closed and the frames have run, so that
  // whatever they still change on the way out is overwritten too.
  void TearDown() override {
    for (EnumUIForm id : {EnumUIForm::UIArmyDetailInfoForm, EnumUIForm::UICaptainDetailInfoForm})
      if (GuiForm* f = UIExtension::GetUIForm(GameEntry::UI, id)) f->Close(true);
    // Leaving the Army or Captain tab here means the next test does not start with a form built
    // from this test's data.
    main->ToggleOf(MainFormToggleType::Battle)->SetIsOn(true);
    game->Frames(4);
    player->userData = saved;
  }
  // Coins can only be added, so the difference is added: with 500 owned, SetCoins(80) adds -420.
  // The difference must fit an int.
  void SetCoins(int64_t coins) {
    player->AddRewardItem(EnumRewardItem::Coin,
                          static_cast<int>(coins - player->GetRewardItemNum(EnumRewardItem::Coin)),
                          false);
  }
  // Gives the live entry, so writing to it changes the player's data. The id must be in the
  // dictionary, since the result of Find is dereferenced unchecked. Ask again after userData has
  // been replaced instead of keeping the reference.
  Data::CurrentEquipInfo& Equip(int id) { return *player->userData.currentEquipInfoDic.Find(id); }
  // Locks every family that is not listed and clears isNew on all of them, so a test that wants a
  // new family sets isNew after this call. The order of ids has no effect.
  void UnlockOnly(std::vector<int> ids) {
    for (auto& [id, info] : player->userData.currentEquipInfoDic) {
      info.isUnlock = std::find(ids.begin(), ids.end(), id) != ids.end();
      info.isNew = false;
    }
  }
  // The price of reaching the given level, read from that level's own row. The row must exist, so
  // it can't be asked for a level above MaxLevel().
  int Cost(int id, int level) {
    return GameEntry::Data->GetData<Data::DataEquipLevel>()
        ->GetEquipLevelData(id, level)
        ->UnlockCost();
  }
  int MaxLevel() { return GameEntry::Data->GetData<Data::DataEquipLevel>()->GetMaxLevel(); }
  // Opens a tab afresh (its form rebuilds at every opening).
  template <class T>
  T* OpenTab(MainFormToggleType tab, EnumUIForm id) {
    // Going through Battle makes the wanted tab change from off to on even when it was already
    // selected; switching on a tab that is on would not count as a new opening.
    main->ToggleOf(MainFormToggleType::Battle)->SetIsOn(true);
    game->Frames(4);
    main->ToggleOf(tab)->SetIsOn(true);
    game->Frames(4);
    return FormOf<T>(id);
  }
  // Opening takes effect over the following frames, hence the wait before the form is looked up.
  // The result can be null, so callers assert it before use.
  UIArmyDetailInfoForm* OpenDetail(int id) {
    UIExtension::OpenUIForm(EnumUIForm::UIArmyDetailInfoForm, UIArmyDetailInfoParam::Create(id));
    game->Frames(3);
    return FormOf<UIArmyDetailInfoForm>(EnumUIForm::UIArmyDetailInfoForm);
  }
  // Looks a part up by the name under which the form's UIBehavior knows it. A GameObject is not a
  // component and has a lookup of its own; if constexpr keeps the component lookup from being
  // instantiated for it.
  template <class T = eng::GameObject>
  static T* Part(GuiForm* form, const char* name) {
    auto* b = form->gameObject().GetComponent<UIBehavior>();
    if constexpr (std::is_same_v<T, eng::GameObject>)
      return b->FindGameObject(name);
    else
      return b->Find<T>(name);
  }
  // Reads the object's own flag, so a part counts as shown even when one of its parents is
  // inactive.
  static bool Shown(GuiForm* form, const char* name) { return Part(form, name)->activeSelf(); }
  static std::string TextOf(GuiForm* form, const char* name) {
    return Part<eng::ui::Text>(form, name)->text();
  }
  // Ids come out in child order, which is the order on screen, so comparing the list checks
  // sorting as well as membership. Every child must carry a UIArmyCardCell.
  static std::vector<int> CardIds(eng::GameObject* parent) {
    std::vector<int> ids;
    for (size_t i = 0; i < parent->childCount(); ++i)
      ids.push_back(parent->GetChild(i)->GetComponent<UIArmyCardCell>()->EquipId());
    return ids;
  }
  // Reads the save file from disk, to prove that a change was written and not just made in memory.
  // Parsing is told not to throw: a missing or broken file gives a null json, and indexing that
  // yields more nulls, so the caller's comparison fails instead of the test crashing.
  nlohmann::json SavedJson() {
    std::ifstream in(player->GetSaveFile().Path());
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    return file.is_object() && file.contains("userData") ? file["userData"] : nlohmann::json();
  }

  Data::DataPlayer* player = nullptr;
  UIMainForm* main = nullptr;
  // The player's data as it was before the test, written back by TearDown.
  Data::UserData saved;
};

// ---- Army ----

TEST(ArmyDisplayOrder, SortsBySortingOrderAndKeepsTiesInGivenOrder) {
  // Each pair is an id and its sorting order. 104 and 103 share order 2 and stay as given, 104
  // first, although its id is higher; a sort that broke ties by id would swap them.
  EXPECT_EQ(StableOrderBy({{105, 3}, {101, 1}, {104, 2}, {102, 1}, {103, 2}}),
            (std::vector<int>{101, 102, 104, 103, 105}));
  EXPECT_TRUE(StableOrderBy({}).empty());
}

// Saves the families in reverse to show that the cards take their order from elsewhere. With 103
// and 101 unlocked the upper list must still read 101, 103, and the locked list must start at 102.
TEST_F(HomeTabs, ArmyCardsFollowTheTableOrderWhateverTheSavedOrderUnlockedAboveLocked) {
  // The save lists the families backwards; 103 and 101 unlocked.
  Data::UserData reversed = player->userData;
  // Emptied first, so that the order of the Set calls below decides the order of the entries.
  reversed.currentEquipInfoDic = {};
  std::vector<int> ids;
  // Inserting at the front reverses the order: 101, 102, 103 is collected as 103, 102, 101.
  for (const auto& [id, info] : player->userData.currentEquipInfoDic) ids.insert(ids.begin(), id);
  for (int id : ids)
    reversed.currentEquipInfoDic.Set(id, player->userData.currentEquipInfoDic.Find(id)
                                             ? *player->userData.currentEquipInfoDic.Find(id)
                                             : Data::CurrentEquipInfo{});
  player->userData.currentEquipInfoDic = reversed.currentEquipInfoDic;
  UnlockOnly({103, 101});
  auto* army = OpenTab<UIArmyForm>(MainFormToggleType::Army, EnumUIForm::UIArmyForm);
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(CardIds(army->UnlockCards()), (std::vector<int>{101, 103}));
  EXPECT_EQ(CardIds(army->LockCards()), (std::vector<int>{102, 104, 105, 106, 107, 108, 109, 110}));
  // The first locked card is 102, as asserted just above, so the chapter text and the lock picture
  // below belong to that family.
  auto* locked = army->LockCards()->GetChild(0)->GetComponent<UIArmyCardCell>();
  EXPECT_EQ(locked->UnlockText()->text(), "chapter 2 unlock");
  EXPECT_TRUE(locked->LockImage()->gameObject().activeSelf());
  ASSERT_TRUE(locked->LockImage()->sprite());
  EXPECT_EQ(locked->LockImage()->sprite()->name, "equip_lock_102");
  auto* card = army->UnlockCards()->GetChild(0)->GetComponent<UIArmyCardCell>();
  EXPECT_FALSE(card->LockImage()->gameObject().activeSelf());
  // The skeleton data must be present before its name is read. The name is searched rather than
  // compared, as only the part with the family's id matters.
  ASSERT_TRUE(card->CardSkeleton()->skeletonData());
  EXPECT_NE(card->CardSkeleton()->skeletonData()->name().find("weapon_show_101"),
            std::string::npos);
}

TEST_F(HomeTabs, ANewFamilyShowsTheDotAndNoArrowAndItsDetailClearsTheDot) {
  UnlockOnly({101, 102});
  Equip(101).isNew = true;
  // Enough coins for both families to be upgradable, so that the arrow missing on 101 can only
  // come from its isNew flag; 102 serves as the control.
  SetCoins(1000000);
  auto* army = OpenTab<UIArmyForm>(MainFormToggleType::Army, EnumUIForm::UIArmyForm);
  ASSERT_NE(army, nullptr);
  auto* card = army->UnlockCards()->GetChild(0)->GetComponent<UIArmyCardCell>();
  auto* other = army->UnlockCards()->GetChild(1)->GetComponent<UIArmyCardCell>();
  ASSERT_EQ(card->EquipId(), 101);
  EXPECT_TRUE(card->RedPoint()->gameObject().activeSelf());
  EXPECT_FALSE(card->UpgradeTip()->gameObject().activeSelf());
  EXPECT_FALSE(other->RedPoint()->gameObject().activeSelf());
  EXPECT_TRUE(other->UpgradeTip()->gameObject().activeSelf());

  // Created after the tab is open and before the click, so that only refreshes caused by opening
  // the detail are counted. The check asks for at least one, not for an exact number.
  EventLog<RefreshArmyEventArgs> refreshes;
  Click(card->DetailButton());
  game->Frames(3);
  ASSERT_NE(FormOf<UIArmyDetailInfoForm>(EnumUIForm::UIArmyDetailInfoForm), nullptr);
  EXPECT_GE(refreshes.count(), 1);
  EXPECT_FALSE(Equip(101).isNew);
  // The same card object is read again without reopening the tab: the refresh has to update it in
  // place, and with the dot gone the arrow takes over.
  EXPECT_FALSE(card->RedPoint()->gameObject().activeSelf());
  EXPECT_TRUE(card->UpgradeTip()->gameObject().activeSelf());
  EXPECT_EQ(SavedJson()["currentEquipInfoDic"]["101"]["isNew"], false);
}

// ---- Weapon detail ----

TEST_F(HomeTabs, DetailFillsTheLevelsStatsAndAbilities) {
  UnlockOnly({101});
  // Level 4 lies between the first two ability thresholds, 3 and 6, so the rows show both states.
  Equip(101).level = 4;
  SetCoins(123456);
  auto* detail = OpenDetail(101);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(TextOf(detail, "gold_num_text"),
            IntStringUtility::BigIntegerToString3(BigInteger(123456)));
  EXPECT_EQ(TextOf(detail, "level_text"), "LV: 4");
  // The expected attack and health are read from the level table, so new balance values don't
  // break the test; the interval text further down is a fixed string and would need changing by
  // hand.
  const auto* row = GameEntry::Data->GetData<Data::DataEquipLevel>()->GetEquipLevelData(101, 4);
  EXPECT_EQ(TextOf(detail, "atk_stat_num_text"), std::to_string(row->Atk()));
  EXPECT_EQ(TextOf(detail, "hp_stat_num_text"), std::to_string(row->Hp()));
  EXPECT_EQ(TextOf(detail, "cd_stat_num_text"), "1.6s");
  // Rows unlock at 3, 6, 10, 14 and 18: only the first is reached at level 4.
  eng::GameObject* rows = detail->SkillRows();
  ASSERT_EQ(rows->childCount(), 5u);
  // True means the row is covered because its level is not reached yet.
  std::vector<bool> masked;
  for (size_t i = 0; i < rows->childCount(); ++i)
    masked.push_back(rows->GetChild(i)
                         ->GetComponent<UIArmyDetailSkillCell>()
                         ->Mask()
                         ->gameObject()
                         .activeSelf());
  EXPECT_EQ(masked, (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(rows->GetChild(1)->GetComponent<UIArmyDetailSkillCell>()->LevelNumText()->text(), "6");
}

TEST_F(HomeTabs, AnAbilityTextGetsItsBuffsNameAndOneWithoutABuffStaysAsStored) {
  UnlockOnly({101});
  auto* detail = OpenDetail(101);
  ASSERT_NE(detail, nullptr);
  // The buff whose name has to appear in the first ability text of family 101.
  const auto* buff = GameEntry::Data->GetData<Data::DataBuff>()->GetBuffData(10105);
  ASSERT_NE(buff, nullptr);
  std::vector<std::string> withBuff = detail->AbilityTexts(101);
  ASSERT_FALSE(withBuff.empty());
  EXPECT_EQ(withBuff[0], "Unlocks " + buff->Name());
  EXPECT_EQ(detail->SkillRows()
                ->GetChild(0)
                ->GetComponent<UIArmyDetailSkillCell>()
                ->SkillDetailText()
                ->text(),
            withBuff[0]);
  // Family 100 has a text that refers to no buff, so it must come back exactly as stored.
  EXPECT_EQ(detail->AbilityTexts(100),
            (std::vector<std::string>{"Skill-tree nodes open the captain's features"}));
}

// Three rounds on family 101. With one coin less than the price of level 4 nothing may happen;
// with exactly the price the level goes from 3 to 4 and the coins to 0; at the top level the
// button stays off however many coins there are.
TEST_F(HomeTabs, UpgradeShortOfTheCostExactlyTheCostAndAtTheTopLevel) {
  struct Case {
    const char* name;
    // 0 stands for the highest level, which is looked up when the round runs.
    int level;
    int coinsOverCost;  // coins = next level's cost + this
    bool interactable;
    bool levelsUp;
  };
  for (Case c : {Case{"short", 3, -1, false, false}, Case{"exact", 3, 0, true, true},
                 Case{"top", 0, 0, false, false}}) {
    SCOPED_TRACE(c.name);
    // Undoes the previous round, which may have changed level, coins and the tutorial flag.
    player->userData = saved;
    UnlockOnly({101});
    bool top = c.level == 0;
    int level = top ? MaxLevel() : c.level;
    Equip(101).level = level;
    // There is no row above the top level, so no price is looked up there.
    int cost = top ? 0 : Cost(101, level + 1);
    // Plenty of coins at the top level, so that the disabled button can't be explained by a lack
    // of them.
    SetCoins(top ? 1000000 : cost + c.coinsOverCost);
    int64_t coins = player->GetRewardItemNum(EnumRewardItem::Coin);
    // Set to not done, so that an upgrade can be seen to complete the step and a refused click to
    // leave it open.
    player->userData.GuideInfo.Set(GuideStep::EquipLevelUp, false);
    auto* detail = OpenDetail(101);
    ASSERT_NE(detail, nullptr);
    auto* upgrade = Part<eng::ui::Button>(detail, "upgrade_btn");
    EXPECT_EQ(upgrade->interactable(), c.interactable);
    EXPECT_EQ(Shown(detail, "max_text"), top);
    EXPECT_EQ(Shown(detail, "upgrade_text"), !top);
    EXPECT_EQ(Shown(detail, "upgrade_cost"), !top);
    if (!top) {
      EXPECT_EQ(TextOf(detail, "cost_num_text"),
                IntStringUtility::BigIntegerToString3(BigInteger(cost)));
    }

    // Both logs start after the form is open, so that they hold only what the click causes.
    SoundLog sounds;
    EventLog<RefreshArmyEventArgs> refreshes;
    // Clicked even when it is disabled: the counts below then prove that a disabled button does
    // nothing, beyond looking disabled.
    Click(upgrade);
    game->Frames(2);
    EXPECT_EQ(sounds.Sounds(kUpgradeSound), c.levelsUp ? 1 : 0);
    EXPECT_EQ(Equip(101).level, level + (c.levelsUp ? 1 : 0));
    EXPECT_EQ(player->GetRewardItemNum(EnumRewardItem::Coin), c.levelsUp ? 0 : coins);
    EXPECT_EQ(refreshes.count(), c.levelsUp ? 1 : 0);
    // A step missing from the dictionary counts as not done; the pointer is tested before it is
    // read.
    EXPECT_EQ(player->userData.GuideInfo.Find(GuideStep::EquipLevelUp) &&
                  *player->userData.GuideInfo.Find(GuideStep::EquipLevelUp),
              c.levelsUp);
    if (c.levelsUp) {
      EXPECT_EQ(SavedJson()["currentEquipInfoDic"]["101"]["level"], level + 1);
      EXPECT_EQ(TextOf(detail, "level_text"), "LV: " + std::to_string(level + 1));
      EXPECT_EQ(TextOf(detail, "gold_num_text"), "0");
    }
    if (top) {  // paging onto the same family keeps only the max text
      Click(Part<eng::ui::Button>(detail, "right_btn"));
      EXPECT_TRUE(Shown(detail, "max_text"));
      EXPECT_FALSE(Shown(detail, "upgrade_cost"));
    }
    // Closed here so that the next round opens the form again with its own level and coins.
    detail->Close(true);
    game->Frames(2);
  }
}

// With a single family both arrows lead back to it. With three, left from the first goes to the
// last and right from the last to the first.
TEST_F(HomeTabs, PagingWrapsWithOneAndWithThreeFamiliesSavingEachViewed) {
  UnlockOnly({101});
  auto* detail = OpenDetail(101);
  ASSERT_NE(detail, nullptr);
  auto* right = Part<eng::ui::Button>(detail, "right_btn");
  auto* left = Part<eng::ui::Button>(detail, "left_btn");
  Click(right);
  EXPECT_EQ(detail->CurrentEquipId(), 101);
  Click(left);
  EXPECT_EQ(detail->CurrentEquipId(), 101);
  // Closed before the second part, which needs a form opened with three families unlocked.
  detail->Close(true);
  game->Frames(2);

  UnlockOnly({101, 102, 103});
  // Has to follow UnlockOnly, which clears the flag on every family.
  Equip(103).isNew = true;
  detail = OpenDetail(101);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->EquipIdList(), (std::vector<int>{101, 102, 103}));
  // From 101, first in the list, left wraps to 103. Being paged onto counts as viewing it, so its
  // flag is cleared and saved, just as when a detail is opened directly.
  Click(Part<eng::ui::Button>(detail, "left_btn"));
  EXPECT_EQ(detail->CurrentEquipId(), 103);
  EXPECT_FALSE(Equip(103).isNew);
  EXPECT_EQ(SavedJson()["currentEquipInfoDic"]["103"]["isNew"], false);
  Click(Part<eng::ui::Button>(detail, "right_btn"));
  EXPECT_EQ(detail->CurrentEquipId(), 101);
  Click(Part<eng::ui::Button>(detail, "right_btn"));
  EXPECT_EQ(detail->CurrentEquipId(), 102);
}

TEST_F(HomeTabs, APreviewArrivingForAFamilyPagedAwayIsIgnored) {
  // No other case shows 109: its preview loads on a later frame, after the page back to 101,
  // whose preview is there at once.
  UnlockOnly({101, 109});
  auto* detail = OpenDetail(101);
  ASSERT_NE(detail, nullptr);
  auto* skeleton = Part<eng::SkeletonGraphic>(detail, "equip_skeleton");
  // Safe to ask before a preview has loaded: without skeleton data the answer is false.
  auto shows = [&](const char* name) {
    return skeleton->skeletonData() &&
           skeleton->skeletonData()->name().find(name) != std::string::npos;
  };
  ASSERT_TRUE(shows("weapon_show_101"));
  // The two clicks run with no frame between them, so the load of 109 is still under way when 101
  // is current again.
  Click(Part<eng::ui::Button>(detail, "right_btn"));
  ASSERT_EQ(detail->CurrentEquipId(), 109);
  Click(Part<eng::ui::Button>(detail, "left_btn"));
  ASSERT_EQ(detail->CurrentEquipId(), 101);
  // Time for the late preview to arrive. If it were applied without checking which family is
  // current, 109 would now be shown under 101.
  game->Frames(10);
  EXPECT_TRUE(shows("weapon_show_101")) << skeleton->skeletonData()->name();
  // Paged onto again, 109 shows its own.
  Click(Part<eng::ui::Button>(detail, "right_btn"));
  EXPECT_TRUE(shows("weapon_show_109")) << skeleton->skeletonData()->name();
}

// ---- Captain tree ----

TEST_F(HomeTabs, TheTreeIsPlacedForTheDeepestUnlockedRow) {
  // The row is the expected result, worked out by hand; the form has to derive it from the
  // unlocked nodes. With nothing unlocked it counts as 1.
  struct Case {
    std::vector<int> unlocked;
    int row;
  };
  for (const Case& c : {Case{{}, 1}, Case{{102, 104}, 2}, Case{{102, 104, 107}, 3}}) {
    SCOPED_TRACE(c.row);
    for (auto& [id, on] : player->userData.captainSkillDic)
      on = std::find(c.unlocked.begin(), c.unlocked.end(), id) != c.unlocked.end();
    auto* captain = OpenTab<UICaptainForm>(MainFormToggleType::Captain, EnumUIForm::UICaptainForm);
    ASSERT_NE(captain, nullptr);
    // For row 2 the content sits at 150 - 300 = -150, and the line position and the band height
    // are both 300 + 180 = 480. These are whole numbers that a float holds exactly, so they can be
    // compared with EQ.
    float r = static_cast<float>(c.row);
    EXPECT_EQ(captain->SkillTree()->content()->anchoredPosition(), eng::Vec2(0, 150 - 150 * r));
    EXPECT_EQ(eng::ui::RectTransform::Of(captain->VerticalLine()->gameObject()).anchoredPosition(),
              eng::Vec2(0, 150 * r + 180));
    EXPECT_EQ(eng::ui::RectTransform::Of(captain->UnlockBg()->gameObject()).sizeDelta().y,
              150 * r + 180);
    // A base of 10 plus 2 for each unlocked node: 10, 14 and 16 in the three rounds.
    EXPECT_EQ(captain->PowerNumText()->text(),
              std::to_string(10 + 2 * static_cast<int>(c.unlocked.size())));
  }
}

// Nodes and lines are tied to the data only by the numbers in their object names, so a wrong name
// in the layout would silently lose its link. This checks every name against what the parsers
// accept.
TEST_F(HomeTabs, EveryTreeRowHasItsNodeAndEveryLineParses) {
  auto* captain = OpenTab<UICaptainForm>(MainFormToggleType::Captain, EnumUIForm::UICaptainForm);
  ASSERT_NE(captain, nullptr);
  for (const auto& [id, on] : player->userData.captainSkillDic)
    EXPECT_NE(captain->NodeObject(id), nullptr) << id;
  ASSERT_GT(captain->Lines()->childCount(), 0u);
  for (size_t i = 0; i < captain->Lines()->childCount(); ++i)
    EXPECT_TRUE(LineDependId(captain->Lines()->GetChild(i)->name()));
  // Of the two numbers in a line's name the first one is returned. A name without the underscore,
  // or with letters where the number belongs, gives no value rather than 0.
  EXPECT_EQ(LineDependId("line_102-103"), 102);
  EXPECT_EQ(NodeTreeId("skill_tree_node_117"), 117);
  EXPECT_FALSE(LineDependId("line102-103"));
  EXPECT_FALSE(NodeTreeId("skill_tree_node_x"));
}

TEST_F(HomeTabs, TheNodePopupShowsNoButtonWhenUnlockedAndADisabledOneWithTheCostWhenShort) {
  // Only 102 is unlocked, which makes 103 available; 10 coins are far below its price of 80.
  for (auto& [id, on] : player->userData.captainSkillDic) on = id == 102;
  SetCoins(10);
  auto* captain = OpenTab<UICaptainForm>(MainFormToggleType::Captain, EnumUIForm::UICaptainForm);
  ASSERT_NE(captain, nullptr);
  auto* popup = captain->SkillPopup()->GetComponent<UICaptainSkillPopup>();
  EXPECT_FALSE(captain->SkillPopup()->activeSelf());

  eng::GameObject* node = captain->NodeObject(102);
  Click(node->GetComponent<UICaptainSkillNodeCell>()->PopupButton());
  ASSERT_TRUE(captain->SkillPopup()->activeSelf());
  // The popup is anchored at the middle of the node's upper edge: the node's position raised by
  // half its height, so a node 100 high puts it 50 above the centre.
  eng::Vec2 expected = node->transform().position();
  expected.y += eng::ui::RectTransform::Of(*node).sizeDelta().y / 2;
  EXPECT_NEAR(captain->SkillPopup()->transform().position().x, expected.x, 1e-3);
  EXPECT_NEAR(captain->SkillPopup()->transform().position().y, expected.y, 1e-3);
  EXPECT_FALSE(popup->UpgradeButton()->gameObject().activeSelf());

  // The popup is still open for 102 here, so this also checks that it changes over to another node
  // and brings its button back.
  Click(captain->NodeObject(103)->GetComponent<UICaptainSkillNodeCell>()->PopupButton());
  EXPECT_TRUE(popup->UpgradeButton()->gameObject().activeSelf());
  EXPECT_FALSE(popup->UpgradeButton()->interactable());
  EXPECT_EQ(popup->CostNumText()->text(), "80");
  SoundLog sounds;
  // The click on the disabled button must neither play the sound nor unlock the node.
  Click(popup->UpgradeButton());
  EXPECT_EQ(sounds.Sounds(kUpgradeSound), 0);
  EXPECT_FALSE(player->CheckCaptainSkillTreeNodeUnlocked(103));
}

TEST_F(HomeTabs, AnUnlockRefreshesLinesIconsPowerAndBandAndHidesThePopup) {
  for (auto& [id, on] : player->userData.captainSkillDic) on = id == 102;
  // Exactly the price of one node. All three candidates are affordable before the unlock and none
  // after it, which is why the tip on 104 has to disappear as well.
  SetCoins(80);
  player->userData.GuideInfo.Set(GuideStep::CaptainSkillLevelUp, false);
  std::vector<eng::GameObject*> fingers;
  // Must be listening before the tab opens, as the fingers are sent during opening. The targets
  // are only collected here and compared once the form is available.
  EventLog<ShowGuidePrintFingerEventArgs> fingerLog([&](void*, ShowGuidePrintFingerEventArgs& e) {
    fingers.push_back(e.TargetGameObject.Get());
  });
  auto* captain = OpenTab<UICaptainForm>(MainFormToggleType::Captain, EnumUIForm::UICaptainForm);
  ASSERT_NE(captain, nullptr);
  // One finger per node that can be unlocked now: 103, 104 and 105 (80 each).
  EXPECT_EQ(fingers,
            (std::vector<eng::GameObject*>{captain->NodeObject(103), captain->NodeObject(104),
                                           captain->NodeObject(105)}));
  auto* node = captain->NodeObject(103)->GetComponent<UICaptainSkillNodeCell>();
  EXPECT_TRUE(node->UpgradeTip()->gameObject().activeSelf());
  eng::GameObject* line = nullptr;
  // The first number in the name is the node the line depends on, so this line has to light up
  // when 103 is unlocked.
  for (size_t i = 0; i < captain->Lines()->childCount(); ++i)
    if (captain->Lines()->GetChild(i)->name() == "line_103-106")
      line = captain->Lines()->GetChild(i);
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->GetComponent<UICaptainSkillLineCell>()->Line()->gameObject().activeSelf());

  Click(node->PopupButton());
  auto* popup = captain->SkillPopup()->GetComponent<UICaptainSkillPopup>();
  ASSERT_TRUE(popup->UpgradeButton()->interactable());
  SoundLog sounds;
  Click(popup->UpgradeButton());
  EXPECT_EQ(sounds.Sounds(kUpgradeSound), 1);
  EXPECT_TRUE(player->CheckCaptainSkillTreeNodeUnlocked(103));
  EXPECT_EQ(player->GetRewardItemNum(EnumRewardItem::Coin), 0);
  EXPECT_FALSE(captain->SkillPopup()->activeSelf());
  // Line, icon and tips are checked on the objects fetched before the unlock, so the form has to
  // refresh them in place without being reopened.
  EXPECT_TRUE(line->GetComponent<UICaptainSkillLineCell>()->Line()->gameObject().activeSelf());
  EXPECT_EQ(node->Icon()->sprite()->name, "skill_3");
  EXPECT_FALSE(node->UpgradeTip()->gameObject().activeSelf());
  EXPECT_FALSE(captain->NodeObject(104)
                   ->GetComponent<UICaptainSkillNodeCell>()
                   ->UpgradeTip()
                   ->gameObject()
                   .activeSelf());
  // Two nodes unlocked, 102 and 103: 10 + 2 * 2. Node 103 is in row 2, so the band below is 480
  // high.
  EXPECT_EQ(captain->PowerNumText()->text(), "14");
  EXPECT_EQ(eng::ui::RectTransform::Of(captain->UnlockBg()->gameObject()).sizeDelta().y,
            150 * 2 + 180);
  EXPECT_TRUE(*player->userData.GuideInfo.Find(GuideStep::CaptainSkillLevelUp));
}

TEST_F(HomeTabs, ANodeWithABadNameIsLoggedAndSkipped) {
  auto* captain = OpenTab<UICaptainForm>(MainFormToggleType::Captain, EnumUIForm::UICaptainForm);
  ASSERT_NE(captain, nullptr);
  // Fetched while its name is still valid, since a node is found by the number in its name. The
  // pointer is kept to rename it and to put the name back.
  eng::GameObject* odd = captain->NodeObject(144);
  ASSERT_NE(odd, nullptr);
  odd->SetName("skill_tree_node_x");
  std::vector<std::string> errors;
  // Collects errors only, and only while the tab is opened again, which is when the names are
  // parsed.
  int sink = fw::Log::AddSink([&](fw::LogLevel level, std::string_view line) {
    if (level >= fw::LogLevel::Error) errors.emplace_back(line);
  });
  captain = OpenTab<UICaptainForm>(MainFormToggleType::Captain, EnumUIForm::UICaptainForm);
  fw::Log::RemoveSink(sink);
  // Put back before the first assertion: a failing ASSERT leaves the test at once, and the bad
  // name would stay for the tests that follow.
  odd->SetName("skill_tree_node_144");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("skill_tree_node_x"), std::string::npos);
  // The others are configured as usual.
  EXPECT_TRUE(captain->NodeObject(102)->GetComponent<UICaptainSkillNodeCell>()->Icon()->sprite());
}

// ---- Captain detail ----

TEST_F(HomeTabs, CaptainDetailRowsAlternateAndAnEmptyTableGivesTwoEmptyLists) {
  auto open = [&] {
    UIExtension::OpenUIForm(EnumUIForm::UICaptainDetailInfoForm);
    game->Frames(3);
    return FormOf<UICaptainDetailInfoForm>(EnumUIForm::UICaptainDetailInfoForm);
  };
  for (auto& [id, on] : player->userData.captainSkillDic) on = false;
  auto* detail = open();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->AttributeInfo()->childCount(), 0u);
  EXPECT_EQ(detail->EntryEffect()->childCount(), 0u);
  // The list is filled at opening, so the form is closed and opened again to see the nodes
  // unlocked below.
  detail->Close(true);
  game->Frames(2);

  // Skills 1, 3, 4 (values) and 11, 12 (features); 105 grants skill 1 a second time.
  for (int id : {102, 103, 104, 105, 108, 114}) player->userData.captainSkillDic.Set(id, true);
  // Six nodes grant five different skills: the repeated skill 1 shares one row, which leaves three
  // rows of values and two of features.
  detail = open();
  ASSERT_NE(detail, nullptr);
  std::vector<bool> bgs;
  std::vector<std::string> values;
  for (size_t i = 0; i < detail->AttributeInfo()->childCount(); ++i) {
    auto* row = detail->AttributeInfo()->GetChild(i)->GetComponent<UICaptainAttributeCell>();
    bgs.push_back(row->bg->gameObject().activeSelf());
    values.push_back(row->attributeNameText->text() + " " + row->attributeValueText->text());
  }
  EXPECT_EQ(bgs, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(values, (std::vector<std::string>{"Attack +10%", "Critical Chance +3%",
                                              "Critical Damage +10%"}));
  // The second list starts its alternation anew: its first row has the background again, although
  // the first list also ended on a row with one.
  bgs.clear();
  for (size_t i = 0; i < detail->EntryEffect()->childCount(); ++i)
    bgs.push_back(detail->EntryEffect()
                      ->GetChild(i)
                      ->GetComponent<UICaptainEntryCell>()
                      ->bg->gameObject()
                      .activeSelf());
  EXPECT_EQ(bgs, (std::vector<bool>{true, false}));
  EXPECT_EQ(
      detail->EntryEffect()->GetChild(0)->GetComponent<UICaptainEntryCell>()->entryText->text(),
      "Explosive Rounds");
}

}  // namespace
}  // namespace Ombrel
