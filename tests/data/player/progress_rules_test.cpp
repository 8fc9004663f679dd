// The progress rules: currencies (saturating, credits saved at once), equipment upgrades and
// unlocks, the captain skill tree, the tutorial steps and the tab tips.
#include <gtest/gtest.h>

#include <limits>

#include "data/stores/combat/buff_data.h"
#include "framework/file/file_io.h"
#include "framework/log/log.h"
#include "player_fixture.h"

namespace Ombrel::Data {
namespace {

class ProgressRulesTest : public PlayerFixture {
 protected:
  void SetUp() override {
    // The base SetUp comes first: it prepares the tables and the empty user data folder that Start
    // reads from.
    PlayerFixture::SetUp();
    player = &Start();
  }
  // Sets the balance in memory only, without the event or the save that AddRewardItem may bring.
  void SetCoins(int64_t coins) {
    player->userData.rewardItemDataDic.Set(EnumRewardItem::Coin, coins);
  }
  // Reads the file, not the player, so it shows what the last save point wrote. A difference from
  // the balance in memory means that a change is still unsaved.
  int64_t SavedCoins() const { return SavedUserData()["rewardItemDataDic"]["Coin"].get<int64_t>(); }
  // Counts the writes of the save file (the seam lets them through).
  struct SaveCounter {
    // Declared before the hook that increments it, so it is still alive when the hook is removed.
    // The hook captures this, so a counter has to stay where it was made.
    int count = 0;
    fw::ScopedWriteFault fault{[this](const std::string& path) {
      if (path.find("player.es3") != std::string::npos) ++count;
      // An empty optional means no fault, and the write goes ahead.
      return std::optional<std::string>();
    }};
  };
  DataPlayer* player = nullptr;
};

TEST_F(ProgressRulesTest, AddRewardItemTable) {
  // The balance has 64 bits but a single change is an int, so the limits are reached only from a
  // balance already close to them.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    int64_t balance;
    int value;
    bool fire;
    int64_t after;
    bool fires;
  };
  const std::vector<Case> cases = {
      {30, 0, true, 30, false},            // 0 does nothing
      {30, -50, true, -20, true},          // no lower bound
      {30, 70, false, 100, false},         // no event unless asked
      {kMax - 10, 100, true, kMax, true},  // saturates instead of overflowing
      {kMin + 10, -100, true, kMin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " + " << c.value);
    SetCoins(c.balance);
    // Sender, currency, balance before and balance after, in the order the handler stores them.
    std::vector<std::tuple<void*, EnumRewardItem, int64_t, int64_t>> fired;
    OnEvent<PlayerItemChangeEventArgs>([&](void* sender, PlayerItemChangeEventArgs& e) {
      fired.emplace_back(sender, e.ItemType, e.LastItemNum, e.CurrentItemNum);
    });
    player->AddRewardItem(EnumRewardItem::Coin, c.value, c.fire);
    Deliver();
    // The handler refers to this round's fired, so the subscription must not outlive the round. It
    // also keeps the next case from being counted by two handlers.
    fw::ModuleRegistry::Get<fw::EventPool>().Shutdown();
    EXPECT_EQ(player->GetRewardItemNum(EnumRewardItem::Coin), c.after);
    if (c.fires) {
      // The event reports the balance really reached: for kMax - 10 plus 100 that is kMax, a rise
      // of 10 and not of 100.
      EXPECT_EQ(fired, (decltype(fired){{player, EnumRewardItem::Coin, c.balance, c.after}}));
    } else {
      EXPECT_TRUE(fired.empty());
    }
  }
}

TEST_F(ProgressRulesTest, CreditedCoinsAreSavedAtOnceAndSpendingWithTheNextSave) {
  player->AddRewardItem(EnumRewardItem::Coin, 250, true);
  EXPECT_EQ(SavedCoins(), 250);
  player->AddRewardItem(EnumRewardItem::Coin, -100, true);
  // The player now has 150 in memory, while the file still says 250. Code that spends has to reach
  // a save point afterwards, or a restart gives the coins back.
  EXPECT_EQ(SavedCoins(), 250);
  player->UnlockCaptainSkillTreeNode(102);  // the unlock that the spending paid for
  // A save writes the whole record, so the unlock carries the earlier spending with it and the two
  // can't come apart in the file.
  EXPECT_EQ(SavedCoins(), 150);
  EXPECT_EQ(SavedUserData()["captainSkillDic"]["102"], true);
}

TEST_F(ProgressRulesTest, RewardItemNumOfACurrencyWithoutBalanceIsZero) {
  player->userData.rewardItemDataDic.Erase(EnumRewardItem::Diamond);
  // Starts at a value that is not 0, to show that the call writes its result even without an
  // entry.
  int64_t value = 99;
  player->GetRewardItemNum(EnumRewardItem::Diamond, value);
  EXPECT_EQ(value, 0);
  // Reading a missing balance is allowed, but adding to one is not: the entry is never created
  // silently.
  EXPECT_THROW(player->AddRewardItem(EnumRewardItem::Diamond, 5, false), fw::FrameworkException);
}

TEST_F(ProgressRulesTest, CheckEquipCanUpgradeTable) {
  // Level L + 1 costs 100 (L + 1); the table's top level is 5.
  struct Case {
    int level;
    int64_t coins;
    bool can;
    EnumOpReason reason;
  };
  // The top level is tested before the coins, so at level 5 even 1000000 coins give LevelMax. From
  // level 4 the price is that of level 5, 500, and having exactly that is enough.
  const std::vector<Case> cases = {
      {5, 1000000, false, EnumOpReason::LevelMax},
      {4, 499, false, EnumOpReason::ResourceNotEnough},
      {4, 500, true, EnumOpReason::None},
      {1, 200, true, EnumOpReason::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", coins " << c.coins);
    player->userData.currentEquipInfoDic.At(102).level = c.level;
    SetCoins(c.coins);
    // Starts at LevelMax, so the cases expecting None also prove that an allowed upgrade
    // overwrites the reason.
    EnumOpReason reason = EnumOpReason::LevelMax;
    EXPECT_EQ(player->CheckEquipCanUpgrade(102, reason), c.can);
    EXPECT_EQ(reason, c.reason);
  }
  EnumOpReason reason;
  // Family 100 has no level rows here, and asking about it throws instead of answering false.
  EXPECT_THROW(player->CheckEquipCanUpgrade(100, reason), fw::FrameworkException);
}

// The purchases of the equipment detail form and the captain popup: allowed, they spend the cost
// and the save holds both the spending and the gain; refused, nothing changes.
TEST_F(ProgressRulesTest, PurchasesSpendOnlyWhatTheRulesAllow) {
  struct Case {
    const char* name;
    bool equip;  // else the skill node 103 (after 102, 200 coins)
    int level;
    bool preUnlocked;
    int64_t coins;
    bool bought;
    int64_t after;
  };
  const std::vector<Case> cases = {
      {"upgrade with exactly the cost", true, 4, false, 500, true, 0},
      {"upgrade one coin short", true, 4, false, 499, false, 499},
      {"upgrade at the top level", true, 5, false, 100000, false, 100000},
      {"node with exactly the cost", false, 1, true, 200, true, 0},
      {"node one coin short", false, 1, true, 199, false, 199},
      {"node before its prerequisite", false, 1, false, 100000, false, 100000},
  };
  auto* tree = Manager().GetData<DataCaptainSkillTree>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the level and the nodes are set in each case, whichever is being bought, so nothing is
    // left over from the case before.
    player->userData.currentEquipInfoDic.At(102).level = c.level;
    for (auto& [id, unlocked] : player->userData.captainSkillDic) unlocked = false;
    player->userData.captainSkillDic.At(102) = c.preUnlocked;
    SetCoins(c.coins);
    // Saves the starting state. After a refusal the file is compared too, and without this it
    // would still hold the previous case's coins.
    player->SaveData();
    // Both calls check, pay and grant in one step and return false when refused, so a caller needs
    // no check beforehand.
    const bool bought = c.equip
                            ? player->UpgradeEquip(102)
                            : player->BuyCaptainSkillTreeNode(*tree->GetCaptainSkillTreeData(103));
    EXPECT_EQ(bought, c.bought);
    EXPECT_EQ(player->GetRewardItemNum(EnumRewardItem::Coin), c.after);
    EXPECT_EQ(SavedCoins(), c.after);
    const auto saved = SavedUserData();
    if (c.equip)
      EXPECT_EQ(saved["currentEquipInfoDic"]["102"]["level"], c.level + (c.bought ? 1 : 0));
    else
      EXPECT_EQ(saved["captainSkillDic"]["103"], c.bought);
  }
}

