// Weapon battle stats: the captain's weapon from equipment 100 and the captain's value skills,
// every other family from its level row.
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace Ombrel::Data {
namespace {

class BattleStatsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // The tree with one more node, 108, granting skill 6 (CriticalDamage 50).
    Table("CaptainSkillTree", {"102\t1\t1\t1\t0\t100", "103\t2\t2\t1\t102\t200",
                               "104\t2\t2\t2\t0\t50", "105\t3\t3\t1\t103,104\t300",
                               "106\t4\t3\t2\t0\t0", "107\t5\t3\t3\t0\t0", "108\t6\t4\t1\t0\t0"});
    // Start loads the tables into the stores, so the replacement tree must be served before it and
    // after the base SetUp, which serves the default one.
    player = &Start();
  }
  // Sets the flags directly: no coins are spent, prerequisites are not checked and nothing is
  // saved.
  void Unlock(const std::vector<int>& nodes) {
    for (int id : nodes) player->userData.captainSkillDic.At(id) = true;
  }
  DataPlayer* player = nullptr;
};

TEST_F(BattleStatsTest, CaptainWeaponTable) {
  // Nodes grant skills: 102 AttackRate 10, 103 and 104 CriticalChance 5, 105 HP 20,
  // 106 a function skill (AttackSpeedRate 50), 107 AttackSpeedRate 25, 108 CriticalDamage 50.
  struct Case {
    const char* name;
    std::vector<int> unlocked;
    float attackRate, attackSpeedRate, criticalChance, criticalDamage;
  };
  // Skill values are percentages. An AttackRate of 10 gives 1 + 0.10 = 1.1, two CriticalChance
  // skills of 5 give 0.1, and a CriticalDamage of 50 gives 2 + 0.5 = 2.5.
  const std::vector<Case> cases = {
      {"no node", {}, 1, 1, 0, 2},
      {"two nodes of one value skill", {103, 104}, 1, 1, 0.1f, 2},
      {"an HP skill changes nothing here", {105}, 1, 1, 0, 2},
      {"a function skill never changes the stats", {106}, 1, 1, 0, 2},
      {"attack and attack speed rates", {102, 107}, 1.1f, 1.25f, 0, 2},
      {"critical damage adds to its default of 2", {108}, 1, 1, 0, 2.5f},
      {"critical chance and damage together", {103, 108}, 1, 1, 0.05f, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one player, so nodes unlocked by the case before must be locked again.
    for (auto& [id, unlocked] : player->userData.captainSkillDic) unlocked = false;
    Unlock(c.unlocked);
    BattlingEquipInfo info = player->GetBattlingEquipInfo(100);
    // The base values come from the Equip row of 100 and stay the same in every case; even the HP
    // skill leaves Hp at 1000.
    EXPECT_FLOAT_EQ(info.AttackBase, 50);
    EXPECT_FLOAT_EQ(info.CDBase, 0.5f);
    EXPECT_FLOAT_EQ(info.Hp, 1000);
    EXPECT_FLOAT_EQ(info.AttackRate, c.attackRate);
    EXPECT_FLOAT_EQ(info.AttackSpeedRate, c.attackSpeedRate);
    EXPECT_FLOAT_EQ(info.CriticalChance, c.criticalChance);
    EXPECT_FLOAT_EQ(info.CriticalDamage, c.criticalDamage);
  }
}

TEST_F(BattleStatsTest, CaptainAttributeSumsSkillsInTheOrderFirstMet) {
  // Unlocked in a different order from the tree's, to show that the order of unlocking has no
  // influence on the keys.
  Unlock({104, 102, 103});
  OrderedMap<int, float> attributes = player->GetCaptainAttribute();
  EXPECT_EQ(attributes.Keys(),
            (std::vector<int>{1, 2}));  // tree order: 102 (skill 1), then 103 (skill 2)
  // Nodes 103 and 104 both grant skill 2, so 5 + 5 = 10. The sums are still percentages here, not
  // yet rates.
  EXPECT_FLOAT_EQ(attributes.At(2), 10);
  EXPECT_FLOAT_EQ(attributes.At(1), 10);
}

TEST_F(BattleStatsTest, OtherFamiliesUseTheirLevelRowWhateverTheCaptainHas) {
  Unlock({102, 103, 104, 107});
  player->userData.currentEquipInfoDic.At(103).level = 4;
  BattlingEquipInfo info = player->GetBattlingEquipInfo(103);
  // From the level formula of the tables: 10 * 103 + 4 = 1034, 4 / 10 = 0.4 and 100 * 4 = 400.
  EXPECT_FLOAT_EQ(info.AttackBase, 1034);
  EXPECT_FLOAT_EQ(info.CDBase, 0.4f);
  EXPECT_FLOAT_EQ(info.Hp, 400);
  // With the captain's nodes 102 and 107 counted, these two would be 1.1 and 1.25.
  EXPECT_FLOAT_EQ(info.AttackRate, 1);
  EXPECT_FLOAT_EQ(info.AttackSpeedRate, 1);
  EXPECT_FLOAT_EQ(info.CriticalChance, 0);
  EXPECT_FLOAT_EQ(info.CriticalDamage, 2);
}

TEST_F(BattleStatsTest, AFamilyWithoutEntryOrRowIsAClearError) {
  EXPECT_THROW(player->GetBattlingEquipInfo(109), fw::FrameworkException);
  // The family has an entry this time, but its level rows end at 5.
  player->userData.currentEquipInfoDic.At(101).level = 6;
  EXPECT_THROW(player->GetBattlingEquipInfo(101), fw::FrameworkException);
}

}  // namespace
}  // namespace Ombrel::Data
