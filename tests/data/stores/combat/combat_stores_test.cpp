// The gameplay stores over small tables: parsed buff cells, conversions, the global top level,
// refused repeats, the guide's groups, the reward lookup, the logged misses and the missing tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "../store_fixture.h"
#include "data/stores/combat/combat_stores.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_captain_skill.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/data_guide.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/data_reward_item.h"
#include "data/stores/combat/data_unit.h"
#include "data/tables/table_error.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace Ombrel::Data {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Builds one Buff row as tab-separated text. The three list cells go in as given, so a test can
// pass a malformed one. The defaults, equipment 101 and weight 10, leave most rows naming only
// their id and lists.
std::string BuffRow(int id, const std::string& values, const std::string& pre,
                    const std::string& conflict, int equip = 101, int weight = 10) {
  return std::to_string(id) + "\tbuff_" + std::to_string(id) + "\tName\tDesc\t1\t1\t" +
         std::to_string(equip) + "\t" + std::to_string(weight) + "\t" + values + "\t" + pre + "\t" +
         conflict + "\t1\t0\t0\t0";
}
// The speed, duration and interval are the raw table integers, which the record converts when
// read. Four empty cells follow desc2, so values still lands in its own column; adding or removing
// a tab here shifts what the store parses.
std::string EquipRow(int id, int speed, int duration, int interval, const std::string& levels,
                     const std::string& desc1, const std::string& desc2,
                     const std::string& values) {
  return std::to_string(id) +
         "\tName\tc\tshow\tbattle\ticon\tlock\tdesc\t1\t1\t201000\t0.5\t10\t8\t100\t" +
         std::to_string(speed) + "\t0\t" + std::to_string(duration) + "\t" +
         std::to_string(interval) + "\t0\t" + levels + "\t" + desc1 + "\t" + desc2 + "\t\t\t\t\t" +
         values;
}
// The row id is separate from the equipment and level, so a test can give two rows different ids
// and the same (equipment, level) pair.
std::string EquipLevelRow(int id, int equip, int level) {
  return std::to_string(id) + "\tc\t" + std::to_string(equip) + "\t" + std::to_string(level) +
         "\t100\t1\t10\t100";
}
// Range and move speed are given in hundredths and the attack time in thousandths: 150, 120 and
// 800 are read back as 1.5, 1.2 and 0.8.
std::string MonsterRow(int id, int type, int range, int moveSpd, int atkSpd) {
  return std::to_string(id) + "\tc\t" + std::to_string(type) +
         "\ticon\tName\tIntro\t300101\t5\t0\t0\t0\t" + std::to_string(range) + "\t20\t" +
         std::to_string(moveSpd) + "\t" + std::to_string(atkSpd) + "\t0\t1";
}
std::string GuideRow(int id, int group, int prevGroup) {
  return std::to_string(id) + "\tc\t" + std::to_string(group) + "\t" + std::to_string(prevGroup) +
         "\t1\t0\t0\t0\ttext\t0\t100\t100\t\t0\t0\t0\t0";
}

// Drives the stores through the data manager as one sequence, so a test states its tables, calls
// Load and then reads the records. Tables must be set before Load, because the preload step is
// what requests them.
class CombatStoresTest : public StoreFixture {
 protected:
  void Begin() override {
    StoreFixture::Begin();
    RegisterCombatStores();
  }
  // Adds the stores, preloads them, delivers their tables and loads them.
  template <class... Stores>
  void Load() {
    (Add<Stores>(), ...);
    // The order matters: preloading requests the tables, Pump lets their load events arrive, and
    // only then does loading build the records. Loading also drops a store's event handlers, so a
    // Pump placed after it would come too late.
    Manager().InitAllData();
    Manager().PreLoadAllData();
    Pump();
    Manager().LoadAllData();
  }
  // Dereferences the manager's answer without a check, so the store must have been added through
  // Load or Add first.
  template <class T>
  static T& Store() {
    return *Manager().GetData<T>();
  }
  // Returns the message of what f throws, so a test can compare the exact text. A call that throws
  // nothing gives a fixed string, which shows up as a readable mismatch. Exceptions not derived
  // from std::exception pass through.
  static std::string ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no exception)";
  }
};

