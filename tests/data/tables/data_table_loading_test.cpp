// Requesting tables by name: the name checks, the row class and instance chosen, the file read.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/tables/data_table_extension.h"
#include "data/tables/dr_buff.h"
#include "data/tables/dr_hero_level.h"
#include "data/tables/row_classes.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/asset_source.h"
#include "framework/log/log.h"

namespace Ombrel {
namespace {

// Checks how a table name turns into a row class, an instance name and a file to read, and when
// that read happens. A replacement asset reader answers from an in-memory map and records every
// request, so the tests can see the exact path and priority asked for. A load request is only
// queued: the manager's Update performs the read, and the event pool's Update delivers the result,
// so tests that wait for events pump both. The manager belongs to one test, but the reader and the
// event pool are shared by the process and must be left without references to the fixture.
class LoadDataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDataRowClasses();
    fw::AssetSource::SetReader(
        [this](const std::string& name, int priority, fw::AssetSource::Done done) {
          // Recorded before the lookup, so a request for a file that is not served is still seen.
          requested.push_back(name);
          priorities.push_back(priority);
          auto it = files.find(name);
          if (it == files.end()) {
            done(false, "", "no such file");
          } else {
            done(true, it->second, "");
          }
        });
  }
  void TearDown() override {
    // The reader holds a pointer to this fixture, so it is removed before the fixture is
    // destroyed.
    fw::AssetSource::SetReader(nullptr);
    manager.Shutdown();
  }

  fw::DataTableManager manager;
  // Keyed by the full asset path, not by the table name.
  std::map<std::string, std::string> files;
  std::vector<std::string> requested;
  std::vector<int> priorities;
};

TEST_F(LoadDataTableTest, InvalidNamesAreRefusedWithAWarning) {
  // "A_B_C" and "Buff__" both split into more than two parts, the latter with empty ones.
  // "Foo_Extra" has a valid shape and fails only at the row class, whose name is made from the
  // first part alone.
  const struct {
    const char* name;
    const char* warning;
  } cases[] = {
      {"", "Data table name is invalid."},
      {"A_B_C", "Data table name is invalid."},
      {"Buff__", "Data table name is invalid."},
      {"Foo", "Can not get data row type with class name 'Ombrel.DRFoo'."},
      {"Foo_Extra", "Can not get data row type with class name 'Ombrel.DRFoo'."},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so a warning from an earlier case cannot satisfy a later one.
    fw::LogCapture log;
    DataTableExtension::LoadDataTable(manager, c.name, "", this);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, c.warning)) << c.name;
  }
  // A refused name must leave neither a table nor a queued read behind.
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(manager.PendingReadCount(), 0);
}

TEST_F(LoadDataTableTest, TwoPartNameIsRowClassAndInstanceReadFromTheWholeName) {
  DataTableExtension::LoadDataTable(manager, "Buff_Extra", "ignored/asset/name", this);
  // The table instance exists as soon as the load is requested, before any update has read its
  // file.
  EXPECT_TRUE(manager.HasDataTable<DRBuff>("Extra"));
  EXPECT_FALSE(manager.HasDataTable<DRBuff>());
  manager.Update(0, 0);
  // No file is served here, so the read fails, but the recorded request is enough: the path comes
  // from the whole table name, and the asset name passed in has no effect.
  ASSERT_EQ(requested, (std::vector<std::string>{"Assets/GameMain/DataTables/Buff_Extra.bytes"}));
  EXPECT_EQ(priorities, (std::vector<int>{100}));
}

TEST_F(LoadDataTableTest, TheTableLoadsOnALaterUpdateAndReportsWithTheUserData) {
  // Serves the single row that the checks at the end read as id 3 with Exp 150.
  files["Assets/GameMain/DataTables/HeroLevel.bytes"] = std::string("\x03\x03\x96\x01", 4);
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  void* seenUserData = nullptr;
  std::string seenAsset;
  auto handler = fw::EventHandler::Keyed(this, 1, [&](void*, fw::GameEventArgs& e) {
    auto& ok = static_cast<fw::LoadDataTableSuccessEventArgs&>(e);
    seenUserData = ok.UserData;
    seenAsset = ok.DataTableAssetName;
  });
  events.Subscribe(fw::LoadDataTableSuccessEventArgs::EventId, handler);
  // Only the address matters: the event must hand back this very pointer.
  int token = 0;
  DataTableExtension::LoadDataTable(manager, "HeroLevel", "", &token);
  // The manager runs before the pool, so an event raised by a read can go out in the same round.
  // The further rounds leave room for a result that needs more than one update.
  for (int i = 0; i < 3; ++i) {
    manager.Update(0.016f, 0.016f);
    events.Update(0.016f, 0.016f);
  }
  // Done before any ASSERT can leave the test, because the handler refers to local variables while
  // the pool outlives them.
  events.Unsubscribe(fw::LoadDataTableSuccessEventArgs::EventId, handler);
  EXPECT_EQ(seenUserData, &token);
  EXPECT_EQ(seenAsset, "Assets/GameMain/DataTables/HeroLevel.bytes");
  auto table = manager.GetDataTable<DRHeroLevel>();
  ASSERT_TRUE(table);
  ASSERT_NE(table.GetDataRow(3), nullptr);
  EXPECT_EQ(table.GetDataRow(3)->Exp(), 150);
}

TEST_F(LoadDataTableTest, EveryTableOfTheBuildLoadsByItsBareName) {
  fw::AssetSource::SetReader(nullptr);  // this build's Assets folder
  const char* const tables[] = {
      "AssetsPath",     "PoolParam",  "Scene",      "Sound",        "SoundGroup",
      "SoundPlayParam", "UIForm",     "UIGroup",    "Entity",       "EntityGroup",
      "Item",           "ItemGroup",  "Buff",       "CaptainSkill", "CaptainSkillTree",
      "Equip",          "EquipLevel", "Guide",      "HeroLevel",    "Stage",
      "Waves",          "Monster",    "RewardItem", "Unit"};
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  int ok = 0, failed = 0;
  // Each failure overwrites the last, so the message shown belongs to the latest one.
  std::string failure;
  auto onOk = fw::EventHandler::Keyed(this, 2, [&](void*, fw::GameEventArgs&) { ++ok; });
  auto onFail = fw::EventHandler::Keyed(this, 3, [&](void*, fw::GameEventArgs& e) {
    ++failed;
    failure = static_cast<fw::LoadDataTableFailureEventArgs&>(e).ErrorMessage;
  });
  events.Subscribe(fw::LoadDataTableSuccessEventArgs::EventId, onOk);
  events.Subscribe(fw::LoadDataTableFailureEventArgs::EventId, onFail);
  // Every table is requested before the first update, so the three rounds below have to get
  // through all the queued reads.
  for (const char* t : tables) DataTableExtension::LoadDataTable(manager, t, "", this);
  for (int i = 0; i < 3; ++i) {
    manager.Update(0.016f, 0.016f);
    events.Update(0.016f, 0.016f);
  }
  events.Unsubscribe(fw::LoadDataTableSuccessEventArgs::EventId, onOk);
  events.Unsubscribe(fw::LoadDataTableFailureEventArgs::EventId, onFail);
  // These counts follow the length of the list above and change with it.
  EXPECT_EQ(ok, 24);
  EXPECT_EQ(failed, 0) << failure;
  EXPECT_EQ(manager.Count(), 24);
}

}  // namespace
}  // namespace Ombrel
