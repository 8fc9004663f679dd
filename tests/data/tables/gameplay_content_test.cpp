// The campaign's content rules, checked on the compiled gameplay tables: weapons, their levels and
// buffs fit what the weapon families read, the level-up pool never runs dry, every stage can only
// be won after its boss came, every monster is fought, the captain's tree is a tree, every icon a
// table names is in its packed atlas, and the balance sheet matches the tables. Failures name the
// table and the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/dr_buff.h"
#include "data/tables/dr_captain_skill.h"
#include "data/tables/dr_captain_skill_tree.h"
#include "data/tables/dr_entity.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_equip_level.h"
#include "data/tables/dr_guide.h"
#include "data/tables/dr_hero_level.h"
#include "data/tables/dr_monster.h"
#include "data/tables/dr_reward_item.h"
#include "data/tables/dr_stage.h"
#include "data/tables/dr_unit.h"
#include "data/tables/dr_waves.h"
#include "data/tables/row_classes.h"
#include "data/tables/text_cells.h"
#include "framework/datatable/data_table_manager.h"
#include "nlohmann/json.hpp"

namespace Ombrel {
namespace {

namespace fs = std::filesystem;

// In seconds. StagesRunTheWholeRouteAndRise compares it with the time of a stage's last wave
// spawn, which must come more than 5 s later, so after 300.17 s.
constexpr float kRouteTime = 295.17f;
// The entity a monster row must name when its ProjectileSpeed is above 0; with no speed the row
// must hold 0 instead.
constexpr int kMonsterProjectile = 210010;
// The one buff taken without being offered: its Type is 2, which keeps it out of the pool, yet
// other buffs may still require it in PreBuff. The family checks skip it because BuffValueReads
// has no entry for it.
constexpr int kStartingBuff = 10000;

// How many BuffValue entries each weapon family's reaction reads, by buff id.
const std::map<int, int>& BuffValueReads() {
  // Parsed on the first call and kept for the whole run. An entry of 0 still counts: it says the
  // family reacts to the buff but reads no value from it, while an id that is absent means no
  // family reacts at all.
  static const std::map<int, int> reads = [] {
    // Items are split at whitespace, and adjacent literals are joined with nothing between them,
    // so each line but the last must end in a space. Without it "10011:2" and "10012:0" would run
    // together and be read as buff 10011 with 210012 values.
    const char* table =
        "10001:2 10002:2 10003:1 10004:0 10005:1 10006:1 10007:1 10008:1 10009:1 10010:1 10011:2 "
        "10012:0 10013:1 10014:0 10015:0 "
        "10100:0 10101:2 10102:1 10103:1 10104:1 10105:1 10106:1 10107:1 10108:2 10109:2 10110:1 "
        "10111:0 "
        "10200:0 10201:2 10202:1 10203:1 10204:0 10205:3 10206:2 10207:0 10208:2 10209:2 10210:0 "
        "10300:0 10301:2 10302:1 10303:1 10304:2 10305:1 10306:2 10307:2 10308:1 10309:0 10310:2 "
        "10311:0 10312:3 10313:1 "
        "10400:0 10401:2 10402:1 10403:2 10404:2 10405:1 10406:0 10407:2 10408:1 10409:1 "
        "10500:0 10501:2 10502:1 10503:1 10504:1 10505:2 10506:0 10507:2 10508:0 10509:1 10510:1 "
        "10600:0 10601:2 10602:2 10603:1 10604:0 10605:2 10606:1 10607:0 10608:1 10609:1 10610:2 "
        "10611:1 10612:2 10613:1 "
        "10614:1 10615:1 10616:1 10617:0 "
        "10700:0 10701:1 10702:2 10703:1 10704:2 10705:2 10706:0 10707:1 10708:0 10709:1 10710:3 "
        "10711:0 10712:0 "
        "10800:0 10801:1 10802:1 10803:1 10804:0 10805:0 10806:1 10807:0 10808:2 10809:1 10810:2 "
        "10811:1 "
        "10900:0 10901:1 10902:1 10903:2 10904:0 10905:1 10906:1 10907:1 10908:0 10909:1 10910:1 "
        "10911:0 10912:1 10913:1 "
        "11000:0 11001:1 11002:1 11003:2 11004:1 11005:1 11006:0 11007:0 11008:1 11009:1 11010:2 "
        "11011:1 11012:2";
    std::map<int, int> out;
    std::istringstream in(table);
    std::string item;
    while (in >> item)
      out[std::stoi(item.substr(0, item.find(':')))] = std::stoi(item.substr(item.find(':') + 1));
    return out;
  }();
  // A reference to the one static map, so an iterator from one call can be compared with end()
  // from another, as BuffsFitTheirFamilies does.
  return reads;
}
// Buffs whose reaction only stores a value that nothing reads: never offered.
const std::set<int> kEmptyEffects = {10405, 10614, 10711};
// Buffs that add BV[0] carriages.
const std::set<int> kMultiCarriage = {10101, 10109, 10201, 10209, 10301, 10401,
                                      10501, 10507, 10601, 10616, 10901};
// EquipValues entries each family's attribute set reads.
const std::map<int, size_t> kEquipValueReads = {{100, 1}, {101, 2}, {102, 1}, {103, 2},
                                                {104, 2}, {105, 1}, {106, 2}, {107, 1},
                                                {108, 1}, {109, 4}, {110, 1}};
// The EffectType names a CaptainSkill row of either type may use. Skills of Type 1 are held to the
// smaller set kCaptainStatEffects as well, so a new captain stat has to be added to both.
const std::set<std::string> kEffectTypes = {"AttackBase",     "AttackRate",      "HP",
                                            "CDRate",         "AttackSpeedRate", "MoveSpeedRate",
                                            "DamageIncrease", "DamageReduce",    "CriticalChance",
                                            "CriticalDamage", "RangeRate"};
// Value skills that change the captain's stats.
const std::set<std::string> kCaptainStatEffects = {"AttackRate", "AttackSpeedRate",
                                                   "CriticalChance", "CriticalDamage"};

// Copies each piece into a string of its own, so the result stays valid after the text is gone,
// even when the text was a temporary.
std::vector<std::string> Pieces(const std::string& text, char sep) {
  std::vector<std::string> out;
  for (auto p : TextCells::Split(text, sep)) out.emplace_back(p);
  return out;
}
// Reads lists such as "10100_1|10101_2" into {10100, 1} and {10101, 2}, in the order of the cell.
// "0_0" as the whole cell means no pairs. A piece without its second number throws from at(1) and
// so fails the test that asked.
std::vector<std::pair<int, int>> Pairs(const std::string& text) {
  std::vector<std::pair<int, int>> out;
  if (text == "0_0") return out;
  for (const auto& p : Pieces(text, '|')) {
    auto parts = Pieces(p, '_');
    out.emplace_back(TextCells::ParseInt(parts.at(0)), TextCells::ParseInt(parts.at(1)));
  }
  return out;
}
// "0" as the whole cell means no ids, so ConflictBuff loops simply do nothing for it.
std::vector<int> Ids(const std::string& text) {
  std::vector<int> out;
  if (text == "0") return out;
  for (const auto& p : Pieces(text, '|')) out.push_back(TextCells::ParseInt(p));
  return out;
}
// Unlike Pairs and Ids this has no spelling for an empty list: "0" gives one entry of value 0, and
// that entry counts when the tests compare the size with the number of values a family reads.
std::vector<float> Floats(const std::string& text) {
  std::vector<float> out;
  for (const auto& p : Pieces(text, '|')) out.push_back(TextCells::ParseFloat(p));
  return out;
}

// Loads the thirteen tables once and shares them among all the tests, which only read them. Rows
// and ById hand out plain pointers into these tables, valid until TearDownTestSuite deletes the
// manager.
class GameplayContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* assets = std::getenv("OMBREL_ASSETS");
    ASSERT_NE(assets, nullptr) << "OMBREL_ASSETS is not set";
    // The tables below are created from class names built as strings, such as "Ombrel.DRBuff", so
    // the row classes have to be registered before the loop.
    RegisterDataRowClasses();
    manager_ = new fw::DataTableManager();
    for (const char* name :
         {"Buff", "CaptainSkill", "CaptainSkillTree", "Entity", "Equip", "EquipLevel", "Guide",
          "HeroLevel", "Monster", "RewardItem", "Stage", "Unit", "Waves"}) {
      fs::path file = fs::path(assets) / "GameMain" / "DataTables" / (std::string(name) + ".bytes");
      // Binary mode keeps the platform from translating line ends, which would change the bytes of
      // a compiled table.
      std::ifstream in(file, std::ios::binary);
      ASSERT_TRUE(in) << file << " is missing: build the assets first";
      // The extra parentheses around the first iterator matter: without them the line would
      // declare a function called bytes instead of reading the file.
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      fw::DataTableBase* table = manager_->CreateDataTable("Ombrel.DR" + std::string(name), "");
      ASSERT_NE(table, nullptr) << name;
      std::string error;
      ASSERT_TRUE(table->ParseData(bytes, true, nullptr, &error)) << name << ": " << error;
      // Stored only after the table has parsed. The key is the bare name, such as "Buff", and has
      // to equal the row class's kTableName, because Rows looks the table up by that.
      tables_[name] = table;
    }
  }
  static void TearDownTestSuite() {
    // The map holds bare pointers obtained from the manager, so they are dropped before the
    // manager goes. The delete is harmless if setup stopped before creating one, since the pointer
    // is then still null.
    tables_.clear();
    delete manager_;
    manager_ = nullptr;
  }
  template <class Row>
  static std::vector<const Row*> Rows() {
    // Keeps the order of the table. Row must be the class the table was created with, as the cast
    // yields null for a row of another class.
    std::vector<const Row*> out;
    for (const auto& r : tables_.at(std::string(Row::kTableName))->Rows())
      out.push_back(dynamic_cast<const Row*>(r.get()));
    return out;
  }
  template <class Row>
  static std::map<int, const Row*> ById() {
    // Builds a new map on each call, so tests keep the result in a local. Iteration runs in rising
    // id order, which the stage comparisons and the pool picks depend on. If an id occurs twice,
    // the later row wins.
    std::map<int, const Row*> out;
    for (const Row* r : Rows<Row>()) out[r->Id()] = r;
    return out;
  }
  static int MaxEquipLevel() {
    // The highest level found in any family, or 0 for an empty table. A family that stops short of
    // it is caught in EveryFamilyHasEveryLevelWithRisingStatsAndCosts.
    int top = 0;
    for (auto* r : Rows<DREquipLevel>()) top = std::max(top, r->Level());
    return top;
  }
  // The highest stage id, not the number of stages. The map is sorted, so its last key is the
  // highest, and the number is copied out before the temporary map is destroyed.
  static int MaxStage() { return ById<DRStage>().empty() ? 0 : ById<DRStage>().rbegin()->first; }