TEST_F(CombatStoresTest, BuffCellsAreParsedOnceAndAbsentIdsAreLogged) {
  // Buff 10102 refers to 10100 and 10103, which have no rows. The load still succeeds, so links
  // between buffs are not resolved while the cells are parsed.
  Table("Buff", {BuffRow(10101, "1|0.1", "0_0", "0"),
                 BuffRow(10102, "0.25", "10101_1|10100_2", "10101|10103"),
                 BuffRow(10001, "2", "0_0", "0", 100)});
  Load<DataBuff>();
  DataBuff& store = Store<DataBuff>();
  BuffData* plain = store.GetBuffData(10101);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->BuffValue(), (std::vector<float>{1.0f, 0.1f}));
  EXPECT_TRUE(plain->PreBuff().empty());
  EXPECT_TRUE(plain->ConflictBuff().empty());
  BuffData* linked = store.GetBuffData(10102);
  EXPECT_EQ(linked->BuffValue(), std::vector<float>{0.25f});
  // The cell "10101_1|10100_2" is split at the bars and then at the underscores, and the pairs
  // keep the order of the cell. In the row above, "0_0" and "0" stood for no entries and gave
  // empty lists.
  EXPECT_EQ(linked->PreBuff(), (Pairs{{10101, 1}, {10100, 2}}));
  EXPECT_EQ(linked->ConflictBuff(), (std::vector<int>{10101, 10103}));
  EXPECT_EQ(linked->BuffEquipment(), 101);

  std::vector<int> ids;
  // Buff 10001 belongs to equipment 100, so it is missing from this list but counted among the
  // three records below.
  for (BuffData* b : store.GetEquipBuffs(101)) ids.push_back(b->Id());
  EXPECT_EQ(ids, (std::vector<int>{10101, 10102}));
  EXPECT_EQ(store.GetAllBuffData().Count(), 3);

  fw::LogCapture log;
  EXPECT_EQ(store.GetBuffData(7), nullptr);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "未找到对应BUff buffId: 7"));
  // A value the table does not give is logged, never read past the end.
  EXPECT_EQ(linked->GetBuffValue(1), 0.0f);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Buff '10102' has no BuffValue at index '1'."));
  // The same index is valid here because "1|0.1" has two values, while the single value of 10102
  // has only index 0.
  EXPECT_EQ(plain->GetBuffValue(1), 0.1f);
}

// Each row breaks one cell and keeps the other two valid: "1|" ends in an empty piece, "101" has
// no underscore, and "x" is no number. Unlike a wave's spawn cell, these are parsed while the
// store loads.
TEST_F(CombatStoresTest, MalformedBuffCellsFailTheLoad) {
  for (const std::string& row :
       {BuffRow(1, "1|", "0_0", "0"), BuffRow(1, "1", "101", "0"), BuffRow(1, "1", "0_0", "x")}) {
    SCOPED_TRACE(row);
    // The previous turn has already added DataBuff and served its own Buff table, so each row
    // starts from a fresh state.
    Reset();
    Table("Buff", {row});
    EXPECT_THROW(Load<DataBuff>(), DataTableError);
  }
}

// One negative weight would empty every weighted draw of the level-up offer.
TEST_F(CombatStoresTest, ANegativeBuffWeightFailsTheLoad) {
  Table("Buff", {BuffRow(1, "1", "0_0", "0", 101, 5), BuffRow(2, "1", "0_0", "0", 101, -1)});
  // Row 1 has the valid weight 5, so the message must name the offending row 2 and its value, not
  // merely the table.
  EXPECT_EQ(ErrorOf([this] { Load<DataBuff>(); }), "Buff 2 has a negative BuffWeight (-1).");
  // Starts over by hand after the failed load. The two calls stay paired because the test
  // framework runs its own TearDown once more when the test ends.
  TearDown();
  SetUp();
  Table("Buff", {BuffRow(1, "1", "0_0", "0", 101, 0)});  // a weight of 0 is allowed: never drawn
  Load<DataBuff>();
  EXPECT_EQ(Store<DataBuff>().GetAllBuffData().Count(), 1);
}

