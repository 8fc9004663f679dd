/*
 * Steps the start-up procedures by hand through the framework modules and checks which procedure
 * comes next, what is logged and what is saved. The fixture registers the classes, fills GameEntry
 * with components on one object and hands the procedures to the manager, and each test then
 * chooses where to start. Tests that need data build tables in memory, which the asset reader
 * serves ahead of the files on disk. Their stores must be created, preloaded, given some frames
 * and then loaded, in that order, before a procedure uses them. Time moves only when a test asks
 * for frames, so results can be tied to an exact frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "base/assets/asset_utility.h"
#include "base/data_module/data_component.h"
#include "data/stores/catalogue_stores.h"
#include "data/stores/data_sound.h"
#include "data/stores/data_ui.h"
#include "data/tables/binary_row_writer.h"
#include "data/tables/row_classes.h"
#include "engine/core/world.h"
#include "framework/config/config_manager.h"
#include "framework/core/framework_driver.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/file/asset_source.h"
#include "framework/file/paths.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/resource/asset_decoders.h"
#include "framework/resource/resource_component.h"
#include "framework/resource/resource_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/setting/setting_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_group.h"
#include "framework/ui/ui_manager.h"
#include "framework/webrequest/web_request_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/startup/procedure_init_resources.h"
#include "shell/procedures/startup/procedure_launch.h"
#include "shell/procedures/startup/procedure_loading_scene.h"
#include "shell/procedures/startup/procedure_preload.h"
#include "shell/procedures/startup/procedure_splash.h"
#include "shell/procedures/startup/register_procedures.h"
#include "shell/procedures/update/procedure_check_version.h"
#include "support/level_scene_stand_ins.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace Ombrel;

// Registered under the level procedure's name, so a scene row that leads to the level ends here
// and the tests need only count entries.
class FakeLevel : public fw::ProcedureBase {
 public:
  // Static because the manager owns the instance and the tests only see the class; SetUp puts it
  // back to zero, since it would otherwise carry over from one test to the next.
  static inline int entries = 0;

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override { ++entries; }
};

// The launcher's components on one object, GameEntry filled by hand, the procedures in a manager.
// Tables come from memory (scene rows of the test's choosing); every other file from the build.
class StartupProceduresTest : public ::testing::Test {
 protected:
  // The user data folder is set before the components are made, so that settings are read from and
  // written to this test's own temporary folder.
  void SetUp() override {
    FakeLevel::entries = 0;
    fw::Paths::SetUserDataDir(dataDir.string());
    RegisterStartupProcedures();
    Data::RegisterCatalogueStores();
    fw::ClassRegistry::Register<FakeLevel>("Ombrel.ProcedureLevel");
    Testing::RegisterLevelSceneStandIns();
    // A name found in the tables map wins over the disk. Both paths call done before returning, so
    // the bytes are handed over within the read call itself, and a failed disk read passes its
    // error text on.
    fw::AssetSource::SetReader([this](const std::string& name, int, fw::AssetSource::Done done) {
      if (auto it = tables.find(name); it != tables.end()) return done(true, it->second, "");
      std::string bytes, error;
      bool ok = fw::ReadWholeFile(fw::Paths::ResolveAsset(name), bytes, error);
      done(ok, bytes, error);
    });
    fw::ModuleRegistry::Get<fw::SceneManager>().SetWorld(&world);

    auto* o = world.CreateObject("GameFramework");
    GameEntry::Base = o->AddComponent<fw::BaseComponent>();
    GameEntry::Resource = o->AddComponent<fw::ResourceComponent>();
    GameEntry::Config = o->AddComponent<fw::ConfigComponent>();
    GameEntry::Localization = o->AddComponent<fw::LocalizationComponent>();
    GameEntry::Setting = o->AddComponent<fw::SettingComponent>();
    GameEntry::Event = o->AddComponent<fw::EventComponent>();
    GameEntry::Scene = o->AddComponent<fw::SceneComponent>();
    GameEntry::UI = o->AddComponent<fw::UIComponent>();
    GameEntry::Config = o->AddComponent<fw::ConfigComponent>();
    GameEntry::Sound = o->AddComponent<fw::SoundComponent>();
    GameEntry::Entity = o->AddComponent<fw::EntityComponent>();
    GameEntry::WebRequest = o->AddComponent<fw::WebRequestComponent>();
    GameEntry::BuiltinData = o->AddComponent<BuiltinDataComponent>();
    GameEntry::Data = o->AddComponent<fw::data::DataComponent>();
    // Package is the starting mode; the resource mode tests replace it before they start a
    // procedure.
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetResourceMode(fw::ResourceMode::Package);

    std::vector<std::unique_ptr<fw::ProcedureBase>> list;
    list.push_back(std::make_unique<ProcedureLaunch>());
    list.push_back(std::make_unique<ProcedureSplash>());
    list.push_back(std::make_unique<ProcedureInitResources>());
    list.push_back(std::make_unique<ProcedurePreload>());
    list.push_back(std::make_unique<ProcedureLoadingScene>());
    list.push_back(std::make_unique<ProcedureCheckVersion>());
    list.push_back(std::make_unique<FakeLevel>());
    // The manager takes ownership of the procedures but none is running yet; a test that needs one
    // calls StartProcedure itself.
    procedures().Initialize(std::move(list));
  }
  void TearDown() override {
    fw::ModuleRegistry::ShutdownAll();
    // The reader captures this fixture, so it is removed once the modules are shut down and before
    // the fixture and its tables are destroyed.
    fw::AssetSource::SetReader(nullptr);
    GameEntry::Base = nullptr;
    GameEntry::Config = nullptr;
    GameEntry::Sound = nullptr;
    GameEntry::Entity = nullptr;
    GameEntry::WebRequest = nullptr;
    GameEntry::BuiltinData = nullptr;
    GameEntry::Data = nullptr;
  }
  fw::ProcedureManager& procedures() { return fw::ModuleRegistry::Get<fw::ProcedureManager>(); }
  // Scaled and real time both advance by a sixtieth of a second, and only the framework modules
  // are updated.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) fw::ModuleRegistry::Update(1 / 60.f, 1 / 60.f);
  }
  // Compares the exact dynamic type, so a class derived from T does not count, and gives false
  // when no procedure is current.
  template <class T>
  bool In() {
    auto* p = procedures().CurrentProcedure();
    return p && typeid(*p) == typeid(T);
  }
  // Serves table `name` with these text rows (cell 1 on).
  void Table(const std::string& name, const std::vector<std::string>& rows) {
    // Each text row is parsed by its own row class and written back in binary, so the stores read
    // framed bytes as they would from a table file. The leading tab leaves cell 0 empty. A row
    // that does not parse fails the test and leaves this helper before the table is stored.
    std::vector<uint8_t> bytes;
    for (const auto& text : rows) {
      auto row = FindRowClass(name)->create();
      ASSERT_TRUE(row->ParseDataRow("\t" + text, nullptr)) << text;
      BinaryRowWriter w;
      row->WriteDataRow(w);
      AppendFramedRow(bytes, w.Bytes());
    }
    // The reader looks names up by exact match, so the key has to come from the same helper that
    // builds table asset names.
    tables[AssetUtility::GetDataTableAsset(name, true)] = std::string(bytes.begin(), bytes.end());
  }
  // Sets up one scene, id 2, whose fourth cell points at asset path 2, the Level.json file. It
  // only creates the two stores; the caller still has to preload, run frames and load.
  void LoadSceneStores(const std::string& procedure) {
    Table("AssetsPath", {"2\tlevel\tAssets/GameMain/Scenes/Level/Level.json\t0"});
    Table("Scene", {"2\tlevel\tLevel\t2\t" + procedure});
    GameEntry::Data->dataItems = {{true, "Ombrel.Data.DataAssetsPath"},
                                  {true, "Ombrel.Data.DataScene"}};
    GameEntry::Data->CreateConfiguredData();
  }

  TempDir dataDir{"ombrel_procedures"};
  eng::World world;
  // Asset name to framed table bytes; a table added here hides a file of the same name.
  std::map<std::string, std::string> tables;
};

struct RoadCase {
  bool editor;
  fw::ResourceMode mode;
  const char* message;
  // A pointer, because type_info can not be copied; the objects typeid refers to last for the
  // whole program.
  const std::type_info* next;
};
// A case prints as what it is in test listings and failures.
inline void PrintTo(const RoadCase& c, std::ostream* os) {
  *os << (c.editor ? "Editor" : fw::ResourceModeName(c.mode)) << ": " << c.message;
}

class ResourceModeRoadTest : public StartupProceduresTest,
                             public ::testing::WithParamInterface<RoadCase> {};

TEST_P(ResourceModeRoadTest, TheResourceModeChoosesTheRoad) {
  const RoadCase& c = GetParam();
  fw::LogCapture log;
  GameEntry::Base->EditorResourceMode = c.editor;
  fw::ModuleRegistry::Get<fw::ResourceManager>().SetResourceMode(c.mode);
  procedures().StartProcedure<ProcedureLaunch>();
  Frames(2);  // launch -> splash -> the road
  ASSERT_NE(procedures().CurrentProcedure(), nullptr);
  // Dereferencing the current procedure gives its real class rather than ProcedureBase, and the
  // type_info objects are compared by value.
  EXPECT_EQ(typeid(*procedures().CurrentProcedure()), *c.next);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, c.message));
}

// The first two rows share the Package mode, so only the editor flag can explain their different
// roads. An unspecified mode takes the same road as Updatable.
INSTANTIATE_TEST_SUITE_P(
    Roads, ResourceModeRoadTest,
    ::testing::Values(RoadCase{true, fw::ResourceMode::Package, "Editor resource mode detected.",
                               &typeid(ProcedurePreload)},
                      RoadCase{false, fw::ResourceMode::Package, "Package resource mode detected.",
                               &typeid(ProcedureInitResources)},
                      RoadCase{false, fw::ResourceMode::Unspecified,
                               "Updatable resource mode detected.", &typeid(ProcedureCheckVersion)},
                      RoadCase{false, fw::ResourceMode::Updatable,
                               "Updatable resource mode detected.",
                               &typeid(ProcedureCheckVersion)}),
    [](const ::testing::TestParamInfo<RoadCase>& info) {
      // Test names within a suite must be unique, and the editor row would otherwise be called
      // after Package like the second one.
      return std::string(info.param.editor ? "Editor" : fw::ResourceModeName(info.param.mode));
    });

TEST_F(StartupProceduresTest, TheVariantFollowsTheFrameworkLanguageAndEditorModeSetsNone) {
  struct Case {
    fw::Language language;
    const char* variant;
  };
  for (Case c : {Case{fw::Language::ChineseSimplified, "zh-cn"},
                 Case{fw::Language::ChineseTraditional, "zh-tw"},
                 Case{fw::Language::English, "en-us"}, Case{fw::Language::French, "en-us"}}) {
    // A new capture for each language. English and French both expect en-us, so the value left by
    // English would satisfy the first check for French; only a message logged in this round shows
    // that the variant was set again.
    fw::LogCapture log;
    GameEntry::Localization->SetLanguage(c.language);
    ProcedureLaunch().InitCurrentVariant();
    EXPECT_EQ(GameEntry::Resource->CurrentVariant(), c.variant);
    EXPECT_TRUE(log.Contains(
        fw::LogLevel::Info,
        std::string("Init current variant complete.current variant :") + c.variant + "."));
  }
  fw::LogCapture log;
  GameEntry::Base->EditorResourceMode = true;
  // The loop ends with en-us in place, so the variant is replaced first; what is read afterwards
  // then shows whether editor mode touched it.
  GameEntry::Resource->SetCurrentVariant("");
  ProcedureLaunch().InitCurrentVariant();
  EXPECT_EQ(GameEntry::Resource->CurrentVariant(), "");
  EXPECT_FALSE(log.Contains(fw::LogLevel::Info, "Init current variant complete."));
}

TEST_F(StartupProceduresTest, LaunchStoresLanguageTenEveryTime) {
  // A different value is stored beforehand, to show that launch overwrites an existing choice and
  // does not merely fill in a missing one.
  GameEntry::Setting->SetInt("Setting.Language", 3);
  ProcedureLaunch().InitLanguageSettings();
  // A second manager has none of the first one's values in memory, so it can only find what was
  // saved. The default of -1 keeps a missing key apart from a stored number.
  fw::SettingManager fresh;
  EXPECT_EQ(fresh.GetInt("Setting.Language", -1), 10) << "saved to the file";
  EXPECT_EQ(fw::LocalizationPackage::Instance().CurrentLanguage(), fw::PackageLanguage::English);
}

TEST_F(StartupProceduresTest, TheScenesProcedureIsEnteredOnlyAfterALaterFrameSuccess) {
  LoadSceneStores("ProcedureLevel");
  GameEntry::Data->PreLoadAllData();
  Frames(3);
  GameEntry::Data->LoadAllData();
  procedures().StartProcedure<ProcedureLoadingScene>();
  // The id travels as data on the procedure owner and matches the Scene row with id 2.
  procedures().Owner()->SetData<int>("NextSceneId", 2);
  procedures().Owner()->ChangeState<ProcedureLoadingScene>();  // enter again with the id set
  fw::LogCapture log;
  int frames = 0;
  // Stops on the frame that logs the success, with ten frames as the limit so that a load that
  // never finishes fails the test instead of hanging it.
  while (!log.Contains(fw::LogLevel::Info,
                       "Load scene 'Assets/GameMain/Scenes/Level/Level.json' OK.") &&
         frames < 10) {
    EXPECT_EQ(FakeLevel::entries, 0);
    Frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 10);
  EXPECT_GE(frames, 1) << "the load completes on a later frame";
  EXPECT_EQ(FakeLevel::entries, 0)
      << "the success is delivered after the procedure's update of that frame";
  // The procedure's next update is the first that can see the finished load, so exactly one more
  // frame brings the change.
  Frames(1);
  EXPECT_EQ(FakeLevel::entries, 1);
  EXPECT_TRUE(In<FakeLevel>());
}

TEST_F(StartupProceduresTest, ARowNamingTheNamespaceWarnsAtEveryUpdate) {
  // The same set-up with the bare name ProcedureLevel reaches the level, so the column must hold
  // the name without its namespace, although the class is registered with it.
  LoadSceneStores("Ombrel.ProcedureLevel");
  GameEntry::Data->PreLoadAllData();
  Frames(3);
  GameEntry::Data->LoadAllData();
  procedures().StartProcedure<ProcedureLoadingScene>();
  procedures().Owner()->SetData<int>("NextSceneId", 2);
  procedures().Owner()->ChangeState<ProcedureLoadingScene>();
  fw::LogCapture log;
  Frames(6);
  const std::string warning =
      "Can not change state,scene procedure 'Ombrel.ProcedureLevel' error, from scene "
      "'2.Assets/GameMain/Scenes/Level/Level.json'.";
  // Some of the six frames go to loading the scene, so the check asks for at least three warnings:
  // enough to show repetition without fixing the load time.
  EXPECT_GE(log.Count(fw::LogLevel::Warning, warning), 3u);
  EXPECT_TRUE(In<ProcedureLoadingScene>());
  EXPECT_EQ(FakeLevel::entries, 0);
}

TEST_F(StartupProceduresTest, AMissingSceneRowIsLoggedOnceAndNothingLoads) {
  LoadSceneStores("ProcedureLevel");
  GameEntry::Data->PreLoadAllData();
  Frames(3);
  GameEntry::Data->LoadAllData();
  procedures().StartProcedure<ProcedureLoadingScene>();
  // The Scene table holds only id 2, so 7 finds no row.
  procedures().Owner()->SetData<int>("NextSceneId", 7);
  // Capturing starts before the procedure is entered again, so a warning given on entry is counted
  // too.
  fw::LogCapture log;
  procedures().Owner()->ChangeState<ProcedureLoadingScene>();
  Frames(5);
  EXPECT_EQ(log.Count(fw::LogLevel::Warning, "Can not can scene data id :'7'."), 1u);
  EXPECT_TRUE(fw::ModuleRegistry::Get<fw::SceneManager>().GetLoadedSceneAssetNames().empty());
}

// Group rows whose store order is neither by name nor by depth, so only the store's order passes.
TEST_F(StartupProceduresTest, GroupsAreAddedInTheStoresOrderAndEachSoundGroupGetsItsSavedVolume) {
  Table("AssetsPath", {"1\tform\tAssets/GameMain/UI/UIForms/A.json\t0",
                       "2\tclip\tAssets/GameMain/Sounds/a.wav\t0"});
  Table("UIGroup", {"1\tz\tZeta\t30", "2\ta\tAlpha\t10", "3\tm\tMid\t20"});
  // The fourth cell is the group id, and the forms name groups 3, 1 and 2, giving Mid, Zeta,
  // Alpha. Sorting by id would give Zeta, Alpha, Mid, and by name or depth Alpha, Mid, Zeta.
  Table("UIForm", {"101\tf\tF1\t3\t1\tFalse\tFalse", "102\tf\tF2\t1\t1\tFalse\tFalse",
                   "103\tf\tF3\t2\t1\tFalse\tFalse"});
  Table("SoundPlayParam", {"1\tp\t0\tFalse\tFalse\t0\t1\t0\t1\t0\t0\t100\t1"});
  struct VolumeCase {
    const char* group;
    std::function<void()> saved;  // what the settings hold before the set-up
    float volume;
  };
  fw::SettingComponent& settings = *GameEntry::Setting;
  // Stored volumes are held within 0 and 1, so 3.5 becomes 1 and -0.5 becomes 0, while a missing
  // or unreadable value counts as full volume.
  const VolumeCase cases[] = {
      {"Zed", [] {}, 1.0f},  // missing: full volume
      {"Amp", [&] { settings.SetString("Setting.AmpVolume", "loud"); }, 1.0f},  // not a number
      {"Mid", [&] { settings.SetFloat("Setting.MidVolume", 0.25f); }, 0.25f},   // kept
      {"Hot", [&] { settings.SetFloat("Setting.HotVolume", 3.5f); }, 1.0f},     // above 1
      {"Neg", [&] { settings.SetFloat("Setting.NegVolume", -0.5f); }, 0.0f},    // below 0
  };
  std::vector<std::string> groupRows, soundRows;
  int id = 1;
  // Ids follow the case order, Zed 1 to Neg 5, while the sound rows run from 5 down to 1; the
  // store therefore lists Neg, Hot, Mid, Amp, Zed.
  for (const VolumeCase& c : cases) {
    groupRows.push_back(std::to_string(id) + "\tg\t" + c.group + "\t1\tFalse\tFalse\t1");
    // Sounds name the groups last to first: the store keeps the order its sounds name them in.
    soundRows.insert(soundRows.begin(),
                     std::to_string(id) + "\ts\tS\t2\t" + std::to_string(id) + "\t1");
    ++id;
    c.saved();
  }
  Table("SoundGroup", groupRows);
  Table("Sound", soundRows);
  GameEntry::Data->dataItems = {{true, "Ombrel.Data.DataAssetsPath"},
                                {true, "Ombrel.Data.DataUI"},
                                {true, "Ombrel.Data.DataSound"}};
  GameEntry::Data->CreateConfiguredData();
  GameEntry::Data->PreLoadAllData();
  Frames(3);
  GameEntry::Data->LoadAllData();

  std::vector<std::string> uiStore, uiAdded, soundStore, soundAdded;
  for (auto* g : GameEntry::Data->GetData<Data::DataUI>()->GetAllUIGroupData())
    uiStore.push_back("UI Group - " + g->Name());
  for (auto* g : GameEntry::Data->GetData<Data::DataSound>()->GetAllSoundGroupData())
    soundStore.push_back(g->Name());
  // The store orders are pinned down first, so the later comparisons can not pass on two lists
  // that are both empty or both sorted.
  ASSERT_EQ(uiStore,
            (std::vector<std::string>{"UI Group - Mid", "UI Group - Zeta", "UI Group - Alpha"}));
  ASSERT_EQ(soundStore, (std::vector<std::string>{"Neg", "Hot", "Mid", "Amp", "Zed"}));
  // Has to be installed before SetUIComponent runs; it notes each group object's name as its
  // helper is made, which records the order of adding.
  fw::ModuleRegistry::Get<fw::UIManager>().SetUIGroupHelperFactory([&](eng::GameObject& object) {
    uiAdded.push_back(object.name());
    return object.AddComponent<fw::UIGroupHelper>();
  });

  // Used directly, outside the manager, so only the two set-up steps run and none of the
  // procedure's own entry or updates.
  ProcedurePreload preload;
  preload.SetUIComponent();
  preload.SetSoundComponent();
  EXPECT_EQ(uiAdded, uiStore);
  for (auto* g : GameEntry::Sound->GetAllSoundGroups()) soundAdded.push_back(g->Name());
  EXPECT_EQ(soundAdded, soundStore);

  fw::SettingManager saved;  // what reached the file
  for (const VolumeCase& c : cases) {
    const std::string key = std::string("Setting.") + c.group + "Volume";
    EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup(c.group)->Volume(), c.volume) << c.group;
    // The corrected volume is written back as well: Zed, which had no setting, now has 1, and the
    // text stored for Amp has become a number.
    EXPECT_FLOAT_EQ(saved.GetFloat(key, -1), c.volume) << key;
  }
}

}  // namespace