  static fw::DataTableManager* manager_;
  static std::map<std::string, fw::DataTableBase*> tables_;
};
fw::DataTableManager* GameplayContent::manager_ = nullptr;
std::map<std::string, fw::DataTableBase*> GameplayContent::tables_;

// Works through the Equip rows in id order, gathering the unlock figures for the two checks on the
// whole campaign after the loop. Most checks are EXPECTs so that one run reports every bad row;
// ASSERT guards the places where a later line would index or dereference.
TEST_F(GameplayContent, WeaponsFireTheirOwnProjectileAndGiveEveryValueTheyRead) {
  auto equips = ById<DREquip>();
  std::set<int> ids;
  for (auto& [id, r] : equips) ids.insert(id);
  std::set<int> expected;
  for (int id = 100; id <= 110; ++id) expected.insert(id);
  // Both sets must be equal, so a missing family and an extra one fail alike. An extra one also
  // slips past the kEquipValueReads lookup below, which is why the id check comes first.
  EXPECT_EQ(ids, expected) << "Equip rows must be 100 to 110";
  const auto buffs = ById<DRBuff>();
  int unlockedAtStart = 0, latestUnlock = 0;
  for (auto& [id, r] : equips) {
    // Projectile entities are ten ids apart: family 100 has 201000, family 103 has 201000 + 10 * 3
    // = 201030, and family 110 has 201100.
    EXPECT_EQ(r->BallisticEntityId(), 201000 + 10 * (id - 100))
        << "Equip row " << id << ": BallisticEntityId";
    auto reads = kEquipValueReads.find(id);
    if (reads != kEquipValueReads.end()) {
      EXPECT_GE(Floats(r->EquipValues()).size(), reads->second)
          << "Equip row " << id << ": EquipValues '" << r->EquipValues() << "'";
    }
    EXPECT_FALSE(r->Name().empty()) << "Equip row " << id;
    EXPECT_FALSE(r->Desc().empty()) << "Equip row " << id;
    EXPECT_EQ(r->Icon(), "equip_" + std::to_string(id)) << "Equip row " << id;
    EXPECT_EQ(r->LockImg(), "equip_lock_" + std::to_string(id)) << "Equip row " << id;
    EXPECT_GT(r->CD(), 0.0f) << "Equip row " << id;
    // Either part may be zero, for a shot that stays in place or one that only flies, but not
    // both.
    EXPECT_GT(r->ProjectileSpeed() + r->Duration(), 0)
        << "Equip row " << id << ": a shot that neither flies nor lasts";
    EXPECT_TRUE(r->UnlockCondition() >= 1 && r->UnlockCondition() <= MaxStage())
        << "Equip row " << id << ": UnlockCondition";
    // The captain's gun is open from the start and has no EquipLevel rows, so it counts neither as
    // an unlocked family nor towards the latest unlock, and its features are not checked.
    if (id == 100) continue;
    // The comparison adds 1 or 0. Only families that open at stage 1 count, since that is all a
    // first run can have.
    unlockedAtStart += r->UnlockCondition() <= 1;
    latestUnlock = std::max(latestUnlock, r->UnlockCondition());
    // Each feature names a buff of this family that the pool offers from that very level.
    const auto& levels = r->UnlockBuffLevel();
    // At most five features, checked before the loop because each level is paired with the
    // description of the same index. The index starts at 0 while the messages number the columns
    // from 1, so index 0 is UnlockBuffDesc1.
    ASSERT_LE(levels.size(), 5u) << "Equip row " << id;
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_TRUE(levels[i] >= 1 && levels[i] <= MaxEquipLevel())
          << "Equip row " << id << ": UnlockBuffLevel " << levels[i];
      if (i > 0) {
        EXPECT_GT(levels[i], levels[i - 1]) << "Equip row " << id << ": UnlockBuffLevel not rising";
      }
      // The cell holds the shown text, a bar and a buff id. For family 102 a cell ending in
      // "|10203" must lead to a buff whose BuffEquipment is 102 and whose UnlockLevel equals the
      // level at this index.
      auto pieces = Pieces(r->GetUnlockBuffDescAt(static_cast<int>(i)), '|');
      ASSERT_EQ(pieces.size(), 2u)
          << "Equip row " << id << ": UnlockBuffDesc" << i + 1 << " names no buff";
      auto buff = buffs.find(TextCells::ParseInt(pieces[1]));
      ASSERT_NE(buff, buffs.end()) << "Equip row " << id << ": UnlockBuffDesc" << i + 1;
      EXPECT_EQ(buff->second->BuffEquipment(), id)
          << "Equip row " << id << ": feature buff " << buff->first << " is another family's";
      EXPECT_EQ(buff->second->UnlockLevel(), levels[i])
          << "Equip row " << id << ": feature buff " << buff->first << " opens at another level";
    }
  }
  EXPECT_GE(unlockedAtStart, 1) << "no weapon family is unlocked on a first run";
  // With 20 as the highest stage id, some family has to open at stage 10 or later.
  EXPECT_GE(latestUnlock, MaxStage() / 2) << "weapon unlocks are not spread over the campaign";
}