TEST_F(CombatStoresTest, EquipmentConversionsFeaturesAndTheListWithoutTheCaptain) {
  // Row 100 is the entry that the list without the captain leaves out. Rows 101 and 102 cover a
  // feature text with a buff id, a plain one and one with too many bars.
  Table("Equip", {EquipRow(100, 1500, 0, 0, "0", "Steady", "", "1"),
                  EquipRow(101, 250, 1500, 200, "3,6", "Unlocks {0}|10105", "Plain text", "1|0.8"),
                  EquipRow(102, 100, 0, 0, "1", "a|1|2", "", "1")});
  Load<DataEquip>();
  DataEquip& store = Store<DataEquip>();
  EquipData* e = store.GetEquipData(101);
  ASSERT_NE(e, nullptr);
  // Speed is stored in hundredths and both times in thousandths: 250 becomes 2.5, 1500 becomes 1.5
  // and 200 becomes 0.2.
  EXPECT_FLOAT_EQ(e->ProjectileSpeed(), 2.5f);
  EXPECT_FLOAT_EQ(e->Duration(), 1.5f);
  EXPECT_FLOAT_EQ(e->DamageInterval(), 0.2f);
  EXPECT_EQ(e->EquipValues(), (std::vector<float>{1.0f, 0.8f}));
  EXPECT_EQ(e->UnlockBuffLevel(), (std::vector<int>{3, 6}));
  // The record counts its feature texts from 0, so index 0 reads the first text cell. A single bar
  // separates the text from the buff id; without one the id is 0.
  EXPECT_EQ(e->GetUnlockBuffDesc(0), (std::pair<std::string, int>{"Unlocks {0}", 10105}));
  EXPECT_EQ(e->GetUnlockBuffDesc(1), (std::pair<std::string, int>{"Plain text", 0}));
  // Two bars do not fit the "text|id" form, so the whole cell is shown as text and the id is 0.
  EXPECT_EQ(store.GetEquipData(102)->GetUnlockBuffDesc(0),
            (std::pair<std::string, int>{"a|1|2", 0}));
  EXPECT_EQ(store.GetEquipData(7), nullptr);

  // The row's keyed texts raise outside 1..5 (by id) and 0..4 (by index); the record logs instead.
  EXPECT_EQ(ErrorOf([&] { e->dREquip->GetUnlockBuffDesc(0); }),
            "GetUnlockBuffDesc with invalid id '0'.");
  EXPECT_EQ(ErrorOf([&] { e->dREquip->GetUnlockBuffDesc(6); }),
            "GetUnlockBuffDesc with invalid id '6'.");
  EXPECT_EQ(ErrorOf([&] { e->dREquip->GetUnlockBuffDescAt(5); }),
            "GetUnlockBuffDescAt with invalid index '5'.");
  EXPECT_EQ(e->dREquip->GetUnlockBuffDesc(1), "Unlocks {0}|10105");
  fw::LogCapture log;
  EXPECT_EQ(e->GetUnlockBuffDesc(5), (std::pair<std::string, int>{"", 0}));
  // The cell "1|0.8" gives indexes 0 and 1, so 2 is the first one past the end. It answers 0 and
  // logs, which together with the feature text read above makes the two errors counted next.
  EXPECT_EQ(e->GetEquipValue(2), 0.0f);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 2u);

  auto weapons = store.GetAllEquipDataWithoutBase();
  ASSERT_EQ(weapons.size(), 2u);
  EXPECT_EQ(weapons[0]->Id(), 101);
  EXPECT_EQ(weapons[1]->Id(), 102);
  // Emptying the list the caller holds leaves the store's three records in place.
  weapons.clear();
  EXPECT_EQ(store.GetAllEquipData().Count(), 3);
}