TEST_F(ProgressRulesTest, UnlockEquipUnlocksReachedFamiliesAndSaves) {
  // Stage 3 is just what family 103 asks for, so reaching the required stage is enough; it need
  // not be passed.
  player->userData.currentHighestStage = 3;
  player->UnlockEquip();
  const auto saved = SavedUserData()["currentEquipInfoDic"];
  EXPECT_EQ(saved["103"]["isUnlock"], true);
  EXPECT_EQ(saved["103"]["isNew"], true);
}

// Unlocking only ever unlocks: a family unlocked before (by an earlier stage or an older table)
// stays unlocked when the stage it needs is above the highest one, and the new marks stay.
TEST_F(ProgressRulesTest, UnlockEquipNeverLocksAFamilyAgain) {
  // A reference into the live record, so the entries set below are the ones UnlockEquip works on.
  auto& equips = player->userData.currentEquipInfoDic;
  player->userData.currentHighestStage = 1;
  equips.At(101) = {false, 2, false};  // reached (stage 1), not yet unlocked
  equips.At(103) = {true, 3, false};   // needs stage 3, unlocked already
  player->UnlockEquip();
  // Level and new mark stay as they were: unlocking 101 does not mark it new by itself.
  EXPECT_EQ(equips.At(101), (CurrentEquipInfo{true, 2, false}));
  EXPECT_EQ(equips.At(103), (CurrentEquipInfo{true, 3, false}));
  EXPECT_EQ(SavedUserData()["currentEquipInfoDic"]["103"]["isUnlock"], true);
}

