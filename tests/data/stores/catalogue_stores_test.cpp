// The catalogue stores: asset ids resolved through the asset-path store, shared group records,
// unused groups left out, and the exact exception texts of missing tables and rows.
#include <gtest/gtest.h>

#include <string>

#include "data/stores/data_assets_path.h"
#include "data/stores/data_entity.h"
#include "data/stores/data_item.h"
#include "data/stores/data_pool_param.h"
#include "data/stores/data_scene.h"
#include "data/stores/data_setting.h"
#include "data/stores/data_sound.h"
#include "data/stores/data_ui.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/log/log.h"
#include "store_fixture.h"

namespace Ombrel::Data {
namespace {

// The tests run in three steps: ServeCatalogue supplies table rows, AddAllAndPreload brings the
// tables in, and LoadAllData builds the linked records. The last step is left to each test because
// unresolved ids and absent tables throw there.
class CatalogueStoresTest : public StoreFixture {
 protected:
  // The rows refer to each other by id, and the tests rely on those links. Sound 1, for example,
  // names asset 11, group 2 (SFX) and play parameters 1. Some rows are loose on purpose: no sound
  // names SoundGroup 3, no form names UIGroup 2, and EntityGroup 2 points to pool parameters 99,
  // which do not exist.
  void ServeCatalogue() {
    Table("AssetsPath",
          {"1\tc\tAssets/GameMain/Scenes/Level/Level.json\t0",
           "11\tc\tAssets/GameMain/Sounds/A.wav\t0", "12\tc\tAssets/GameMain/Sounds/B.wav\t0",
           "13\tc\tAssets/GameMain/Sounds/M.wav\t0", "21\tc\tAssets/GameMain/UI/UIForms/F.json\t0",
           "31\tc\tAssets/GameMain/Entities/E1.json\t0",
           "32\tc\tAssets/GameMain/Entities/E2.json\t0", "41\tc\tAssets/GameMain/Items/I.json\t0"});
    Table("PoolParam", {"1\tc\tUnits\t60\t16\t60\t0"});
    Table("Scene", {"2\tc\tLevel\t1\tProcedureLevel"});
    // Sounds 1 and 2 name group 2 before sound 40 names group 1. The order of first use, SFX then
    // Music, thus differs from the order of the ids, and a test can tell the two apart.
    Table("Sound", {"1\tc\tA\t11\t2\t1", "2\tc\tB\t12\t2\t1", "40\tc\tM\t13\t1\t2"});
    Table("SoundGroup", {"1\tc\tMusic\t1\tFalse\tFalse\t1", "2\tc\tSFX\t8\tTrue\tFalse\t0.5",
                         "3\tc\tUnused\t1\tFalse\tFalse\t1"});
    Table("SoundPlayParam", {"1\tc\t0\tFalse\tFalse\t0\t1\t0\t1\t0\t0\t100\t1",
                             "2\tc\t0\tFalse\tTrue\t64\t1\t1\t1\t0\t0\t100\t1"});
    Table("UIForm", {"101\tc\tF\t1\t21\tFalse\tTrue"});
    Table("UIGroup", {"1\tc\tMain\t10", "2\tc\tUnused\t20"});
    Table("Entity", {"100001\tc\tE1\t31\t1", "100002\tc\tE2\t32\t2"});
    Table("EntityGroup", {"1\tc\tTrain\t1", "2\tc\tLoose\t99"});
    Table("Item", {"1\tc\tI\t41\t1"});
    Table("ItemGroup", {"1\tc\tItem\t1"});
  }
  // Registers the stores in the required order, preloads them and delivers the loads.
  void AddAllAndPreload() {
    // Asset paths and pool parameters go first because the stores after them look up both while
    // loading.
    Add<DataAssetsPath>();
    Add<DataPoolParam>();
    Add<DataScene>();
    Add<DataSound>();
    Add<DataUI>();
    Add<DataEntity>();
    Add<DataItem>();
    Add<DataSetting>();
    Manager().InitAllData();
    Manager().PreLoadAllData();
    Pump();
    // The cast is valid because each store added above derives from DataBase. A failed ASSERT_TRUE
    // leaves this helper but not the test that called it.
    for (auto* d : Manager().GetAllData())
      ASSERT_TRUE(static_cast<DataBase*>(d)->IsPreloadReady()) << d->Name();
  }
  // Turns a throw into text that can be compared. A call that throws nothing yields the
  // placeholder, so the mismatch is readable; the message is copied into the string before the
  // exception is destroyed.
  static std::string ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no exception)";
  }
};