TEST_F(CombatStoresTest, OneTopLevelForEveryFamilyAndRepeatsRefused) {
  // Equipment 101 ends at level 2 and 102 at level 3. The top level is the highest over the whole
  // table, 3, and not one figure per equipment.
  Table("EquipLevel", {EquipLevelRow(1, 101, 1), EquipLevelRow(2, 101, 2), EquipLevelRow(3, 102, 1),
                       EquipLevelRow(4, 102, 2), EquipLevelRow(5, 102, 3)});
  Load<DataEquipLevel>();
  DataEquipLevel& store = Store<DataEquipLevel>();
  EXPECT_EQ(store.maxLevel, 3);
  EXPECT_EQ(store.GetMaxLevel(), 3);
  ASSERT_NE(store.GetEquipLevelData(102, 3), nullptr);
  EXPECT_EQ(store.GetEquipLevelData(102, 3)->Id(), 5);
  // A level within GetMaxLevel can still have no row for a given equipment, so callers must be
  // ready for null here.
  EXPECT_EQ(store.GetEquipLevelData(101, 3), nullptr);  // the ragged family stops lower

  Reset();
  // The row ids differ, so it is the pair (101, 1) that collides. The load stops on the repeat
  // instead of letting the later row replace the earlier one.
  Table("EquipLevel", {EquipLevelRow(1, 101, 1), EquipLevelRow(2, 101, 1)});
  EXPECT_EQ(ErrorOf([&] { Load<DataEquipLevel>(); }),
            "An item with the same key has already been added. Key: (101, 1)");
}

// Every table of the game holds rows: an empty one is a damaged install and fails the load with
// its name (the start-up then stops), rather than failing later on every frame that reads it.
TEST_F(CombatStoresTest, EmptyTablesFailTheLoadNamingTheTable) {
  // The load steps are kept as functions because they may run only after the loop has reset the
  // fixture and served the empty table.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"EquipLevel", [this] { Load<DataEquipLevel>(); }},
      {"HeroLevel", [this] { Load<DataHeroLevel>(); }},
      {"Equip", [this] { Load<DataEquip>(); }},
      {"CaptainSkillTree", [this] { Load<DataCaptainSkillTree>(); }},
      {"Buff", [this] { Load<DataBuff>(); }},
      {"Stage",
       [this] {
         // DataLevel reads both Stage and Waves. Giving Waves a row leaves Stage as the only empty
         // table, so the message can name just that one. The row is added inside the step, since
         // the loop's Reset comes before it.
         Table("Waves", {"1\t1_1\t1"});
         Load<DataLevel>();
       }},
  };
  for (const auto& [table, load] : cases) {
    SCOPED_TRACE(table);
    Reset();
    Table(table, {});
    EXPECT_EQ(ErrorOf(load), "Data table " + table + " holds no rows.");
  }
}