// The walk takes the families in map order and the first that qualifies decides, whether it is new
// (red point) or can be upgraded (arrow); locked families are passed over.
TEST_F(ProgressRulesTest, EquipTipTakesTheFirstQualifyingFamilyInMapOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, CurrentEquipInfo>> equips;  // in map order
    TipType tip;
  };
  // The fields are unlocked, level and new. atTop has level 5, which has no next row, so coins
  // can't make it qualify.
  const CurrentEquipInfo lockedNew{false, 1, true}, upgradable{true, 1, false},
      unlockedNew{true, 1, true}, atTop{true, 5, false};
  // The first two cases hold the same kinds of entries in opposite order and get opposite tips. In
  // the second, 102 is stored before 101, so a walk sorted by id would fail it.
  const std::vector<Case> cases = {
      {"upgradable before new", {{101, upgradable}, {102, unlockedNew}}, TipType::UpgradeArrow},
      {"new before upgradable", {{102, unlockedNew}, {101, upgradable}}, TipType::RedPoint},
      {"a locked new one is passed over",
       {{101, lockedNew}, {102, upgradable}},
       TipType::UpgradeArrow},
      {"one at its top is passed over", {{101, atTop}, {103, unlockedNew}}, TipType::RedPoint},
      {"nothing qualifies", {{101, lockedNew}, {102, atTop}}, TipType::None},
  };
  SetCoins(200);  // level 2 costs 200
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before refilling, because the map keeps the order of insertion; setting an entry
    // that exists would leave it in its old place.
    player->userData.currentEquipInfoDic = {};
    for (const auto& [id, info] : c.equips) player->userData.currentEquipInfoDic.Set(id, info);
    EXPECT_EQ(player->IsShowEquipTip(), c.tip);
  }
}

// An id without a buff record is logged and never drawn, rather than read through.
TEST_F(ProgressRulesTest, OneBuffIsDrawnOnlyFromIdsWithARecord) {
  fw::LogCapture log;
  // The draw is random, so a single try could hit the valid id by luck. Twenty tries make a draw
  // from the ids without a record show up.
  for (int i = 0; i < 20; ++i) {
    BuffData* drawn = player->RandomSelectOneBuffData({999, 1, 998});
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Id(), 1);
  }
  // With no usable id the result is null, the same as for an empty list, so callers have to test
  // for it.
  EXPECT_EQ(player->RandomSelectOneBuffData({999}), nullptr);
  EXPECT_EQ(player->RandomSelectOneBuffData({}), nullptr);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "buffId: 999"));
}

