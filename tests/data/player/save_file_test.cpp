// The save file: the first-run record, order kept through a save and a load, damaged saves moved
// aside, failed writes leaving the old file, and the record completed from the tables.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "data/player/player_store.h"
#include "data/player/user_data_json.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"
#include "player_fixture.h"

namespace Ombrel::Data {
namespace {

using Json = nlohmann::ordered_json;

// Adds nothing to PlayerFixture except a suite name for the tests below. A test puts raw bytes in
// place with WriteSave, then calls Start, and judges the outcome by the live record and by the
// file read back through ReadSave or SavedUserData. The bytes have to be in place before Start,
// because the load and the write-back both happen during start-up.
class SaveFileTest : public PlayerFixture {};

// Gives the keys in the order they stand in the text. That works because Json is ordered_json
// here; plain nlohmann::json sorts its keys, and the order checks built on this helper would then
// prove nothing.
std::vector<std::string> KeysOf(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST_F(SaveFileTest, TheStoreIsCreatedByItsFullName) {
  RegisterPlayerStore();
  auto store = fw::ClassRegistry::Create<fw::data::Data>("Ombrel.Data.DataPlayer");
  // A null store also ends here, since dynamic_cast of a null pointer gives null, so the Name call
  // below has an object to work on.
  ASSERT_NE(dynamic_cast<DataPlayer*>(store.get()), nullptr);
  EXPECT_EQ(store->Name(), "Ombrel.Data.DataPlayer");
}

TEST_F(SaveFileTest, FirstRunWritesTheFirstRunRecord) {
  DataPlayer& player = Start();
  // Neither of these two values is among the nine keys checked below: they live on the store and
  // are not part of the saved record.
  EXPECT_EQ(player.stageDisplayNum, -1);
  EXPECT_EQ(player.LastLevelType, LevelType::MainLine);

  Json u = SavedUserData();
  // Indexing a string or an array by key throws in nlohmann, so a bad save stops here and shows
  // its raw text.
  ASSERT_TRUE(u.is_object()) << ReadSave();
  // Compares names and order at once. The spellings are the file format itself, so renaming a key
  // fails here even when the values still match.
  EXPECT_EQ(KeysOf(u),
            (std::vector<std::string>{"userID", "currentHighestStage", "rewardItemDataDic",
                                      "captainSkillDic", "currentEquipInfoDic", "isOpenAmbinence",
                                      "isOpenSoundEffect", "BattleCountNum", "GuideInfo"}));
  // Checks the length alone, because the test has no fixed value to compare the id with.
  EXPECT_EQ(u["userID"].get<std::string>().size(), 36u);
  EXPECT_EQ(u["currentHighestStage"], 1);
  EXPECT_EQ(u["rewardItemDataDic"], Json::parse(R"({"Coin": 0, "Diamond": 0})"));
  EXPECT_EQ(
      u["captainSkillDic"],
      Json::parse(
          R"({"102": false, "103": false, "104": false, "105": false, "106": false, "107": false})"));
  // Family 103 starts locked because it unlocks at stage 3 and a new record stands at stage 1.
  // ordered_json compares objects entry by entry in sequence, so the order 101, 102, 103 is
  // checked too.
  EXPECT_EQ(u["currentEquipInfoDic"],
            Json::parse(R"({"101": {"isUnlock": true, "level": 1, "isNew": true},
                                                      "102": {"isUnlock": true, "level": 1, "isNew": true},
                                                      "103": {"isUnlock": false, "level": 1, "isNew": true}})"));
  EXPECT_EQ(u["isOpenAmbinence"], true);
  EXPECT_EQ(u["isOpenSoundEffect"], true);
  EXPECT_EQ(u["BattleCountNum"], 0);
  EXPECT_EQ(
      u["GuideInfo"],
      Json::parse(
          R"({"Battle": false, "FocusFire": false, "CaptainSkillLevelUp": false, "EquipLevelUp": false})"));
}

TEST_F(SaveFileTest, RoundTripKeepsEntriesInTheirOrder) {
  UserData saved;
  saved.currentHighestStage = 4;
  // The coin amount does not fit in 32 bits, so an amount narrowed anywhere on the way out or back
  // would fail the comparison. Diamond stands before Coin, the reverse of the first-run order.
  saved.rewardItemDataDic = {{EnumRewardItem::Diamond, 7}, {EnumRewardItem::Coin, 1234567890123LL}};
  saved.captainSkillDic = {{105, true}, {102, true},  {107, false},
                           {103, true}, {106, false}, {104, true}};
  // Family 102 is locked here although the stage is 4 and a new game has it unlocked at stage 1.
  // The record must come back equal, so start-up may not recompute the lock of an entry the save
  // already holds. Level 5 is the top and must pass unclamped.
  saved.currentEquipInfoDic = {
      {103, {true, 5, false}}, {101, {true, 2, true}}, {102, {false, 1, false}}};
  saved.isOpenAmbinence = false;
  saved.BattleCountNum = 9;
  saved.GuideInfo = {{GuideStep::EquipLevelUp, true},
                     {GuideStep::Battle, true},
                     {GuideStep::FocusFire, false},
                     {GuideStep::CaptainSkillLevelUp, false}};
  WriteSave(Json{{"userData", UserDataToJson(saved)}}.dump());

  DataPlayer& player = Start();
  EXPECT_EQ(player.userData, saved);
  // Written back unchanged, in the same order.
  UserData again;
  ASSERT_TRUE(UserDataFromJson(SavedUserData(), &again, nullptr, nullptr));
  EXPECT_EQ(again, saved);
  // Reads the order from the file's own JSON, so the check does not depend on how the record's
  // maps compare with each other.
  EXPECT_EQ(KeysOf(SavedUserData()["captainSkillDic"]),
            (std::vector<std::string>{"105", "102", "107", "103", "106", "104"}));
}

// One row of the table below. The loop writes the bytes, starts the player, hands the loaded
// record to expect, and lets movedAside choose between two sets of checks on the copy and the log.
struct DamagedCase {
  const char* name;
  std::string bytes;
  bool movedAside;  // kept as player.es3.damaged-1 and a new game starts
  std::function<void(const UserData&)> expect;  // the record after start-up
};

TEST_F(SaveFileTest, DamagedAndOddSavesTable) {
  // The outer closing brace is the last character, so any shorter piece of this text, such as the
  // half used below, is invalid JSON.
  const std::string valid = Json{{"userData", UserDataToJson(UserData())}}.dump();
  // Stage 1, three equipment families and six skills are enough to recognise a new game.
  auto fresh = [](const UserData& u) {
    EXPECT_EQ(u.currentHighestStage, 1);
    EXPECT_EQ(u.currentEquipInfoDic.size(), 3u);
    EXPECT_EQ(u.captainSkillDic.size(), 6u);
  };
  // The rows draw a line between a wrong type and a wrong value. One field of the wrong type, such
  // as a level of 2.5 or a flag given as 1, condemns the whole save. A value of the right type but
  // out of range is corrected in place: stage 999 becomes 5 and stage 0 becomes 1, with no copy
  // made.
  const std::vector<DamagedCase> cases = {
      {"truncated", valid.substr(0, valid.size() / 2), true, fresh},
      {"empty file", "", true, fresh},
      {"not JSON", "this is no save", true, fresh},
      {"not an object", "[1, 2, 3]", true, fresh},
      {"record not an object", R"({"userData": 5})", true, fresh},
      {"stage is text", R"({"userData": {"currentHighestStage": "three"}})", true, fresh},
      {"level is a fraction", R"({"userData": {"currentEquipInfoDic": {"101": {"level": 2.5}}}})",
       true, fresh},
      {"equipment key not a number",
       R"({"userData": {"currentEquipInfoDic": {"gun": {"level": 2}}}})", true, fresh},
      {"flag is a number", R"({"userData": {"captainSkillDic": {"102": 1}}})", true, fresh},
      {"missing fields take first-run values",
       R"({"userData": {"currentHighestStage": 3, "rewardItemDataDic": {"Coin": 40}}})", false,
       [](const UserData& u) {
         EXPECT_EQ(u.currentHighestStage, 3);
         // The currencies are completed one by one: Coin keeps its 40 and the absent Diamond is
         // appended with 0.
         EXPECT_EQ(u.rewardItemDataDic,
                   (OrderedMap<EnumRewardItem, int64_t>{{EnumRewardItem::Coin, 40},
                                                        {EnumRewardItem::Diamond, 0}}));
         EXPECT_TRUE(u.currentEquipInfoDic.At(103).isUnlock);  // stage 3 reached
         EXPECT_TRUE(u.isOpenSoundEffect);
         EXPECT_EQ(u.GuideInfo.size(), 4u);
       }},
      {"nested 100,000 deep",
       "{\"userData\": " + std::string(100000, '[') + std::string(100000, ']') + "}", true, fresh},
      {"stage 999 is played at the table's top", R"({"userData": {"currentHighestStage": 999}})",
       false, [](const UserData& u) { EXPECT_EQ(u.currentHighestStage, 5); }},
      {"stage 0 is clamped", R"({"userData": {"currentHighestStage": 0}})", false,
       [](const UserData& u) { EXPECT_EQ(u.currentHighestStage, 1); }},
      {"levels are clamped",
       R"({"userData": {"currentEquipInfoDic": {"101": {"level": 0}, "102": {"level": 99}, "103": {"level": 12345678901}}}})",
       false,
       [](const UserData& u) {
         // Level 0 rises to 1 and 99 falls to 5. The level of family 103 has to be clamped before
         // it is narrowed: cut to 32 bits first, 12345678901 would turn into -539222987 and end at
         // 1, not 5.
         EXPECT_EQ(u.currentEquipInfoDic.At(101).level, 1);
         EXPECT_EQ(u.currentEquipInfoDic.At(102).level, 5);
         EXPECT_EQ(u.currentEquipInfoDic.At(103).level, 5);
       }},
      {"unknown ids are not played",
       R"({"userData": {"rewardItemDataDic": {"Gem": 5, "Coin": 3, "Diamond": 1},
                        "captainSkillDic": {"999": true, "102": true},
                        "currentEquipInfoDic": {"100": {"level": 2}, "999": {"level": 2}, "102": {"level": 3}},
                        "GuideInfo": {"Dance": true, "Battle": true}}})",
       false,
       [](const UserData& u) {
         EXPECT_EQ(u.rewardItemDataDic,
                   (OrderedMap<EnumRewardItem, int64_t>{{EnumRewardItem::Coin, 3},
                                                        {EnumRewardItem::Diamond, 1}}));
         // Id 999 is dropped and the five absent skills are not added, unlike the equipment below,
         // which is completed.
         EXPECT_EQ(u.captainSkillDic, (OrderedMap<int, bool>{{102, true}}));
         // The saved family keeps its place at the front, and the absent 101 and 103 follow in
         // table order.
         EXPECT_EQ(u.currentEquipInfoDic.Keys(), (std::vector<int>{102, 101, 103}));
         EXPECT_EQ(u.currentEquipInfoDic.At(102).level, 3);
         EXPECT_EQ(u.GuideInfo, (OrderedMap<GuideStep, bool>{{GuideStep::Battle, true}}));
       }},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row expects its copy under the number 1. A copy left over from the row before would
    // push the next one to number 2.
    Reset();
    WriteSave(c.bytes);
    // Has to exist before Start, because the errors it counts are logged during the load.
    fw::LogCapture log;
    DataPlayer& player = Start();
    c.expect(player.userData);
    const std::string damaged = SavePath() + ".damaged-1";
    if (c.movedAside) {
      // The fallback text keeps an absent copy apart from the "empty file" row, whose correct copy
      // is an empty string.
      EXPECT_EQ(fw::FileIO::ReadAll(damaged).value_or("<missing>"), c.bytes);
      EXPECT_GE(log.CountAt(fw::LogLevel::Error), 1u);
      EXPECT_EQ(player.GetSaveFile().LastDamagedCopy(), damaged);
    } else {
      EXPECT_FALSE(fw::FileIO::Exists(damaged));
      EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
    }
    // Either way a readable save is back in place, with what this run does not use kept.
    UserData reread;
    KeptEntries kept;
    EXPECT_TRUE(UserDataFromJson(SavedUserData(), &reread, nullptr, nullptr, &kept)) << ReadSave();
    // The expected file is the record plus the kept entries. Without the second argument, ids
    // dropped from play, such as Gem or family 999, would be absent from the expected side and the
    // comparison would fail.
    EXPECT_EQ(SavedUserData(), UserDataToJson(player.userData, &player.Kept()));
    EXPECT_FALSE(fw::FileIO::Exists(SavePath() + ".damaged-2"));
  }
}