TEST_F(CombatStoresTest, StagesWavesAndTheirMisses) {
  // Stage 2 is deliberately thin: its reward cell has two numbers instead of four, and its wave 13
  // has a spawn cell that cannot be parsed. Both still load, and the trouble appears when those
  // values are read.
  Table("Stage", {"1\t1\t11,12\tFirst\tc\t10_20_30_100\tBattleBg_1\tstage_1\t300101,"
                  "300102\t300201\t301001\t1.5",
                  "2\t1\t13\tSecond\tc\t5_5\tBattleBg_1\tstage_2\t300101\t300201\t301001\t2"});
  Table("Waves", {"11\t1_5|2_3\t1.2", "12\t2_1\t1", "13\t1_x\t1"});
  Load<DataLevel>();
  DataLevel& store = Store<DataLevel>();
  EXPECT_EQ(store.maxStage, 2);
  StageData* stage = store.GetStageData(1);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->Name(), "First");
  EXPECT_EQ(stage->Type(), LevelType::MainLine);
  EXPECT_EQ(stage->Reward(), (std::vector<int>{10, 20, 30, 100}));
  // The four rewards differ from one another, so getting 100 shows that the win reward is the last
  // entry of the list.
  EXPECT_EQ(stage->GetReward(StageData::kWinRewardIndex), 100);
  EXPECT_FLOAT_EQ(stage->Difficulty(), 1.5f);
  WavesData* wave = store.GetWavesData(11);
  auto first = wave->SpawnConfig();
  auto second = wave->SpawnConfig();
  EXPECT_EQ(first, (Pairs{{1, 5}, {2, 3}}));
  EXPECT_EQ(first, second);
  EXPECT_NE(&first, &second);
  // A malformed spawn cell raises where it is read, not at load.
  EXPECT_THROW(store.GetWavesData(13)->SpawnConfig(), DataTableError);

  fw::LogCapture log;
  EXPECT_EQ(store.GetStageData(9), nullptr);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "未找到stage数据!!! stageId:9"));
  EXPECT_EQ(store.GetWavesData(9), nullptr);
  // The cell "5_5" gives indexes 0 and 1 only, so reading index 3 answers 0 and writes an error.
  EXPECT_EQ(store.GetStageData(2)->GetReward(3),
            0);  // a short reward list is logged, not read past
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Stage '2' has no Reward at index '3'."));
  // The arrays the battle indexes read the same way.
  EXPECT_EQ(stage->GetWaveId(1), 12);
  EXPECT_EQ(stage->GetSpawnMonster(1), 300101);
  EXPECT_EQ(stage->GetSpawnMonster(2), 300102);
  EXPECT_EQ(stage->GetElite(), 300201);
  EXPECT_EQ(stage->GetBoss(), 301001);
  // Clears the misses logged above, so the count of four covers exactly the reads that follow.
  log.Clear();
  EXPECT_EQ(stage->GetSpawnMonster(3), 0);
  // Number 0 would become index -1, so the lower end is checked as well as the upper one.
  EXPECT_EQ(stage->GetSpawnMonster(0), 0);
  EXPECT_EQ(stage->GetWaveId(2), 0);
  EXPECT_EQ(stage->GetBoss(1), 0);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 4u);
  // The message gives the zero-based index after the conversion: asking for monster 3 is reported
  // as index 2.
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Stage '1' has no Monsters at index '2'."));
}