TEST_F(ProgressRulesTest, SkillTreeNodeCanUpgradeTable) {
  // 102 (no prerequisite, 100 coins), 103 (after 102, 200), 105 (after 103 and 104, 300).
  struct Case {
    const char* name;
    std::vector<int> unlocked;
    int64_t coins;
    int node;
    bool can;
  };
  // Three conditions must hold together: the node is still locked, each prerequisite is unlocked
  // and the coins cover the cost. Node 105 shows that one of two prerequisites is not enough, even
  // with 1000 coins.
  const std::vector<Case> cases = {
      {"only 0 prerequisites, affordable", {}, 100, 102, true},
      {"one coin short", {}, 99, 102, false},
      {"already unlocked", {102}, 1000, 102, false},
      {"prerequisite locked", {}, 1000, 103, false},
      {"prerequisite unlocked", {102}, 200, 103, true},
      {"one of two prerequisites", {102, 103}, 1000, 105, false},
      {"both prerequisites", {102, 103, 104}, 300, 105, true},
  };
  auto* tree = Manager().GetData<DataCaptainSkillTree>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Locks the whole tree first, so a case starts from its own list alone.
    for (auto& [id, unlocked] : player->userData.captainSkillDic) unlocked = false;
    for (int id : c.unlocked) player->userData.captainSkillDic.At(id) = true;
    SetCoins(c.coins);
    EXPECT_EQ(player->CheckCaptainSkillTreeNodeCanUpgrade(*tree->GetCaptainSkillTreeData(c.node)),
              c.can);
  }
  // A node the record does not hold can never be upgraded.
  player->userData.captainSkillDic.Erase(104);
  // The 300 coins of the last case would cover its cost of 50 and it has no prerequisite, so the
  // missing entry is the sole reason for the refusal.
  EXPECT_FALSE(player->CheckCaptainSkillTreeNodeCanUpgrade(*tree->GetCaptainSkillTreeData(104)));
}

TEST_F(ProgressRulesTest, UnlockingNodesAndThePowerTheyGive) {
  EXPECT_EQ(player->CalculateCaptainPower(), 10);
  player->UnlockCaptainSkillTreeNode(102);
  // Unlocking again is harmless: the node is already true and adds no further power.
  player->UnlockCaptainSkillTreeNode(102);
  player->UnlockCaptainSkillTreeNode(999);  // not in the record: nothing added
  EXPECT_TRUE(player->CheckCaptainSkillTreeNodeUnlocked(102));
  EXPECT_FALSE(player->CheckCaptainSkillTreeNodeUnlocked(999));
  // Still the six nodes of the table, so the unknown 999 was not inserted.
  EXPECT_EQ(player->userData.captainSkillDic.size(), 6u);
  player->UnlockCaptainSkillTreeNode(104);
  player->UnlockCaptainSkillTreeNode(106);
  // Nodes 102, 104 and 106 together lift the power from 10 to 16.
  EXPECT_EQ(player->CalculateCaptainPower(), 16);
  EXPECT_EQ(SavedUserData()["captainSkillDic"]["106"], true);
}