TEST_F(GameplayContent, EveryFamilyHasEveryLevelWithRisingStatsAndCosts) {
  const int top = MaxEquipLevel();
  EXPECT_GE(top, 15);
  // Family, then level, then row. emplace keeps the first row of a repeated level and returns
  // false for the second, which is how a repeat is reported.
  std::map<int, std::map<int, const DREquipLevel*>> byFamily;
  for (auto* r : Rows<DREquipLevel>()) {
    EXPECT_TRUE(byFamily[r->EquipId()].emplace(r->Level(), r).second)
        << "EquipLevel row " << r->Id() << ": family " << r->EquipId() << " level " << r->Level()
        << " repeats";
  }
  for (int family = 101; family <= 110; ++family) {
    // operator[] makes an empty map for a family without rows, so a missing family fails the size
    // check below with its number in the message.
    const auto& levels = byFamily[family];
    // Having exactly as many rows as the top level, and then finding every level from 1 to top,
    // leaves no room for a level outside that range, such as 0.
    ASSERT_EQ(static_cast<int>(levels.size()), top) << "family " << family << " lacks levels";
    const DREquipLevel* prev = nullptr;
    for (int level = 1; level <= top; ++level) {
      auto it = levels.find(level);
      ASSERT_NE(it, levels.end()) << "family " << family << " has no level " << level;
      const DREquipLevel* r = it->second;
      EXPECT_GT(r->CD(), 0.0f) << "EquipLevel row " << r->Id();
      if (prev) {
        EXPECT_GT(r->Atk(), prev->Atk()) << "EquipLevel row " << r->Id() << ": Atk does not rise";
        EXPECT_GT(r->Hp(), prev->Hp()) << "EquipLevel row " << r->Id() << ": Hp does not rise";
        EXPECT_LE(r->CD(), prev->CD()) << "EquipLevel row " << r->Id() << ": CD grows";
        // The cost of level 1 is not checked, so level 2 only has to cost something and the
        // comparison starts at level 3. With costs 0, 100 and 150 the checks are 100 > 0 and then
        // 150 > 100.
        if (level > 2) {
          EXPECT_GT(r->UnlockCost(), prev->UnlockCost())
              << "EquipLevel row " << r->Id() << ": cost does not rise";
        } else {
          EXPECT_GT(r->UnlockCost(), 0) << "EquipLevel row " << r->Id();
        }
      }
      prev = r;
    }
  }
  // Counted first because operator[] would add an empty entry; either no entry or an empty one is
  // accepted.
  EXPECT_TRUE(byFamily.count(100) == 0 || byFamily[100].empty())
      << "the captain's gun has no levels";
}

// Compares the Buff table in both directions with what the families react to, then checks that
// each offered buff can really enter the pool under the rules that PoolRun::CanEnter applies. A
// change to those rules has to be followed here.
TEST_F(GameplayContent, BuffsFitTheirFamilies) {
  const auto buffs = ById<DRBuff>();
  const auto nodes = ById<DRCaptainSkillTree>();
  const auto skills = ById<DRCaptainSkill>();
  const int top = MaxEquipLevel();
  ASSERT_TRUE(buffs.count(kStartingBuff));
  EXPECT_EQ(buffs.at(kStartingBuff)->Type(), 2) << "the starting buff is never offered again";
  // This is one half of the match: each id in the list has a row. The loop below does the other
  // half, where a row that is not in the list fails.
  for (const auto& [id, reads] : BuffValueReads())
    EXPECT_TRUE(buffs.count(id)) << "no Buff row " << id << " for the family that reacts to it";
  for (const auto& [id, r] : buffs) {
    const std::string row = "Buff row " + std::to_string(id);
    EXPECT_EQ(r->Icon(), "buff_" + std::to_string(id)) << row;
    EXPECT_FALSE(r->Name().empty()) << row;
    EXPECT_FALSE(r->Desc().empty()) << row;
    const auto values = Floats(r->BuffValue());
    if (id == kStartingBuff) continue;
    auto reads = BuffValueReads().find(id);
    if (reads == BuffValueReads().end()) {
      ADD_FAILURE() << row << ": no family reacts to it";
      continue;
    }
    EXPECT_GE(static_cast<int>(values.size()), reads->second)
        << row << ": BuffValue '" << r->BuffValue() << "'";
    // The family is the id without its last two digits: buff 10312 gives 10312 / 100 = 103.
    EXPECT_EQ(r->BuffEquipment(), id / 100) << row << ": BuffEquipment";
    // Checked both ways: a buff given Type 2 must be listed in kEmptyEffects, and a listed buff
    // must have Type 2. The two have to be changed together.
    EXPECT_EQ(r->Type() == 2, kEmptyEffects.count(id) == 1)
        << row << ": only buffs without an effect stay out of the pool";
    // Weight, limit, carriages and conditions matter only for buffs that can be offered.
    if (r->Type() == 2) continue;
    EXPECT_GT(r->BuffWeight(), 0) << row;
    EXPECT_GE(r->NumLimit(), 1) << row;
    // Carriage counts match what the reaction adds.
    const bool single = id % 100 == 0 && id != kStartingBuff && r->BuffEquipment() != 100;
    // A family's first buff, with an id ending in 00, brings a new kind and one carriage: 10300
    // needs type 1 and number 1. A buff in kMultiCarriage brings more of a kind already present:
    // 10301 with a first value of 2 needs type 0 and number 2. Any other buff needs 0 for both,
    // because PoolRun adds these columns up against its limits.
    const int carriages = single                     ? 1
                          : kMultiCarriage.count(id) ? static_cast<int>(values.at(0))
                                                     : 0;
    EXPECT_EQ(r->AddCarriageType(), single ? 1 : 0) << row << ": AddCarriageType";
    EXPECT_EQ(r->AddCarriageNum(), carriages) << row << ": AddCarriageNum";
    // UnlockLevel has two meanings. For family 100 it is the id of a skill-tree node, with 0 for
    // no node needed; for the weapon families it is a weapon level from 1 to the top.
    if (r->BuffEquipment() == 100) {
      if (r->UnlockLevel() != 0) {
        auto node = nodes.find(r->UnlockLevel());
        ASSERT_NE(node, nodes.end()) << row << ": UnlockLevel names no skill-tree node";
        // A node's Type is the id of the CaptainSkill it grants, while the skill's own Type tells
        // a stat bonus (1) from a function skill (2). Only the latter may open a buff.
        auto skill = skills.find(node->second->Type());
        ASSERT_NE(skill, skills.end()) << row;
        EXPECT_EQ(skill->second->Type(), 2) << row << ": its node grants no function skill";
      }
    } else {
      EXPECT_TRUE(r->UnlockLevel() >= 1 && r->UnlockLevel() <= top)
          << row << ": UnlockLevel " << r->UnlockLevel();
      if (!single) {
        // A buff that improves a family must require that family's first buff: 10312 has to list
        // 10300 in PreBuff. Otherwise it could be offered to a player with no such carriage.
        bool needsCarriage = false;
        for (auto [pre, n] : Pairs(r->PreBuff())) needsCarriage |= pre == r->BuffEquipment() * 100;
        EXPECT_TRUE(needsCarriage) << row << ": offered before its family has a carriage";
      }
    }
    // A requirement that can't be met would keep the buff out of the pool for good. It must
    // therefore name a buff that can be offered, or the starting buff, and ask for no more copies
    // than NumLimit lets a player take.
    for (auto [pre, n] : Pairs(r->PreBuff())) {
      auto p = buffs.find(pre);
      ASSERT_NE(p, buffs.end()) << row << ": PreBuff " << pre;
      EXPECT_TRUE(p->second->Type() != 2 || pre == kStartingBuff)
          << row << ": needs never-offered buff " << pre;
      EXPECT_LE(n, p->second->NumLimit())
          << row << ": needs " << pre << " more often than it can be taken";
    }
    // Every PreBuff must have been gained and no ConflictBuff may have been, so a buff named in
    // both lists could never be offered.
    for (int conflict : Ids(r->ConflictBuff()))
      for (auto [pre, n] : Pairs(r->PreBuff()))
        EXPECT_NE(conflict, pre) << row << ": needs the buff it conflicts with";
    // 0 means the buff is not replaced. Otherwise it leaves the pool as soon as its replacement's
    // node is unlocked or its weapon level is reached, whether or not the replacement was taken.
    if (r->ReplaceBuffId() != 0) {
      auto rep = buffs.find(r->ReplaceBuffId());
      ASSERT_NE(rep, buffs.end()) << row;
      EXPECT_EQ(rep->second->BuffEquipment(), r->BuffEquipment())
          << row << ": replaced by another family's buff";
      EXPECT_NE(rep->second->Type(), 2) << row << ": replaced by a never-offered buff";
      // Replaced once the other buff opens: that must come later than this one, or it is never
      // offered.
      if (r->BuffEquipment() == 100) {
        // Node ids say nothing about order, so depth in the tree is compared through RowIdx.
        auto own = nodes.find(r->UnlockLevel());
        auto other = nodes.find(rep->second->UnlockLevel());
        ASSERT_TRUE(own != nodes.end() && other != nodes.end())
            << row << ": a replaced captain buff and its replacement open on nodes";
        EXPECT_GT(other->second->RowIdx(), own->second->RowIdx())
            << row << ": replaced by a node no deeper than its own";
      } else {
        // A buff that opens at level 3 and is replaced at level 8 is offered at levels 3 to 7.
        // With both at the same level it would be replaced from the moment it opens.
        EXPECT_GT(rep->second->UnlockLevel(), r->UnlockLevel())
            << row << ": replaced from the level that opens it";
      }
    }
  }
  // Counts the reactions can hold: four shrapnel angles, three fire shards, three ice shards.
  EXPECT_LE(Floats(buffs.at(10005)->BuffValue())[0], 4.0f);
  EXPECT_LE(Floats(buffs.at(10006)->BuffValue())[0], 4.0f);
  // This one adds up over repeated picks, so the amount is multiplied by NumLimit: one shard per
  // pick with a limit of 3 just fits.
  EXPECT_LE(
      Floats(buffs.at(10106)->BuffValue())[0] * static_cast<float>(buffs.at(10106)->NumLimit()),
      3.0f);
  EXPECT_LE(Floats(buffs.at(10303)->BuffValue())[0], 3.0f);
  // Sparks that damage nothing, and slows that stop or reverse a monster, are faults.
  EXPECT_GE(Floats(buffs.at(10605)->BuffValue())[0], 1.0f);
  EXPECT_GE(Floats(buffs.at(10605)->BuffValue())[1], 1.0f);
  for (int id : {10704, 11010})
    EXPECT_LT(Floats(buffs.at(id)->BuffValue())[1], 1.0f) << "Buff row " << id << ": slow rate";
  const auto equips = ById<DREquip>();
  // The worst case, with buff 10913 taken as often as it allows. Each pick multiplies the slow by
  // 1 + its value, so a base of 0.3, a value of 0.2 and a limit of 3 would give 0.3 * 1.2^3, about
  // 0.52. At 1 or more a monster would stop or move backwards.
  const float frost = Floats(equips.at(109)->EquipValues())[3] *
                      std::pow(1.0f + Floats(buffs.at(10913)->BuffValue())[0],
                               static_cast<float>(buffs.at(10913)->NumLimit()));
  EXPECT_LT(frost, 1.0f) << "Buff row 10913: the frost-field slow reaches " << frost;
}