TEST_F(CombatStoresTest, MonsterUnitAndHeroLevelConversions) {
  // Types 1 and 3 have a tier name. Type 4 has no background sprite; its row loads all the same
  // and raises only when the sprite is asked for.
  Table("Monster", {MonsterRow(1, 1, 150, 120, 800), MonsterRow(2, 3, 100, 100, 1000),
                    MonsterRow(3, 4, 100, 100, 1000)});
  // The two adjacent string literals join into one, so the cell split between them reads 0.5.
  Table("Unit", {"7\tc\tCannon\t2101\tunit_7\tweapon_7\t2\t1\t201010\t1\t10\t0\t0\t0\t2\t0."
                 "5\t3\t12\t100\t5\t0.6\t0\t0\t0\t\t0\t0\t1"});
  // The rows are out of order on purpose. The last row holds level 2, so a top level taken from
  // the last row would not give the expected 3.
  Table("HeroLevel", {"1\t10", "3\t30", "2\t20"});
  Load<DataMonster, DataUnit, DataHeroLevel>();
  MonsterData* m = Store<DataMonster>().GetMonsterData(1);
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->Range(), 1.5f);
  EXPECT_FLOAT_EQ(m->MoveSpeed(), 1.2f);
  EXPECT_FLOAT_EQ(m->AtkDuration(), 0.8f);
  EXPECT_EQ(m->TierText(), "normal");
  EXPECT_EQ(m->BgSprite(), "normal_bg");
  EXPECT_EQ(Store<DataMonster>().GetMonsterData(2)->TierText(), "boss");
  EXPECT_THROW(Store<DataMonster>().GetMonsterData(3)->BgSprite(), std::exception);

  UnitData* u = Store<DataUnit>().GetUnitData(7);
  ASSERT_NE(u, nullptr);
  // Speeds, ranges and the explosion radius are scaled by 0.47 when read: 10 becomes 4.7 and 2
  // becomes 0.94. The comparison is exact, so doing the same sum in double precision could change
  // the last bits and fail here.
  EXPECT_EQ(u->Speed(), 10 * 0.47f);
  EXPECT_EQ(u->ImpactExplosionRadius(), 2.0f * 0.47f);
  EXPECT_EQ(u->MoveSpeed(), 3.0f * 0.47f);
  EXPECT_EQ(u->AttackRange(), 5.0f * 0.47f);
  // The text shows the scaled figures, 3 * 0.47 = 1.41 and 5 * 0.47 = 2.35. The uneven spaces,
  // including the one before the last line break, are part of the expected string.
  EXPECT_EQ(u->ToString(),
            "id: 7 Name: Cannon Type: 2 SpriteName : unit_7 SkeletonName :weapon_7\n"
            "MoveSpeed : 1.41 AttackRange : 2.35 Damage : 12 AttackDuration : 0.6 Hp :100 \n");

  EXPECT_EQ(Store<DataHeroLevel>().maxLevel, 3);
  EXPECT_EQ(Store<DataHeroLevel>().GetHeroLevelData(2)->Exp(), 20);
}

TEST_F(CombatStoresTest, CaptainSkillEffectTypeIsParsedWhenRead) {
  // The two effect names differ only in the case of the first letter, which is enough to make the
  // second one invalid.
  Table("CaptainSkill", {"1\tc\tCrit\ticon\tlock\tdesc\t1\tCriticalDamage\t10",
                         "2\tc\tBad\ticon\tlock\tdesc\t1\tcriticalDamage\t5"});
  Table("CaptainSkillTree", {"102\t1\t1\t1\t0\t100", "103\t2\t2\t0\t102,0\t200"});
  Load<DataCaptainSkill, DataCaptainSkillTree>();
  CaptainSkillData* crit = Store<DataCaptainSkill>().GetCaptainSkillData(1);
  ASSERT_NE(crit, nullptr);
  EXPECT_EQ(crit->EffectType(), EnumEffectType::CriticalDamage);
  // Fixes the numeric value too, so an enumerator inserted ahead of this one is noticed.
  EXPECT_EQ(static_cast<int>(crit->EffectType()), 9);
  EXPECT_EQ(crit->Type(), EnumSkillType::Value);
  // Names match exactly; a wrong one loads and raises at every read.
  EXPECT_THROW(Store<DataCaptainSkill>().GetCaptainSkillData(2)->EffectType(), DataTableError);
  CaptainSkillTreeData* node = Store<DataCaptainSkillTree>().GetCaptainSkillTreeData(103);
  ASSERT_NE(node, nullptr);
  // The 0 stays in this list, unlike a buff's conflict cell, where "0" alone stands for none. Code
  // walking the previous skills has to expect it.
  EXPECT_EQ(node->PreSkills(), (std::vector<int>{102, 0}));
  EXPECT_EQ(Store<DataCaptainSkillTree>().GetAllData().Count(), 2);
  EXPECT_EQ(EffectTypeName(EnumEffectType::RangeRate), "RangeRate");
}