// A folder or a FIFO in place of the save: never opened (a FIFO would block the start-up), moved
// aside once, and a new game saved in its place.
TEST_F(SaveFileTest, SomethingOtherThanAFileInPlaceOfTheSaveIsKeptAsideOnce) {
  struct Case {
    const char* name;
    // The ASSERT_EQ in the FIFO row returns from its lambda alone, so a failed mkfifo is reported
    // but the loop still goes on to Start.
    std::function<void(const std::string&)> make;
  };
  const std::vector<Case> cases = {
      {"a folder",
       [](const std::string& path) { std::filesystem::create_directories(path + "/inner"); }},
      {"an empty folder",
       [](const std::string& path) { std::filesystem::create_directories(path); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a dangling link",
       [](const std::string& path) { std::filesystem::create_symlink(path + ".nowhere", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // googletest runs SetUp before the test body and TearDown after it, so calling them in this
    // order gives each case a new fixture state and keeps the calls paired.
    TearDown();
    SetUp();
    // Neither mkfifo nor create_symlink makes parent folders.
    std::filesystem::create_directories(dir);
    c.make(SavePath());
    fw::LogCapture log;
    DataPlayer& player = Start();
    EXPECT_EQ(player.userData.currentHighestStage, 1);
    // The kind differs from case to case, so the check asks just that something is there. For the
    // dangling link it holds when KindOf looks at the link itself and not at its target.
    EXPECT_NE(fw::FileIO::KindOf(SavePath() + ".damaged-1"), fw::FileIO::Kind::Missing);
    EXPECT_EQ(fw::FileIO::KindOf(SavePath()), fw::FileIO::Kind::Regular);
    // Two further saves show that the new regular file is not taken for a foreign object and moved
    // aside again.
    EXPECT_TRUE(player.SaveData());
    EXPECT_TRUE(player.SaveData());
    EXPECT_EQ(fw::FileIO::KindOf(SavePath() + ".damaged-2"), fw::FileIO::Kind::Missing);
    EXPECT_TRUE(SavedUserData().is_object());
  }
}

TEST_F(SaveFileTest, TemporariesOfAKilledSaveAreRemovedAtTheNextStart) {
  WriteSave(R"({"userData": {"currentHighestStage": 3}})");
  // The leftover holds JSON cut off in mid-key. Loading stage 3 below shows that the real save was
  // read and not this one.
  ASSERT_TRUE(fw::FileIO::WriteAtomically(SavePath() + ".tmpa1B2c3", R"({"userData": {"curr)"));
  DataPlayer& player = Start(false);
  EXPECT_EQ(player.userData.currentHighestStage, 3);
  EXPECT_FALSE(fw::FileIO::Exists(SavePath() + ".tmpa1B2c3"));
}

TEST_F(SaveFileTest, ASecondDamagedSaveIsKeptBesideTheFirst) {
  // Takes number 1 in advance, so the new copy has to go to number 2 and "older" must stay
  // untouched.
  ASSERT_TRUE(fw::FileIO::WriteAtomically(SavePath() + ".damaged-1", "older"));
  WriteSave("{\"userData\": ");
  Start();
  EXPECT_EQ(fw::FileIO::ReadAll(SavePath() + ".damaged-1").value_or(""), "older");
  EXPECT_EQ(fw::FileIO::ReadAll(SavePath() + ".damaged-2").value_or(""), "{\"userData\": ");
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileAndReportsFailure) {
  DataPlayer& player = Start();
  const std::string before = ReadSave();
  // Makes memory differ from the file. Without this change, a write that went through by mistake
  // could leave the same text and go unnoticed.
  player.userData.currentHighestStage = 4;
  {
    // Refuses each write with this text until the block ends, which lets the save after the block
    // succeed. The change to stage 4 stays in memory meanwhile and reaches the file then.
    fw::ScopedWriteFault fault(
        [](const std::string&) { return std::optional<std::string>("disk full"); });
    fw::LogCapture log;
    EXPECT_FALSE(player.SaveData());
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "disk full"));
  }
  EXPECT_EQ(ReadSave(), before);
  EXPECT_TRUE(player.SaveData());
  EXPECT_EQ(SavedUserData()["currentHighestStage"], 4);
}

TEST_F(SaveFileTest, ADamagedSaveIsNeverWrittenOverBeforeItsCopyIsMade) {
  WriteSave("garbage");
  {
    // Refuses the copy's path and leaves the save's own path writable. The save below therefore
    // fails by the store's rule that the copy comes first, not because the disk refuses it.
    fw::ScopedWriteFault fault([](const std::string& path) {
      return path.find(".damaged-") != std::string::npos ? std::optional<std::string>("read-only")
                                                         : std::nullopt;
    });
    DataPlayer& player = Start();  // the start-up save is refused
    EXPECT_FALSE(player.SaveData());
    EXPECT_EQ(ReadSave(), "garbage");
  }
  // The copy is tried again at the next save.
  EXPECT_TRUE(Manager().GetData<DataPlayer>()->SaveData());
  EXPECT_EQ(fw::FileIO::ReadAll(SavePath() + ".damaged-1").value_or(""), "garbage");
  EXPECT_TRUE(SavedUserData().is_object());
}

TEST_F(SaveFileTest, NothingIsSavedBeforeTheSaveHasBeenRead) {
  WriteSave(R"({"userData": {"currentHighestStage": 4}})");
  DataPlayer player;
  // This player is built outside the manager and gets no load step. If SaveData went ahead, its
  // first-run stage 1 would replace the stage 4 in the file.
  player.Init();  // the first-run record, not yet loaded
  fw::LogCapture log;
  EXPECT_FALSE(player.SaveData());
  EXPECT_EQ(ReadSave(), R"({"userData": {"currentHighestStage": 4}})");
}

TEST_F(SaveFileTest, OtherKeysOfTheFileAreKept) {
  // Start-up rewrites the file with a completed record, so "other" has to survive a real write and
  // not merely a read.
  WriteSave(R"({"other": [1, 2], "userData": {"currentHighestStage": 2}})");
  Start();
  Json j = Json::parse(ReadSave());
  EXPECT_EQ(j["other"], Json::parse("[1, 2]"));
  EXPECT_EQ(j["userData"]["currentHighestStage"], 2);
}

TEST_F(SaveFileTest, TheEquipmentListIsCompletedByFamilyId) {
  // The equips text is spliced into a save. The keys field lists what the record must hold,
  // savedKeys what the file must hold.
  struct Case {
    const char* name;
    const char* equips;
    std::vector<int> keys;
    std::vector<std::string> savedKeys;  // a family the table does not hold stays in the save
  };
  // The second row has three entries, just as the table has, but 108 stands where 103 should be.
  // Completing the list by comparing counts would miss that 103 is absent.
  const std::vector<Case> cases = {
      {"a family added after the save",
       R"({"101": {"isUnlock": true, "level": 3, "isNew": false}, "102": {"level": 2}})",
       {101, 102, 103},
       {"101", "102", "103"}},
      {"as many entries as the table but other ids",
       R"({"101": {"isUnlock": true, "level": 3, "isNew": false}, "102": {"level": 2}, "108": {"level": 2}})",
       {101, 102, 103},
       {"101", "102", "103", "108"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    WriteSave(
        std::string(
            R"({"userData": {"currentHighestStage": 2, "captainSkillDic": {"102": true}, "currentEquipInfoDic": )") +
        c.equips + "}}");
    DataPlayer& player = Start();
    const auto& equips = player.userData.currentEquipInfoDic;
    EXPECT_EQ(equips.Keys(), c.keys);
    EXPECT_EQ(equips.At(101), (CurrentEquipInfo{true, 3, false}));
    // Only the level comes from the save. The absent fields read as locked and new, even though a
    // new game has this family unlocked.
    EXPECT_EQ(equips.At(102), (CurrentEquipInfo{false, 2, true}));
    EXPECT_EQ(equips.At(103), (CurrentEquipInfo{false, 1, true}));  // unlocks at stage 3
    // A tree with any entry is left as it is.
    EXPECT_EQ(player.userData.captainSkillDic, (OrderedMap<int, bool>{{102, true}}));
    EXPECT_EQ(KeysOf(SavedUserData()["currentEquipInfoDic"]), c.savedKeys);
  }
}

TEST_F(SaveFileTest, AFamilyWhoseLevelsStopLowerKeepsToItsOwnTop) {
  // Family 103 stops at level 3 while the other two go on to 5, so the saved level 5 is within the
  // table's range but above the family's own.
  ServeLevels({{101, 5}, {102, 5}, {103, 3}});
  WriteSave(R"({"userData": {"currentEquipInfoDic": {"103": {"level": 5}}}})");
  DataPlayer& player = Start();
  EXPECT_EQ(player.userData.currentEquipInfoDic.At(103).level, 3);
  EXPECT_FLOAT_EQ(player.GetBattlingEquipInfo(103).AttackBase, 1033);
  // At its own top, below the table's, it can not be upgraded (and the missing row is logged).
  player.userData.rewardItemDataDic.Set(EnumRewardItem::Coin, 100000);
  // Opened after Start so that it counts the errors of the check alone. The 100000 coins set above
  // keep a lack of money from being the reason for the refusal.
  fw::LogCapture log;
  EnumOpReason reason = EnumOpReason::None;
  EXPECT_FALSE(player.CheckEquipCanUpgrade(103, reason));
  EXPECT_EQ(reason, EnumOpReason::LevelMax);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 1u);
  // Leaves 103 as the one unlocked family and clears its new mark. With plenty of coins, a tip
  // could then come only from an upgrade, and 103 has none left.
  player.userData.currentEquipInfoDic.At(103).isNew = false;
  player.userData.currentEquipInfoDic.At(103).isUnlock = true;
  for (int id : {101, 102}) player.userData.currentEquipInfoDic.At(id).isUnlock = false;
  EXPECT_EQ(player.IsShowEquipTip(), TipType::None);
}

TEST_F(SaveFileTest, ViewedFiresOnlyWhileTheFamilyIsNew) {
  DataPlayer& player = Start();
  std::vector<void*> senders;
  OnEvent<RefreshArmyEventArgs>(
      [&](void* sender, RefreshArmyEventArgs&) { senders.push_back(sender); });
  CurrentEquipInfo& info = player.userData.currentEquipInfoDic.At(101);
  // The first call clears isNew and sends the event; the second finds it cleared and sends
  // nothing, so one sender is expected. That sender is the address of the entry inside the record,
  // so the entry must not move before the comparison.
  info.Viewed();
  info.Viewed();
  Deliver();
  EXPECT_FALSE(info.isNew);
  EXPECT_EQ(senders, (std::vector<void*>{&info}));
}

}  // namespace
}  // namespace Ombrel::Data