// The level-up pool, with the admission rules of the battle, for one player progress.
struct PoolRun {
  // The caller fills buffs, nodes and equips, takes the starting buff, and then alternates Pool
  // and Take. The row pointers are borrowed from the loaded tables.
  std::map<int, const DRBuff*> buffs;
  std::map<int, bool> nodes;                   // captain skill-tree node -> unlocked
  std::map<int, std::pair<bool, int>> equips;  // family -> (unlocked, level)
  // Buff id to the number of times it was taken. An id is present only once it has been taken, and
  // the conflict rule relies on that.
  std::map<int, int> gained;
  // Running sums of AddCarriageType and AddCarriageNum over the buffs taken. They only grow, and
  // CanEnter compares them with the limits of 5 kinds and 8 carriages.
  int kinds = 0, carriages = 0;

  // A buff must pass every rule, and the first one that fails keeps it out. The answer depends on
  // what has been taken so far, so it has to be asked again after each Take.
  bool CanEnter(const DRBuff& b) {
    if (b.Type() == 2) return false;
    if (b.BuffEquipment() == 100) {
      auto n = nodes.find(b.UnlockLevel());
      // Only a node that exists and is still locked keeps the buff out. An UnlockLevel of 0 finds
      // no node and so lets the buff through.
      if (n != nodes.end() && !n->second) return false;
      if (b.ReplaceBuffId() != 0) {
        auto r = nodes.find(buffs.at(b.ReplaceBuffId())->UnlockLevel());
        if (r != nodes.end() && r->second) return false;
      }
    } else {
      // Every weapon family a buff belongs to must have been put in equips, since at throws for
      // one that is missing.
      auto [unlocked, level] = equips.at(b.BuffEquipment());
      if (!unlocked || level < b.UnlockLevel()) return false;
      if (b.ReplaceBuffId() != 0) {
        const DRBuff* r = buffs.at(b.ReplaceBuffId());
        if (equips.at(r->BuffEquipment()).second >= r->UnlockLevel()) return false;
      }
    }
    // With five kinds on board a further family's first buff drops out, while buffs for families
    // already present may still enter. The next line does the same at 8 carriages for any buff
    // that adds some.
    if (kinds >= 5 && b.AddCarriageType() > 0) return false;
    if (carriages >= 8 && b.AddCarriageNum() > 0) return false;
    // count comes before operator[] here and in the PreBuff rule, because operator[] would insert
    // an entry of 0 and the conflict rule would then take that buff as gained.
    if (gained.count(b.Id()) && gained[b.Id()] >= b.NumLimit()) return false;
    for (auto [id, n] : Pairs(b.PreBuff()))
      if (!gained.count(id) || gained[id] < n) return false;
    for (int id : Ids(b.ConflictBuff()))
      if (gained.count(id)) return false;
    return true;
  }
  std::vector<int> Pool() {
    std::vector<int> out;
    // The map is walked in id order, so the list comes out rising. The "lowest id" and "highest
    // id" picks rely on this when they use its two ends.
    for (auto& [id, b] : buffs)
      if (CanEnter(*b)) out.push_back(id);
    return out;
  }
  // Applies the buff without asking CanEnter, which is how the starting buff gets in despite its
  // Type of 2. Negative carriage columns count as 0, so the sums can't shrink.
  void Take(int id) {
    const DRBuff* b = buffs.at(id);
    ++gained[id];
    kinds += std::max(0, b->AddCarriageType());
    carriages += std::max(0, b->AddCarriageNum());
  }
};