TEST_F(CombatStoresTest, GuideGroupsAreSortedAndTheFirstRowGivesThePreviousGroup) {
  // Group 2 is listed as 12, 10, 11, each with a different previous group, so sorted order and
  // table order give different answers below.
  Table("Guide", {GuideRow(12, 2, 7), GuideRow(10, 2, 8), GuideRow(11, 2, 9), GuideRow(1, 1, 0)});
  Load<DataGuide>();
  DataGuide& store = Store<DataGuide>();
  ASSERT_NE(store.GetGroup(2), nullptr);
  EXPECT_EQ(*store.GetGroup(2), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(store.GetGuideIdByGroupIndex(2, 0), 10);
  // Three is one past the last index of the group. A position outside the group and an unknown
  // group both give id 0, and the record lookup gives null.
  EXPECT_EQ(store.GetGuideIdByGroupIndex(2, 3), 0);
  EXPECT_EQ(store.GetGuideIdByGroupIndex(2, -1), 0);
  EXPECT_EQ(store.GetGuideIdByGroupIndex(5, 0), 0);
  EXPECT_EQ(store.GetGuideDataByGroupIndex(2, 2)->Id(), 12);
  EXPECT_EQ(store.GetGuideDataByGroupIndex(2, 3), nullptr);
  // Row 12 comes first in the table and gives 7; the lowest id, 10, would have given 8. Sorting
  // the group must therefore not change which row supplies this value.
  EXPECT_EQ(store.GetPrevGroup(2), 7);
  EXPECT_EQ(store.GetPrevGroup(5), -1);
  EXPECT_EQ(store.GetGroup(5), nullptr);
  // The full list keeps the order of the table, and only the groups are sorted.
  EXPECT_EQ(store.GetAllData(), (std::vector<int>{12, 10, 11, 1}));
}

TEST_F(CombatStoresTest, RewardLookupByTypeAndSubId) {
  // Type 1 has two rows told apart by sub id, type 6 has a single row, and type 7 has two rows, to
  // show where a lookup by type alone applies.
  Table("RewardItem", {"1\t1\tCoin\t1\tGold\tr1", "2\t1\tDiamond\t5\tDiamond\tr2",
                       "3\t6\tGift\t3\tGift\tr3", "4\t7\tA\t1\tA\tr4", "5\t7\tB\t2\tB\tr5"});
  Load<DataRewardItem>();
  DataRewardItem& store = Store<DataRewardItem>();
  fw::LogCapture log;
  ASSERT_NE(store.GetRewardItemData(1, 5), nullptr);
  EXPECT_EQ(store.GetRewardItemData(1, 5)->Id(), 2);
  EXPECT_EQ(store.GetRewardItemData(6, 99)->Id(), 3);  // gift bags are found by type alone
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
  // Sub id 1 matches row 4 exactly, yet the answer is null and an error is logged: type 7 is
  // looked up by type alone, and two rows make that ambiguous.
  EXPECT_EQ(store.GetRewardItemData(7, 1), nullptr);  // two of that type
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "MyError: 未找到所需数据, Type:7, subId:1"));
  EXPECT_EQ(store.GetRewardItemData(1, 9), nullptr);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "MyError: 未找到所需数据, Type:1, subId:9"));
  // With a single argument the lookup goes by row id, not by type.
  EXPECT_EQ(store.GetRewardItemData(4)->Name(), "A");
  EXPECT_EQ(store.GetAllRewardItemData().size(), 5u);
}