TEST_F(ProgressRulesTest, HighestNodeTable) {
  // Rows: 102 1, 103 2, 104 2, 105 3, 106 3, 107 3.
  struct Case {
    const char* name;
    OrderedMap<int, bool> tree;
    int expected;
  };
  // The highest node is the unlocked one with the largest row, and on a tie the later entry wins:
  // 105 (row 3) leads, 104 (row 2) does not replace it, 107 (row 3) does, and the locked 106 is
  // ignored. With nothing unlocked the answer is 102, never null, although that node is locked.
  const std::vector<Case> cases = {
      {"nothing unlocked", {{102, false}, {105, false}}, 102},
      {"rows 3, 2, 3 in map order: the later row 3",
       {{105, true}, {104, true}, {107, true}, {106, false}},
       107},
      {"only row 2", {{103, true}, {102, true}}, 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->userData.captainSkillDic = c.tree;
    // Stops here on null, since the next check reads the node's id.
    ASSERT_NE(player->GetHighestCaptainSkillTreeNode(), nullptr);
    EXPECT_EQ(player->GetHighestCaptainSkillTreeNode()->Id(), c.expected);
  }
}

TEST_F(ProgressRulesTest, GuideSteps) {
  int hidden = 0;
  OnEvent<HideGuidePrintFingerEventArgs>([&](void* sender, HideGuidePrintFingerEventArgs&) {
    EXPECT_EQ(sender, player);
    ++hidden;
  });
  // Takes the step out of the record, so the check below has to deal with one it does not know.
  player->userData.GuideInfo.Erase(GuideStep::FocusFire);
  {
    // The block limits the counter to the calls inside it, and the write hook goes away at its
    // end.
    SaveCounter saves;
    EXPECT_TRUE(
        player->CheckGuideShouldBeShow(GuideStep::FocusFire));  // added, unfinished, not saved
    // The new step is appended at the end, so the steps already recorded keep their order.
    EXPECT_EQ(player->userData.GuideInfo.Keys().back(), GuideStep::FocusFire);
    EXPECT_EQ(saves.count, 0);
    player->FinishGuide(GuideStep::Battle);
    // Finishing a finished step is not skipped: it saves and sends its event again, which is why
    // both counts are 2.
    player->FinishGuide(GuideStep::Battle);
    EXPECT_EQ(saves.count, 2);
  }
  // The handler runs when the pool is updated, so the count can be checked only after this.
  Deliver();
  EXPECT_EQ(hidden, 2);
  EXPECT_FALSE(player->CheckGuideShouldBeShow(GuideStep::Battle));
  EXPECT_EQ(SavedUserData()["GuideInfo"]["Battle"], true);
}

TEST_F(ProgressRulesTest, TabTips) {
  auto& equips = player->userData.currentEquipInfoDic;
  struct Case {
    const char* name;
    std::function<void()> arrange;
    TipType equipTip;
  };
  // The cases build on one another, as the record is not reset between them. "viewed, too poor"
  // still has the marks cleared by the case before it, so reordering these would change the
  // results.
  const std::vector<Case> cases = {
      {"a new unlocked family", [] {}, TipType::RedPoint},
      {"viewed and upgradable",
       [&] {
         for (auto& [id, info] : equips) info.isNew = false;
         // Exactly the price of level 2; the next case has one coin less and the arrow is gone.
         SetCoins(200);
       },
       TipType::UpgradeArrow},
      {"viewed, too poor", [&] { SetCoins(199); }, TipType::None},
      {"new but locked",
       [&] {
         // New and with coins to spare, yet locked, so neither the red point nor the arrow may
         // appear.
         for (auto& [id, info] : equips) info = {false, 1, true};
         SetCoins(1000);
       },
       TipType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(player->IsShowEquipTip(), c.equipTip);
    // An upgrade arrow also shows the army tab's red point.
    EXPECT_EQ(player->CheckTips(FunctionTipEnum::ArmyForm),
              c.equipTip == TipType::None ? TipType::None : TipType::RedPoint);
    // These two show nothing in every case, even while the army tab has its red point.
    EXPECT_EQ(player->CheckTips(FunctionTipEnum::BattlePrepareForm), TipType::None);
    EXPECT_EQ(player->CheckTips(FunctionTipEnum::AllForm), TipType::None);
  }
  SetCoins(99);
  EXPECT_EQ(player->CheckTips(FunctionTipEnum::CaptainForm), TipType::RedPoint);  // 104 costs 50
  SetCoins(49);
  // Nodes 106 and 107 cost nothing and need nothing, so they would keep the red point at any
  // balance. With both unlocked, 49 coins reach neither 104 (50) nor 102 (100), and 103 and 105
  // still wait for their prerequisites.
  player->userData.captainSkillDic.At(106) = true;
  player->userData.captainSkillDic.At(107) = true;
  EXPECT_EQ(player->CheckTips(FunctionTipEnum::CaptainForm), TipType::None);
}

}  // namespace
}  // namespace Ombrel::Data