// The battle levels a stage's experience reaches (every monster killed), from level 1.
int LevelUpsOf(int experience, const std::vector<const DRHeroLevel*>& levels) {
  std::map<int, int> need;
  for (auto* l : levels) need[l->Id()] = l->Exp();
  // The Exp of row L is the price of going from level L to L + 1. With prices 10, 20 and 30 for
  // levels 1 to 3, an experience of 35 pays 10 and then 20, leaving 5 at level 3. There is no row
  // 4, so the climb ends and the result is 2 level-ups; the last row's price is never paid.
  int level = 1;
  while (need.count(level + 1) && experience >= need[level]) experience -= need[level++];
  return level - 1;
}

// Plays the level-ups of several player states through PoolRun and fails as soon as one has
// nothing left to offer. Each stage gives a state with only the families open by then, at level 1
// and with no nodes, where the pool is smallest; one more state has everything unlocked.
TEST_F(GameplayContent, PoolNeverRunsDryBeforeTheLastBattleLevel) {
  const auto levels = Rows<DRHeroLevel>();
  const auto waves = ById<DRWaves>();
  const auto monsters = ById<DRMonster>();
  struct Progress {
    std::string name;
    int highestStage;  // families unlocked up to this stage, at level 1, no skill-tree node
    bool allUnlocked;  // every family at the top level, every node
    int levelUps;
  };
  std::vector<Progress> progresses;
  // The weakest progress that reaches each stage, for every level-up the stage's monsters give.
  for (auto* s : Rows<DRStage>()) {
    // Each stage has one elite and one boss in the fight, the first of each list, and they are not
    // part of the waves.
    int experience = monsters.at(s->Elites()[0])->Exp() + monsters.at(s->Bosses()[0])->Exp();
    // The first number of a SpawnConfig pair is a position in the stage's Monsters list, counted
    // from 1: "2_5" is five of Monsters()[1].
    for (int w : s->WaveId())
      for (auto [pos, n] : Pairs(waves.at(w)->SpawnConfig()))
        experience += n * monsters.at(s->Monsters()[static_cast<size_t>(pos - 1)])->Exp();
    progresses.push_back({"stage " + std::to_string(s->Id()) + " with nothing upgraded", s->Id(),
                          false, LevelUpsOf(experience, levels)});
  }
  // Starting at level 1, a table of 20 rows allows 19 level-ups. The stage number of 0 has no
  // effect, as allUnlocked decides first.
  progresses.push_back({"everything unlocked", 0, true, static_cast<int>(levels.size()) - 1});
  // The second to last entry belongs to the last Stage row. Even when all its monsters are killed
  // it must stay below the last battle level, so level-ups don't run out during the battle.
  EXPECT_GT(progresses.back().levelUps, progresses[progresses.size() - 2].levelUps)
      << "the last stage reaches the last battle level: not enough battle levels for a full battle";

  using Pick = std::function<int(const std::vector<int>&)>;
  // Two fixed orders instead of random picks, so a failure can be repeated. They drain the pool
  // from opposite ends, but don't try every order a player could choose.
  const std::vector<std::pair<const char*, Pick>> picks = {
      {"lowest id", [](const std::vector<int>& p) { return p.front(); }},
      {"highest id", [](const std::vector<int>& p) { return p.back(); }},
  };
  for (const Progress& progress : progresses) {
    for (const auto& [pickName, pick] : picks) {
      // A fresh run for every state and pick order, since taken buffs and carriage sums must not
      // carry over.
      PoolRun run;
      run.buffs = ById<DRBuff>();
      for (auto* n : Rows<DRCaptainSkillTree>()) run.nodes[n->Id()] = progress.allUnlocked;
      for (auto* e : Rows<DREquip>()) {
        // The captain's gun has no unlock stage or level in the pool rules: its buffs depend on
        // the nodes.
        if (e->Id() == 100) continue;
        run.equips[e->Id()] = {
            progress.allUnlocked || e->UnlockCondition() <= progress.highestStage,
            progress.allUnlocked ? MaxEquipLevel() : 1};
      }
      // Taken before the first level-up, so buffs that list it in PreBuff can enter the very first
      // pool.
      run.Take(kStartingBuff);
      for (int i = 0; i < progress.levelUps; ++i) {
        auto pool = run.Pool();
        // Has to stop the test here, because the picks read front() or back(), which an empty list
        // doesn't have.
        ASSERT_FALSE(pool.empty())
            << progress.name << ", picking the " << pickName << ": the pool is empty at level-up "
            << i + 1 << " of " << progress.levelUps;
        run.Take(pick(pool));
      }
    }
  }
}

// Goes through the stages in id order and compares each with the one before. On the way it
// collects the backgrounds used and the monsters fought, which are checked against the whole
// tables at the end.
TEST_F(GameplayContent, StagesRunTheWholeRouteAndRise) {
  const auto stages = ById<DRStage>();
  const auto waves = ById<DRWaves>();
  const auto monsters = ById<DRMonster>();
  ASSERT_EQ(stages.size(), 20u);
  std::set<std::string> backgrounds;
  std::set<int> fought;
  const DRStage* prev = nullptr;
  double prevHealth = 0;
  for (const auto& [id, s] : stages) {
    const std::string row = "Stage row " + std::to_string(id);
    backgrounds.insert(s->BattleMap());
    EXPECT_EQ(s->StageIcon(), "stage_" + std::to_string(id)) << row;
    EXPECT_FALSE(s->Name().empty()) << row;
    EXPECT_EQ(s->Type(), 1) << row << ": only main-line stages are fought";
    ASSERT_FALSE(s->Elites().empty()) << row;
    ASSERT_FALSE(s->Bosses().empty()) << row;
    ASSERT_TRUE(monsters.count(s->Elites()[0]) && monsters.count(s->Bosses()[0])) << row;
    EXPECT_EQ(monsters.at(s->Elites()[0])->Type(), 2)
        << row << ": its half-way monster is no elite";
    EXPECT_EQ(monsters.at(s->Bosses()[0])->Type(), 3)
        << row << ": its route-end monster is no boss";
    fought.insert(s->Elites()[0]);
    fought.insert(s->Bosses()[0]);
    // Spawn timing: 0.4 s between monsters of a wave, 3 s from a wave's last monster to the next.
    double lastSpawn = 0, health = 0;
    bool first = true;
    for (int waveId : s->WaveId()) {
      ASSERT_TRUE(waves.count(waveId)) << row << ": WaveId " << waveId;
      const DRWaves* w = waves.at(waveId);
      int count = 0;
      for (auto [pos, n] : Pairs(w->SpawnConfig())) {
        // The position is checked before it is used, as Monsters() is indexed with pos - 1 a few
        // lines down.
        ASSERT_TRUE(pos >= 1 && pos <= static_cast<int>(s->Monsters().size()))
            << "Waves row " << waveId;
        EXPECT_GT(n, 0) << "Waves row " << waveId << ": a spawn entry of no monster";
        const int monster = s->Monsters()[static_cast<size_t>(pos - 1)];
        ASSERT_TRUE(monsters.count(monster)) << row;
        fought.insert(monster);
        // Both factors scale the health: 10 monsters of 50 HP at a stage difficulty of 1.2 and a
        // wave difficulty of 1.5 add 10 * 50 * 1.2 * 1.5 = 900. BalanceSheetMatchesTheTables
        // repeats this sum, so the two must stay alike.
        health += n * monsters.at(monster)->HP() * s->Difficulty() * w->WaveDifficulty();
        count += n;
      }
      EXPECT_GE(w->WaveDifficulty(), 1.0f) << "Waves row " << waveId;
      // A first wave of 5 ends at 0.4 * 4 = 1.6 s. A second wave of 11 starts 3 s later and takes
      // 0.4 * 10 = 4 s, so the last spawn is at 8.6 s. An empty wave adds no time.
      if (count > 0) lastSpawn += (first ? 0.0 : 3.0) + 0.4 * (count - 1);
      first = false;
    }
    // The elite and the boss belong to no wave, so only the stage's difficulty scales them.
    health +=
        (monsters.at(s->Elites()[0])->HP() + monsters.at(s->Bosses()[0])->HP()) * s->Difficulty();
    // If the last wave had come out before the end of the route, a quick player could clear
    // everything while the boss was still to come.
    EXPECT_GT(lastSpawn, kRouteTime + 5)
        << row << ": can be won before its boss comes (last spawn at " << lastSpawn << " s)";
    auto reward = Pieces(s->Reward(), '_');
    // The later lines index the pieces up to 3. The fourth number is the win reward, the one that
    // has to rise from stage to stage.
    ASSERT_EQ(reward.size(), 4u) << row << ": Reward '" << s->Reward() << "'";
    for (const auto& r : reward)
      EXPECT_GT(TextCells::ParseInt(r), 0) << row << ": Reward '" << s->Reward() << "'";
    if (prev) {
      EXPECT_GT(s->Difficulty(), prev->Difficulty()) << row << ": Difficulty does not rise";
      EXPECT_GT(TextCells::ParseInt(reward[3]), TextCells::ParseInt(Pieces(prev->Reward(), '_')[3]))
          << row << ": win reward does not rise";
      EXPECT_GT(health, prevHealth) << row << ": total health does not rise";
    }
    prev = s;
    prevHealth = health;
  }
  std::set<std::string> expectedBackgrounds;
  for (int i = 1; i <= 10; ++i) expectedBackgrounds.insert("BattleBg_" + std::to_string(i));
  // Equal sets mean that each of the ten backgrounds is used by some stage and that no stage names
  // another.
  EXPECT_EQ(backgrounds, expectedBackgrounds);
  // A monster that merely stands in a stage's Monsters list doesn't count: it must be spawned by a
  // wave or be the stage's elite or boss.
  for (const auto& [id, m] : monsters)
    EXPECT_TRUE(fought.count(id)) << "Monster row " << id << " is fought in no stage";
}