TEST_F(CombatStoresTest, MissingTablesNameTheTable) {
  // These steps only add the store. The loop runs the later steps itself, because it has to remove
  // the table between preloading and loading.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"Buff", [this] { Add<DataBuff>(); }},
      {"Equip", [this] { Add<DataEquip>(); }},
      {"HeroLevel", [this] { Add<DataHeroLevel>(); }},
      {"CaptainSkill", [this] { Add<DataCaptainSkill>(); }},
      {"CaptainSkillTree", [this] { Add<DataCaptainSkillTree>(); }},
      {"RewardItem", [this] { Add<DataRewardItem>(); }},
      {"Guide", [this] { Add<DataGuide>(); }},
      {"EquipLevel", [this] { Add<DataEquipLevel>(); }},
      {"Monster", [this] { Add<DataMonster>(); }},
      {"Unit", [this] { Add<DataUnit>(); }},
      {"Stage",
       [this] {
         Table("Waves", {"1\t1_1\t1"});
         Add<DataLevel>();
       }},
      {"Waves",
       [this] {
         // Counterpart of the Stage case: Stage gets a full row, so Waves is the table found
         // missing.
         Table("Stage", {"1\t1\t1\tFirst\tc\t1_2_3_4\tBattleBg_1\tstage_1\t1\t2\t3\t1"});
         Add<DataLevel>();
       }},
  };
  for (const auto& [table, add] : cases) {
    SCOPED_TRACE(table);
    Reset();
    Table(table, {});
    add();
    Manager().InitAllData();
    Manager().PreLoadAllData();
    Pump();
    // The table goes away before the stores load.
    auto& tables = fw::ModuleRegistry::Get<fw::DataTableManager>();
    // Tables are looked up by the type of their rows. Applying typeid to a created row object
    // gives its concrete class, where the pointer alone would give only the type it was declared
    // with.
    tables.DestroyDataTable(
        tables.GetDataTable(std::type_index(typeid(*FindRowClass(table)->create()))));
    EXPECT_EQ(ErrorOf([] { Manager().LoadAllData(); }), "Can not get data table " + table);
  }
}

TEST_F(CombatStoresTest, TheBuildsCompiledCampaignLoads) {
  // Has to come before Load, since the preload step inside it already reads the files.
  fw::AssetSource::SetReader(nullptr);  // the build's own Assets folder
  Load<DataBuff, DataEquip, DataEquipLevel, DataHeroLevel, DataLevel, DataMonster, DataUnit,
       DataCaptainSkill, DataCaptainSkillTree, DataGuide, DataRewardItem>();
  // The stage and weapon counts are exact, while the equipment levels have only a lower bound.
  // Adding a stage or a weapon to the game's tables means updating this test.
  EXPECT_EQ(Store<DataLevel>().maxStage, 20);
  EXPECT_GE(Store<DataEquipLevel>().maxLevel, 15);
  EXPECT_EQ(Store<DataEquip>().GetAllEquipDataWithoutBase().size(), 10u);
  EXPECT_NE(Store<DataBuff>().GetBuffData(10000), nullptr);
  EXPECT_NE(Store<DataCaptainSkillTree>().GetCaptainSkillTreeData(102), nullptr);
  // An effect name is parsed when it is read, so a successful load does not prove the names valid.
  // The loop reads every one, and the next does the same for the spawn cells of the waves the
  // stages use.
  for (CaptainSkillData* s : Store<DataCaptainSkill>().GetAllData().Values())
    EXPECT_NO_THROW(s->EffectType()) << s->Id();
  for (StageData* s : Store<DataLevel>().GetAllStageData().Values())
    for (int w : s->WaveId())
      EXPECT_NO_THROW(Store<DataLevel>().GetWavesData(w)->SpawnConfig()) << w;
  // The data component creates the stores by these full names.
  for (const char* name :
       {"Ombrel.Data.DataBuff", "Ombrel.Data.DataEquip", "Ombrel.Data.DataEquipLevel",
        "Ombrel.Data.DataHeroLevel", "Ombrel.Data.DataLevel", "Ombrel.Data.DataMonster",
        "Ombrel.Data.DataUnit", "Ombrel.Data.DataCaptainSkill", "Ombrel.Data.DataCaptainSkillTree",
        "Ombrel.Data.DataGuide", "Ombrel.Data.DataRewardItem"}) {
    auto store = fw::ClassRegistry::Create<fw::data::Data>(name);
    ASSERT_NE(store, nullptr) << name;
    // The store must report the very string it was created by, so renaming one side alone fails
    // here.
    EXPECT_EQ(store->Name(), name);
  }
}

}  // namespace
}  // namespace Ombrel::Data
