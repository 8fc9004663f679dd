// Progress that this run can not use is never lost: values read from the save that had to change
// are logged with their key, and what the game or the installed tables do not know stays in the
// save and comes back with a complete install.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "data/player/user_data_json.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/log/log.h"
#include "player_fixture.h"

namespace Ombrel::Data {
namespace {

using Json = nlohmann::ordered_json;

class KeptProgressTest : public PlayerFixture {
 protected:
  // Stops the stores as the end of a run does, keeping the user data folder and the tables.
  void StopStores() {
    auto& data = Manager();
    for (fw::data::Data* d : data.GetAllData()) data.RemoveData(d);
    fw::ModuleRegistry::Get<fw::DataTableManager>().Shutdown();
    fw::ModuleRegistry::Get<fw::EventPool>().Shutdown();
  }
};

TEST_F(KeptProgressTest, ValuesChangedOnLoadAreLoggedWithTheirKey) {
  struct Case {
    const char* name;
    const char* record;
    const char* key;  // named in a warning
    std::function<void(const UserData&)> expect;
  };
  const std::vector<Case> cases = {
      {"gold of 2^64-1", R"({"rewardItemDataDic": {"Coin": 18446744073709551615, "Diamond": 0}})",
       "'rewardItemDataDic.Coin'",
       [](const UserData& u) {
         EXPECT_EQ(u.rewardItemDataDic.At(EnumRewardItem::Coin),
                   std::numeric_limits<int64_t>::max());
       }},
      {"battle count of 9,999,999,999", R"({"BattleCountNum": 9999999999})", "'BattleCountNum'",
       [](const UserData& u) { EXPECT_EQ(u.BattleCountNum, std::numeric_limits<int>::max()); }},
      {"a negative balance", R"({"rewardItemDataDic": {"Coin": 10, "Diamond": -20}})",
       "'rewardItemDataDic.Diamond'",
       [](const UserData& u) { EXPECT_EQ(u.rewardItemDataDic.At(EnumRewardItem::Diamond), -20); }},
      {"a stage beyond the table", R"({"currentHighestStage": 999})", "'currentHighestStage'",
       [](const UserData& u) { EXPECT_EQ(u.currentHighestStage, 5); }},
      {"a level beyond its rows", R"({"currentEquipInfoDic": {"102": {"level": 99}}})",
       "'currentEquipInfoDic.102.level'",
       [](const UserData& u) { EXPECT_EQ(u.currentEquipInfoDic.At(102).level, 5); }},
      {"a level of 12345678901", R"({"currentEquipInfoDic": {"102": {"level": 12345678901}}})",
       "'currentEquipInfoDic.102.level'",
       [](const UserData& u) { EXPECT_EQ(u.currentEquipInfoDic.At(102).level, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteSave(std::string(R"({"userData": )") + c.record + "}");
    fw::LogCapture log;
    DataPlayer& player = Start();
    c.expect(player.userData);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, c.key)) << c.key;
    EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
  }
}

TEST_F(KeptProgressTest, UnknownFieldsAndNamesAreKeptAcrossSaves) {
  WriteSave(R"({"userData": {"currentHighestStage": 2, "seasonPass": {"tier": [1, 2]},
                             "rewardItemDataDic": {"Coin": 7, "Gem": 5}, "GuideInfo": {"Battle": true, "Dance": true},
                             "lastLogin": "2026-12-01"}})");
  DataPlayer& player = Start();
  player.userData.currentHighestStage = 3;
  ASSERT_TRUE(player.SaveData());
  Json u = SavedUserData();
  EXPECT_EQ(u["currentHighestStage"], 3);
  EXPECT_EQ(u["seasonPass"], Json::parse(R"({"tier": [1, 2]})"));
  EXPECT_EQ(u["lastLogin"], "2026-12-01");
  EXPECT_EQ(u["rewardItemDataDic"], Json::parse(R"({"Coin": 7, "Diamond": 0, "Gem": 5})"));
  EXPECT_EQ(u["GuideInfo"]["Dance"], true);
  // And the game reads the same record back from what it wrote.
  UserData again;
  KeptEntries kept;
  ASSERT_TRUE(UserDataFromJson(u, &again, nullptr, nullptr, &kept));
  EXPECT_EQ(again, player.userData);
  EXPECT_EQ(UserDataToJson(again, &kept), u);
}

// A damaged or shorter install: the start-up goes on with what the tables hold, the save keeps
// the rest, and the next start with a complete install has the whole record back.
TEST_F(KeptProgressTest, AShorterTableLosesNoProgress) {
  UserData saved;
  saved.currentHighestStage = 4;
  saved.rewardItemDataDic = {{EnumRewardItem::Coin, 900}, {EnumRewardItem::Diamond, 3}};
  saved.captainSkillDic = {{102, true}, {103, true},  {104, false},
                           {105, true}, {106, false}, {107, true}};
  saved.currentEquipInfoDic = {
      {101, {true, 4, false}}, {102, {true, 5, false}}, {103, {true, 3, true}}};
  struct Case {
    const char* name;
    std::function<void()> cut;
    std::function<void(const UserData&)> played;  // the record this run plays with
  };
  const std::vector<Case> cases = {
      {"Equip cut to its first rows",
       [this] {
         Table("Equip", {EquipRow(100, 1, 0.5f, 50, 1000), EquipRow(101, 1, 1, 0, 0)});
       },
       [](const UserData& u) { EXPECT_EQ(u.currentEquipInfoDic.Keys(), (std::vector<int>{101})); }},
      {"EquipLevel cut to its first row",
       [this] {
         ServeLevels({{101, 1}});
       },
       [](const UserData& u) {
         EXPECT_EQ(u.currentEquipInfoDic.At(101).level, 1);
         EXPECT_EQ(u.currentEquipInfoDic.At(102).level, 1);
       }},
      {"Stage cut to its first row",
       [this] { Table("Stage", {"1\t1\t1\tS\tc\t1_2_3_4\tm\ti\t1\t1\t1\t1"}); },
       [](const UserData& u) { EXPECT_EQ(u.currentHighestStage, 1); }},
      {"CaptainSkillTree cut to its first row",
       [this] { Table("CaptainSkillTree", {"102\t1\t1\t1\t0\t100"}); },
       [](const UserData& u) {
         EXPECT_EQ(u.captainSkillDic, (OrderedMap<int, bool>{{102, true}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteSave(Json{{"userData", UserDataToJson(saved)}}.dump());
    c.cut();
    {
      DataPlayer& player = Start();
      c.played(player.userData);
      ASSERT_TRUE(player.SaveData());  // a later save point of the same run
    }
    StopStores();
    ServeTables();
    DataPlayer& player = Start();
    EXPECT_EQ(player.userData, saved);
  }
}

}  // namespace
}  // namespace Ombrel::Data