TEST_F(GameplayContent, EveryMonsterEntityHasAMonsterWithItsStats) {
  std::set<int> monsterEntities, used;
  for (auto* e : Rows<DREntity>())
    if (e->Id() >= 300000 && e->Id() < 400000) monsterEntities.insert(e->Id());
  // A fixed count, so adding or removing a monster entity means changing this number too.
  EXPECT_EQ(monsterEntities.size(), 53u);
  const auto buffs = ById<DRBuff>();
  std::set<int> tiers;
  for (auto* m : Rows<DRMonster>()) {
    const std::string row = "Monster row " + std::to_string(m->Id());
    used.insert(m->MonsterEntityId());
    tiers.insert(m->Type());
    EXPECT_TRUE(m->Type() >= 1 && m->Type() <= 3) << row << ": Type";
    EXPECT_EQ(m->Icon(), "monster_" + std::to_string(m->Id())) << row;
    EXPECT_FALSE(m->Name().empty()) << row;
    EXPECT_FALSE(m->Introduction().empty()) << row;
    EXPECT_GT(m->HP(), 0) << row;
    EXPECT_GT(m->Atk(), 0) << row;
    EXPECT_GT(m->MoveSpd(), 0) << row;
    EXPECT_GT(m->AtkSpd(), 0) << row;
    EXPECT_GT(m->Range(), 0) << row;
    EXPECT_GT(m->Exp(), 0) << row;
    // A projectile speed is what marks a monster as ranged. A melee row must name no projectile at
    // all, which is written as 0.
    const bool ranged = m->ProjectileSpeed() > 0;
    EXPECT_EQ(m->ProjectileEntityId(), ranged ? kMonsterProjectile : 0)
        << row << ": ranged monsters fire the monster projectile";
    for (int b : m->Buff()) EXPECT_TRUE(b == 0 || buffs.count(b)) << row << ": trait " << b;
  }
  // Fails both for an entity that no monster uses and for a monster that names an entity outside
  // the monster id range or the table. Several monsters may share one entity.
  EXPECT_EQ(used, monsterEntities) << "every monster entity is some monster's";
  EXPECT_EQ(tiers, (std::set<int>{1, 2, 3}));
}

// Three facts together make the table a tree: every node but 102 has exactly one parent, each lies
// deeper than its parent, and a walk from 102 reaches them all.
TEST_F(GameplayContent, CaptainTreeIsATreeFromNode102WithRisingCosts) {
  const auto nodes = ById<DRCaptainSkillTree>();
  const auto skills = ById<DRCaptainSkill>();
  EXPECT_GE(nodes.size(), 40u);
  ASSERT_TRUE(nodes.count(102));
  std::map<int, std::vector<int>> children;
  for (const auto& [id, n] : nodes) {
    const std::string row = "CaptainSkillTree row " + std::to_string(id);
    std::vector<int> parents;
    // PreSkills uses 0 for an unused place, so zeros are dropped before the parents are counted.
    for (int p : n->PreSkills())
      if (p != 0) parents.push_back(p);
    if (id == 102) {
      EXPECT_TRUE(parents.empty()) << row << ": the root needs nothing";
      continue;
    }
    ASSERT_EQ(parents.size(), 1u) << row << ": a tree node has one parent";
    ASSERT_TRUE(nodes.count(parents[0])) << row;
    const DRCaptainSkillTree* parent = nodes.at(parents[0]);
    // Strictly rising depth also rules out cycles, since a chain of parents can't return to a node
    // it started from.
    EXPECT_GT(n->RowIdx(), parent->RowIdx()) << row << ": not deeper than its parent";
    EXPECT_GT(n->UnlockCost(), parent->UnlockCost()) << row << ": costs no more than its parent";
    children[parents[0]].push_back(id);
  }
  std::set<int> reached;
  std::vector<int> open = {102};
  // Walks down from the root with a list of nodes still to visit. insert returns false for a node
  // already reached, so none is expanded twice and the loop ends whatever the table holds. A leaf
  // just gets an empty child list from operator[].
  while (!open.empty()) {
    int id = open.back();
    open.pop_back();
    if (!reached.insert(id).second) continue;
    for (int c : children[id]) open.push_back(c);
  }
  EXPECT_EQ(reached.size(), nodes.size()) << "some nodes hang off no path from node 102";
  std::set<int> usedSkills;
  // Gathers the skills that nodes grant. Several nodes may grant the same skill, but each skill
  // must be granted by at least one.
  for (const auto& [id, n] : nodes) usedSkills.insert(n->Type());
  for (const auto& [id, s] : skills) {
    const std::string row = "CaptainSkill row " + std::to_string(id);
    EXPECT_TRUE(kEffectTypes.count(s->EffectType()))
        << row << ": EffectType '" << s->EffectType() << "'";
    EXPECT_TRUE(s->Type() == 1 || s->Type() == 2) << row;
    // Stat bonuses must raise something the captain's gun uses and by more than nothing. Function
    // skills open buffs instead, so their effect and value are not held to this.
    if (s->Type() == 1) {
      EXPECT_TRUE(kCaptainStatEffects.count(s->EffectType()))
          << row << ": a stat bonus the captain's gun does not take";
      EXPECT_GT(s->Value(), 0.0f) << row;
    }
    EXPECT_EQ(s->Icon(), "skill_" + std::to_string(id)) << row;
    EXPECT_EQ(s->LockIcon(), "skill_lock_" + std::to_string(id)) << row;
    EXPECT_TRUE(usedSkills.count(id)) << row << ": granted by no node";
  }
}