TEST_F(CatalogueStoresTest, RecordsResolveAssetsGroupsAndPoolParameters) {
  ServeCatalogue();
  AddAllAndPreload();
  Manager().LoadAllData();

  EXPECT_EQ(Manager().GetData<DataScene>()->Name(), "Ombrel.Data.DataScene");
  SceneData* scene = Manager().GetData<DataScene>()->GetSceneData(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->AssetPath(), "Assets/GameMain/Scenes/Level/Level.json");
  EXPECT_EQ(scene->Procedure(), "ProcedureLevel");
  // An unknown record id gives null, whereas an unknown asset id throws, as checked further down.
  EXPECT_EQ(Manager().GetData<DataScene>()->GetSceneData(3), nullptr);

  auto* sound = Manager().GetData<DataSound>();
  ASSERT_NE(sound->GetSoundDataBySoundId(1), nullptr);
  EXPECT_EQ(sound->GetSoundDataBySoundId(1)->id(), 1);
  EXPECT_EQ(sound->GetSoundDataBySoundId(2)->AssetPath(), "Assets/GameMain/Sounds/B.wav");
  // Two sounds of one group share one group record and one play-parameter record.
  EXPECT_EQ(sound->GetSoundGroupDataBySoundId(1), sound->GetSoundGroupDataBySoundId(2));
  // Compares pointers, not contents: two equal copies would fail.
  EXPECT_EQ(sound->GetSoundPlayParamDataBySoundId(1), sound->GetSoundPlayParamDataBySoundId(2));
  EXPECT_EQ(sound->GetSoundGroupDataBySoundId(1)->Name(), "SFX");
  EXPECT_TRUE(sound->GetSoundGroupDataBySoundId(1)->AvoidBeingReplacedBySamePriority());
  EXPECT_TRUE(sound->GetSoundPlayParamDataBySoundId(40)->Loop());
  EXPECT_EQ(sound->GetSoundGroupDataBySoundId(99), nullptr);
  EXPECT_EQ(sound->GetSoundPlayParamDataBySoundId(99), nullptr);
  // Groups in the order sounds first name them; the unused group has no record.
  auto groups = sound->GetAllSoundGroupData();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->Name(), "SFX");
  EXPECT_EQ(groups[1]->Name(), "Music");
  // Row 3 is in the SoundGroup table, yet the lookup gives null because no sound names that group.
  EXPECT_EQ(sound->GetSoundGroupDataById(3), nullptr);

  auto* ui = Manager().GetData<DataUI>();
  ASSERT_NE(ui->GetUIData(101), nullptr);
  EXPECT_EQ(ui->GetUIData(101)->UIGroupData()->Name(), "Main");
  EXPECT_EQ(ui->GetUIData(101)->AssetPath(), "Assets/GameMain/UI/UIForms/F.json");
  EXPECT_TRUE(ui->GetUIData(101)->PauseCoveredUIForm());
  EXPECT_EQ(ui->GetAllUIGroupData().size(), 1u);

  auto* entity = Manager().GetData<DataEntity>();
  auto* train = entity->GetEntityData(100001);
  ASSERT_NE(train, nullptr);
  ASSERT_NE(train->EntityGroupData()->PoolParamData(), nullptr);
  // The chain runs from entity 100001 through group 1 to PoolParam row 1, whose capacity is 16.
  EXPECT_EQ(train->EntityGroupData()->PoolParamData()->InstanceCapacity(), 16);
  // A group whose PoolParamId is not in the table gets no pool parameters, without an error.
  EXPECT_EQ(entity->GetEntityData(100002)->EntityGroupData()->PoolParamData(), nullptr);

  auto* item = Manager().GetData<DataItem>();
  ASSERT_NE(item->GetItemData(1), nullptr);
  // The group holds the very record that DataPoolParam owns, not a copy of it.
  EXPECT_EQ(item->GetItemData(1)->ItemGroupData()->PoolParamData(),
            Manager().GetData<DataPoolParam>()->GetPoolParamData(1));

  auto* assets = Manager().GetData<DataAssetsPath>();
  EXPECT_EQ(assets->GetAssetsPathByAssetsId(31), "Assets/GameMain/Entities/E1.json");
  // Counts the eight rows served for AssetsPath, so adding a row there changes this number.
  EXPECT_EQ(assets->GetAllAssetsPathDataRaw().size(), 8u);
  EXPECT_EQ(ErrorOf([&] { assets->GetAssetsPathByAssetsId(5); }),
            "Can not find assetId 5 from data table AssetsPath");

  // The "all" lookups give a new array each call.
  auto all = Manager().GetData<DataScene>()->GetAllSceneData();
  all.clear();
  EXPECT_EQ(Manager().GetData<DataScene>()->GetAllSceneData().size(), 1u);
}