TEST_F(GameplayContent, NamesAndDescriptionsArePlainText) {
  // Shown as they stand: no format holes and no separators of the inner formats.
  auto plain = [](const std::string& text, const std::string& where) {
    EXPECT_FALSE(text.empty()) << where << " is empty";
    // The bar and the tab are refused along with braces. The UnlockBuffDesc cells are left out of
    // this test, because they use the bar to carry a buff id.
    EXPECT_EQ(text.find_first_of("{}|\t"), std::string::npos) << where << ": '" << text << "'";
  };
  for (auto* r : Rows<DRBuff>()) {
    plain(r->Name(), "Buff row " + std::to_string(r->Id()) + " Name");
    plain(r->Desc(), "Buff row " + std::to_string(r->Id()) + " Desc");
  }
  for (auto* r : Rows<DRMonster>()) {
    plain(r->Name(), "Monster row " + std::to_string(r->Id()) + " Name");
    plain(r->Introduction(), "Monster row " + std::to_string(r->Id()) + " Introduction");
  }
  for (auto* r : Rows<DREquip>()) {
    plain(r->Name(), "Equip row " + std::to_string(r->Id()) + " Name");
    plain(r->Desc(), "Equip row " + std::to_string(r->Id()) + " Desc");
  }
  for (auto* r : Rows<DRStage>())
    plain(r->Name(), "Stage row " + std::to_string(r->Id()) + " Name");
  for (auto* r : Rows<DRCaptainSkill>()) {
    plain(r->Name(), "CaptainSkill row " + std::to_string(r->Id()) + " Name");
    plain(r->Desc(), "CaptainSkill row " + std::to_string(r->Id()) + " Desc");
  }
}

// LevelUpsOf stops at the first missing id, so a gap would quietly cap the battle level. Finding
// every id from 1 to the number of rows shows there is none.
TEST_F(GameplayContent, BattleLevelsRunFromOneWithRisingExperience) {
  auto levels = Rows<DRHeroLevel>();
  ASSERT_GE(levels.size(), 20u);
  auto byId = ById<DRHeroLevel>();
  for (int id = 1; id <= static_cast<int>(levels.size()); ++id) {
    ASSERT_TRUE(byId.count(id)) << "HeroLevel row " << id << " is missing";
    EXPECT_GT(byId[id]->Exp(), 0) << "HeroLevel row " << id;
    if (id > 1) {
      EXPECT_GT(byId[id]->Exp(), byId[id - 1]->Exp()) << "HeroLevel row " << id;
    }
  }
}

TEST_F(GameplayContent, GuideRewardAndUnitRows) {
  std::map<int, int> firstPrev;
  // emplace keeps the PrevGroup of the first row seen for each group and ignores those of later
  // rows.
  for (auto* g : Rows<DRGuide>()) firstPrev.emplace(g->Group(), g->PrevGroup());
  // 0 means the group follows none. Any other value only has to name an existing group; the order
  // of the groups is not checked.
  for (auto [group, prev] : firstPrev)
    EXPECT_TRUE(prev == 0 || firstPrev.count(prev))
        << "Guide group " << group << " follows missing group " << prev;
  const std::set<int> rewardTypes = {1, 3, 4, 5, 6, 7};
  std::map<std::pair<int, int>, int> lookups;
  for (auto* r : Rows<DRRewardItem>()) {
    EXPECT_TRUE(rewardTypes.count(r->Type()))
        << "RewardItem row " << r->Id() << ": Type " << r->Type();
    // Types 1, 4 and 5 are told apart by SubId, the others by Type alone. So 4 with SubId 1 and 4
    // with SubId 2 may stand side by side, while a second row of type 3 clashes whatever its
    // SubId.
    const bool bySub = r->Type() == 1 || r->Type() == 4 || r->Type() == 5;
    const std::pair<int, int> key(r->Type(), bySub ? r->SubId() : 0);
    EXPECT_EQ(++lookups[key], 1) << "RewardItem row " << r->Id() << " shares its lookup";
  }
  // NameKey is the one cell read through the localization package: it must name one of its words.
  std::set<int> words;
  std::ifstream in(fs::path(std::getenv("OMBREL_ASSETS")) / "GameMain" / "Localization" /
                   "words.json");
  ASSERT_TRUE(in) << "the build has no localization package";
  // With exceptions off, malformed text gives a discarded value that is no object, so the next
  // line reports it as an ordinary failure.
  nlohmann::json package = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(package.is_object() && package.contains("words") && package["words"].is_array());
  for (const auto& word : package["words"])
    if (word.is_object() && word.contains("id") && word["id"].is_number_integer())
      words.insert(word["id"].get<int>());
  for (auto* u : Rows<DRUnit>()) {
    int key = 0;
    // Turns a cell that doesn't parse into a failure that names the row. The key is set inside the
    // macro and declared outside it, so the lookup below can use it.
    ASSERT_NO_THROW(key = TextCells::ParseInt(u->NameKey()))
        << "Unit row " << u->Id() << ": NameKey is no word id";
    EXPECT_TRUE(words.count(key)) << "Unit row " << u->Id() << ": NameKey " << key
                                  << " is no word of the localization package";
  }
}

// The sprite names of each packed atlas of this build.
std::set<std::string> AtlasSprites(const std::string& atlas) {
  // A missing file, malformed text and an atlas without a "sprites" object all give an empty set,
  // which the caller treats as one failure.
  const char* assets = std::getenv("OMBREL_ASSETS");
  std::ifstream in(fs::path(assets) / "GameMain" / "Res" / "Atlas" / (atlas + ".atlas"));
  std::set<std::string> names;
  if (!in) return names;
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_object() && doc.contains("sprites") && doc["sprites"].is_object())
    for (auto& [name, sprite] : doc["sprites"].items()) names.insert(name);
  return names;
}

TEST_F(GameplayContent, EveryIconATableNamesIsInItsAtlas) {
  // Gathers every wanted sprite first, grouped by atlas, so each atlas file is read and parsed
  // just once.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>>
      wanted;  // atlas -> (row, sprite)
  auto want = [&](const std::string& atlas, const std::string& row, const std::string& sprite) {
    wanted[atlas].emplace_back(row, sprite);
  };
  for (auto* b : Rows<DRBuff>())
    want("BattleSelectBuffIcon", "Buff " + std::to_string(b->Id()), b->Icon());
  for (auto* m : Rows<DRMonster>())
    want("MonstersIcon", "Monster " + std::to_string(m->Id()), m->Icon());
  for (auto* e : Rows<DREquip>()) {
    want("ArmyCardIcon", "Equip " + std::to_string(e->Id()), e->Icon());
    want("ArmyLockIcon", "Equip " + std::to_string(e->Id()), e->LockImg());
  }
  for (auto* c : Rows<DRCaptainSkill>()) {
    want("CaptainSkillsIcon", "CaptainSkill " + std::to_string(c->Id()), c->Icon());
    want("CaptainSkillsIcon", "CaptainSkill " + std::to_string(c->Id()), c->LockIcon());
  }
  for (auto* s : Rows<DRStage>())
    want("UIBattlePrepareForm", "Stage " + std::to_string(s->Id()), s->StageIcon());
  // These card backgrounds come from no table and are listed by hand.
  for (const char* card : {"normal_bg", "elite_bg", "boss_bg"})
    want("UIMonsterInfoForm", "monster cards", card);
  for (auto& [atlas, list] : wanted) {
    const std::set<std::string> sprites = AtlasSprites(atlas);
    // Stops at the first missing atlas, as checking its sprites one by one would only repeat the
    // same failure.
    ASSERT_FALSE(sprites.empty()) << "atlas " << atlas << " is missing or empty";
    for (auto& [row, sprite] : list)
      EXPECT_TRUE(sprites.count(sprite)) << row << ": no sprite '" << sprite << "' in " << atlas;
  }
}

// Works out each stage's figures from the tables again and compares them with the columns of the
// sheet, so a change to stages, waves, monsters or battle levels needs the sheet brought up to
// date.
TEST_F(GameplayContent, BalanceSheetMatchesTheTables) {
  std::ifstream in(fs::path(OMBREL_SOURCE_DIR) / "content" / "balance.md");
  ASSERT_TRUE(in) << "content/balance.md is missing";
  const auto stages = ById<DRStage>();
  const auto waves = ById<DRWaves>();
  const auto monsters = ById<DRMonster>();
  std::string line;
  int seen = 0;
  while (std::getline(in, line)) {
    if (line.rfind("| ", 0) != 0) continue;
    // The line begins with a bar, so cells[0] is what stands before it and the first column is
    // cells[1].
    auto cells = Pieces(line, '|');
    // Skips the narrower tables of the sheet. In the wide one, the heading and the ruling line
    // have no number in their first column and are skipped by the catch below.
    if (cells.size() < 12) continue;
    int id = 0;
    try {
      id = TextCells::ParseInt(cells[1]);
    } catch (...) {
      continue;
    }
    ASSERT_TRUE(stages.count(id)) << "balance.md names stage " << id;
    const DRStage* s = stages.at(id);
    int count = 0;
    double health = 0;
    int experience = monsters.at(s->Elites()[0])->Exp() + monsters.at(s->Bosses()[0])->Exp();
    for (int w : s->WaveId())
      for (auto [pos, n] : Pairs(waves.at(w)->SpawnConfig())) {
        const DRMonster* m = monsters.at(s->Monsters()[static_cast<size_t>(pos - 1)]);
        count += n;
        health += n * m->HP() * s->Difficulty() * waves.at(w)->WaveDifficulty();
        experience += n * m->Exp();
      }
    health +=
        (monsters.at(s->Elites()[0])->HP() + monsters.at(s->Bosses()[0])->HP()) * s->Difficulty();
    auto reward = Pieces(s->Reward(), '_');
    EXPECT_EQ(TextCells::ParseInt(cells[2]), static_cast<int>(s->WaveId().size()))
        << "balance.md stage " << id << ": waves";
    EXPECT_EQ(TextCells::ParseInt(cells[3]), count) << "balance.md stage " << id << ": monsters";
    // The margin grows with the value, to allow for rounding in the sheet and in float: a health
    // of 500000 may differ by 2 + 5 = 7.
    EXPECT_NEAR(TextCells::ParseFloat(cells[5]), health, 2.0 + health * 1e-5)
        << "balance.md stage " << id << ": total health";
    // Needed only for the cell compared as text, where the spaces beside the bars would count. The
    // cell must hold at least one character other than a space.
    auto trim = [](std::string t) {
      return t.substr(t.find_first_not_of(' '),
                      t.find_last_not_of(' ') - t.find_first_not_of(' ') + 1);
    };
    EXPECT_EQ(trim(cells[6]), reward[0] + "/" + reward[1] + "/" + reward[2])
        << "balance.md stage " << id << ": coins";
    EXPECT_EQ(TextCells::ParseInt(cells[7]), TextCells::ParseInt(reward[3]))
        << "balance.md stage " << id << ": win";
    ASSERT_GE(cells.size(), 14u) << "balance.md stage " << id;
    EXPECT_EQ(TextCells::ParseInt(cells[11]), experience)
        << "balance.md stage " << id << ": experience";
    // LevelUpsOf counts the steps, and a battle starts at level 1, so 6 level-ups mean battle
    // level 7.
    EXPECT_EQ(TextCells::ParseInt(cells[12]), 1 + LevelUpsOf(experience, Rows<DRHeroLevel>()))
        << "balance.md stage " << id << ": battle level";
    ++seen;
  }
  EXPECT_EQ(seen, static_cast<int>(stages.size())) << "balance.md lists every stage once";
}

TEST_F(GameplayContent, BalanceSheetFamiliesMatchTheTables) {
  std::ifstream in(fs::path(OMBREL_SOURCE_DIR) / "content" / "balance.md");
  ASSERT_TRUE(in) << "content/balance.md is missing";
  const auto equips = ById<DREquip>();
  const int top = MaxEquipLevel();
  // Keyed by family and level. The lookups below use at, so a missing level throws and fails the
  // test instead of counting as zero.
  std::map<std::pair<int, int>, const DREquipLevel*> levels;
  for (auto* r : Rows<DREquipLevel>()) levels[{r->EquipId(), r->Level()}] = r;
  // One carriage against one target: Atk x EquipValues[0] / CD; a lasting shot hits every
  // DamageInterval for Duration (both in ms in the table).
  auto dps = [&](const DREquip* e, float atk, float cd) {
    const double base = atk * Floats(e->EquipValues()).at(0);
    const double duration = e->Duration() / 1000.0, interval = e->DamageInterval() / 1000.0;
    // With Atk 20 and a first value of 1.5 the base is 30. At a CD of 2 s a plain shot gives 30 /
    // 2 = 15. One that lasts 3000 ms and hits every 500 ms lands 6 hits in a cycle of 2 + 3 s, so
    // 30 * 6 / 5 = 36. The interval is tested first, so a zero never divides.
    return duration > 0 && interval > 0 ? base * (duration / interval) / (cd + duration)
                                        : base / cd;
  };
  // "192.0 (all 43 nodes)" reads as 192.
  auto number = [](const std::string& cell) {
    // When there is no bracket, find returns npos and substr keeps the whole cell.
    return TextCells::ParseFloat(cell.substr(0, cell.find('(')));
  };
  std::string line;
  bool inFamilies = false;
  std::set<int> seen;
  while (std::getline(in, line)) {
    // Every second-level heading sets the flag again, so the section ends at the next one, while
    // deeper headings leave it alone.
    if (line.rfind("## ", 0) == 0) inFamilies = line == "## Weapon families";
    // All family ids begin with 1, so this prefix keeps the data rows and drops the heading and
    // the ruling line.
    if (!inFamilies || line.rfind("| 1", 0) != 0) continue;
    auto cells = Pieces(line, '|');
    ASSERT_GE(cells.size(), 7u) << "balance.md: " << line;
    const int id = TextCells::ParseInt(cells[1]);
    ASSERT_TRUE(equips.count(id)) << "balance.md names family " << id;
    const DREquip* e = equips.at(id);
    const std::string where = "balance.md family " + std::to_string(id);
    EXPECT_EQ(TextCells::ParseInt(cells[3]), e->UnlockCondition()) << where << ": unlock stage";
    if (id == 100) {
      // The captain's gun: its power, 10 + 2 per unlocked node, at the table's CD.
      const float nodes = static_cast<float>(Rows<DRCaptainSkillTree>().size());
      // Cells rounded to one decimal are off by up to 0.05, and the little on top allows for float
      // error. With 43 nodes the next line uses a power of 10 + 2 * 43 = 96.
      EXPECT_NEAR(number(cells[4]), dps(e, 10, e->CD()), 0.051) << where << ": DPS at level 1";
      EXPECT_NEAR(number(cells[5]), dps(e, 10 + 2 * nodes, e->CD()), 0.051)
          << where << ": DPS with every node";
    } else {
      const DREquipLevel* first = levels.at({id, 1});
      const DREquipLevel* last = levels.at({id, top});
      EXPECT_NEAR(number(cells[4]), dps(e, static_cast<float>(first->Atk()), first->CD()), 0.051)
          << where << ": DPS at level 1";
      EXPECT_NEAR(number(cells[5]), dps(e, static_cast<float>(last->Atk()), last->CD()), 0.051)
          << where << ": DPS at the top level";
      int cost = 0;
      // Starts at level 2, so a cost in the level 1 row is not part of the sum.
      for (int level = 2; level <= top; ++level) cost += levels.at({id, level})->UnlockCost();
      EXPECT_EQ(TextCells::ParseInt(cells[6]), cost) << where << ": cost to the top level";
    }
    EXPECT_TRUE(seen.insert(id).second) << where << " is listed twice";
  }
  // Unknown ids and repeats have already failed above, so an equal count means every family is
  // there.
  EXPECT_EQ(seen.size(), equips.size()) << "balance.md lists every weapon family";
}

}  // namespace
}  // namespace Ombrel