TEST_F(CatalogueStoresTest, MissingRowsAndTablesFailWithTheirTexts) {
  struct Case {
    std::string table;
    std::vector<std::string> rows;  // replaces the served table; empty rows: the table is missing
    std::string message;
  };
  // Each row breaks a single link. With group 7, for example, asset 11 and play parameters 1 still
  // resolve, so the expected text does not depend on the order in which a store looks things up.
  const Case cases[] = {
      {"Scene",
       {"2\tc\tLevel\t77\tProcedureLevel"},
       "Can not find assetId 77 from data table AssetsPath"},
      {"Sound", {"1\tc\tA\t11\t7\t1"}, "Can not find SoundGroup id :7"},
      {"Sound", {"1\tc\tA\t11\t2\t9"}, "Can not find SoundPlayParam id :9"},
      {"UIForm", {"101\tc\tF\t5\t21\tFalse\tFalse"}, "Can not find UIGroup id :5"},
      {"Entity", {"100001\tc\tE1\t31\t4"}, "Can not find EntityGroup id :4"},
      {"Item", {"1\tc\tI\t41\t3"}, "Can not find ItemGroup id :3"},
      {"Sound", {}, "Can not get data table Sound"},
      {"SoundPlayParam", {}, "Can not get data table SoundPlayParam"},
      {"UIGroup", {}, "Can not get data table UIGroup"},
      {"EntityGroup", {}, "Can not get data table EntityGroup"},
      {"AssetsPath", {}, "Can not get data table AssetsPath"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Reset();
    ServeCatalogue();
    // A table can't simply be left out, since AddAllAndPreload asserts that the stores are ready.
    // It is preloaded first and destroyed afterwards. The manager finds tables by row type, so a
    // row object is created just to take its typeid; the dereference yields the concrete row
    // class. The name in the case has to be one that FindRowClass knows, as its result is used
    // unchecked.
    if (c.rows.empty()) {
      AddAllAndPreload();
      // The table goes away before the stores load.
      fw::ModuleRegistry::Get<fw::DataTableManager>().DestroyDataTable(
          fw::ModuleRegistry::Get<fw::DataTableManager>().GetDataTable(
              std::type_index(typeid(*FindRowClass(c.table)->create()))));
    } else {
      // Has to come after ServeCatalogue, which would otherwise put the good rows back, and before
      // the preload, which reads them.
      Table(c.table, c.rows);
      AddAllAndPreload();
    }
    EXPECT_EQ(ErrorOf([&] { Manager().LoadAllData(); }), c.message);
  }
}

TEST_F(CatalogueStoresTest, EveryTableLogsItsLoadAndASettingStoreIsReadyAtOnce) {
  ServeCatalogue();
  // Opened before the preload to catch the load messages. It stays open to the end, so the final
  // error count covers the creation by name as well.
  fw::LogCapture log;
  AddAllAndPreload();
  // Exactly one message per table is expected, so a table requested by two stores or loaded twice
  // would fail too.
  for (const char* t : {"AssetsPath", "PoolParam", "Scene", "Sound", "SoundGroup", "SoundPlayParam",
                        "UIForm", "UIGroup", "Entity", "EntityGroup", "Item", "ItemGroup"}) {
    EXPECT_EQ(log.Count(fw::LogLevel::Info, "Load data table 'Assets/GameMain/DataTables/" +
                                                std::string(t) + ".bytes' OK."),
              1u)
        << t;
  }
  // With no table to wait for, the setting store has no flags, and it still passed the ready check
  // in AddAllAndPreload.
  EXPECT_TRUE(Manager().GetData<DataSetting>()->LoadedFlags().empty());
  // The data component creates the stores by these full names.
  for (const char* name :
       {"Ombrel.Data.DataAssetsPath", "Ombrel.Data.DataPoolParam", "Ombrel.Data.DataScene",
        "Ombrel.Data.DataSound", "Ombrel.Data.DataUI", "Ombrel.Data.DataEntity",
        "Ombrel.Data.DataItem", "Ombrel.Data.DataSetting"}) {
    auto store = fw::ClassRegistry::Create<fw::data::Data>(name);
    ASSERT_NE(store, nullptr) << name;
    // The name a store reports has to equal the key it is registered under.
    EXPECT_EQ(store->Name(), name);
    EXPECT_NE(dynamic_cast<DataBase*>(store.get()), nullptr) << name;
  }
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
}

TEST_F(CatalogueStoresTest, TheBuildsCompiledCatalogueLoads) {
  fw::AssetSource::SetReader(nullptr);  // the build's own Assets folder
  // ServeCatalogue is not called here, so the rows come from the built tables.
  AddAllAndPreload();
  Manager().LoadAllData();
  // These totals follow the built tables and have to be updated together with them.
  EXPECT_EQ(Manager().GetData<DataEntity>()->GetAllEntityData().size(), 97u);
  EXPECT_EQ(Manager().GetData<DataSound>()->GetAllSoundData().size(), 41u);
  EXPECT_EQ(Manager().GetData<DataSound>()->GetAllSoundGroupData().size(), 3u);
  EXPECT_EQ(Manager().GetData<DataUI>()->GetAllUIData().size(), 15u);
  EXPECT_EQ(Manager().GetData<DataScene>()->GetSceneData(2)->Procedure(), "ProcedureLevel");
  // Stricter than the load itself, which accepts a group with an unknown PoolParamId without an
  // error. Such a slip in the built tables would show up here.
  for (auto* e : Manager().GetData<DataEntity>()->GetAllEntityGroupData())
    EXPECT_NE(e->PoolParamData(), nullptr) << e->Name();
}

}  // namespace
}  // namespace Ombrel::Data
