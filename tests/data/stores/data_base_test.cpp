// The store base: hooks, loaded flags per requested asset, and load events that count only when
// they carry this very store as user data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/stores/data_base.h"
#include "framework/config/config_manager.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "store_fixture.h"

namespace Ombrel::Data {
namespace {

// Records the order in which the base calls its hooks and makes the loading methods callable from
// a test. Tables named in preloadTables are requested from inside the preload hook, as a real
// store would do.
class ProbeStore : public DataBase {
 public:
  using DataBase::LoadConfig;
  using DataBase::LoadDataTable;
  using DataBase::Subscribe;
  std::vector<std::string> calls;
  std::vector<std::string> preloadTables;

 protected:
  void OnInit() override { calls.push_back("init"); }
  void OnPreload() override {
    calls.push_back("preload");
    for (const auto& t : preloadTables) LoadDataTable(t);
  }
  void OnLoad() override { calls.push_back("load"); }
  void OnUnload() override { calls.push_back("unload"); }
  void OnShutdown() override { calls.push_back("shutdown"); }
};

using DataBaseTest = StoreFixture;

// Loaded flags are kept under the full asset path, although a table is requested by its short
// name. The same path is the key under which the fixture serves the file.
const std::string kHeroLevel = "Assets/GameMain/DataTables/HeroLevel.bytes";

TEST_F(DataBaseTest, StepsRunTheirHooks) {
  ProbeStore store;
  store.Init();
  store.Preload();
  store.Load();
  store.Unload();  // never subscribed through Subscribe: only the hook runs
  store.Shutdown();
  EXPECT_EQ(store.calls,
            (std::vector<std::string>{"init", "preload", "load", "unload", "shutdown"}));
}

TEST_F(DataBaseTest, ReadyOnlyOnceItsOwnSuccessEventArrives) {
  Table("HeroLevel", {"1\t10"});
  ProbeStore store, other;
  // A store that has requested nothing has nothing to wait for, so it counts as ready.
  EXPECT_TRUE(store.IsPreloadReady());
  store.preloadTables = {"HeroLevel"};
  store.Preload();
  // Preloading is what makes a store listen for load events. The other store asks for no table but
  // must listen to receive the event fired for it below.
  other.Preload();
  EXPECT_FALSE(store.IsPreloadReady());
  // The entry exists as soon as the table is requested and stays false until the matching event
  // arrives.
  EXPECT_EQ(store.LoadedFlags().at(kHeroLevel), false);

  // The same asset answered for another requester changes nothing here; that requester takes it
  // (the entry is added when it had not asked).
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  events.Fire(nullptr, fw::LoadDataTableSuccessEventArgs::Create(kHeroLevel, 0, &other));
  // Firing only queues the event; the update delivers it to the handlers.
  events.Update(0, 0);
  EXPECT_FALSE(store.IsPreloadReady());
  EXPECT_EQ(other.LoadedFlags().at(kHeroLevel), true);

  fw::LogCapture log;
  Pump();
  EXPECT_TRUE(store.IsPreloadReady());
  // Both stores are listening when the real event arrives, but only the requester takes it, so the
  // line is logged once.
  EXPECT_EQ(log.Count(fw::LogLevel::Info, "Load data table '" + kHeroLevel + "' OK."), 1u);
  // Loading removes the handlers tied to these two local objects, so none is left behind in the
  // event pool when they go out of scope.
  store.Load();
  other.Load();
}

TEST_F(DataBaseTest, AFailedTableLeavesTheStoreNotReadyAndNamesTheAssetTwice) {
  ProbeStore store;
  store.preloadTables = {"HeroLevel"};  // no such file is served
  fw::LogCapture log;
  store.Preload();
  Pump(5);
  EXPECT_FALSE(store.IsPreloadReady());
  ASSERT_EQ(log.CountAt(fw::LogLevel::Error), 1u);
  const std::string& line = log.lines().back().text;
  // A result of 0 from rfind with position 0 means the line starts with this text. The reason that
  // follows is left open, so its wording may change.
  EXPECT_EQ(line.rfind("Can not load data table '" + kHeroLevel + "' from '" + kHeroLevel +
                           "' with error message '",
                       0),
            0u)
      << line;
  // Kept for the start-up, which stops on it instead of waiting for ever.
  ASSERT_EQ(store.LoadErrors().size(), 1u);
  // The stored error names the kind of asset and its path before the reason, so it can be reported
  // without the log.
  EXPECT_EQ(store.LoadErrors()[0].rfind("data table '" + kHeroLevel + "': ", 0), 0u)
      << store.LoadErrors()[0];
  store.Load();
}

TEST_F(DataBaseTest, ACorruptTableFileFailsThroughTheFailureEvent) {
  // The row states 3 bytes and the file ends after 2 of them.
  files[kHeroLevel] = std::string("\x03\x03\x96", 3);
  ProbeStore store;
  store.preloadTables = {"HeroLevel"};
  fw::LogCapture log;
  store.Preload();
  Pump(5);
  EXPECT_FALSE(store.IsPreloadReady());
  // The damaged file is reported as one logged failure, and no exception escapes from Pump.
  ASSERT_EQ(log.CountAt(fw::LogLevel::Error), 1u);
  EXPECT_NE(log.lines().back().text.find("Can not load data table '" + kHeroLevel + "'"),
            std::string::npos);
  store.Load();
}

TEST_F(DataBaseTest, ConfigAndDictionaryEventsMarkTheirAssets) {
  ProbeStore store;
  store.Preload();
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  fw::LogCapture log;
  // The events are fired by hand with this store as user data. It had not requested either asset,
  // and the success still adds an entry for its path.
  events.Fire(nullptr, fw::LoadConfigSuccessEventArgs::Create(
                           "Assets/GameMain/Configs/DefaultConfig.txt", 0, &store));
  events.Fire(nullptr, fw::LoadDictionaryFailureEventArgs::Create("D.json", "broken", &store));
  events.Update(0, 0);
  EXPECT_EQ(store.LoadedFlags().at("Assets/GameMain/Configs/DefaultConfig.txt"), true);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info,
                           "Load config 'Assets/GameMain/Configs/DefaultConfig.txt' OK."));
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Error,
                   "Can not load dictionary 'D.json' from 'D.json' with error message 'broken'."));
  store.Load();
  // After Load the handlers are gone: a late event is not taken.
  events.Fire(nullptr, fw::LoadConfigSuccessEventArgs::Create("Late.txt", 0, &store));
  events.Update(0, 0);
  // Checks for the entry itself, because a flag left at false would mean the event had been partly
  // handled.
  EXPECT_EQ(store.LoadedFlags().count("Late.txt"), 0u);
}

TEST_F(DataBaseTest, AConfigRequestIsTrackedUntilItLoads) {
  files["Assets/GameMain/Configs/Game.txt"] = "\tSpeed\tcomment\t2\n";
  ProbeStore store;
  store.Preload();
  store.LoadConfig("Game");
  EXPECT_FALSE(store.IsPreloadReady());
  // The config manager is updated before the event pool, so an event it fires can be delivered in
  // the same turn.
  for (int i = 0; i < 3; ++i) {
    fw::ModuleRegistry::Get<fw::ConfigManager>().Update(0.016f, 0.016f);
    fw::ModuleRegistry::Get<fw::EventPool>().Update(0.016f, 0.016f);
  }
  EXPECT_TRUE(store.IsPreloadReady());
  EXPECT_EQ(store.LoadedFlags().count("Assets/GameMain/Configs/Game.txt"), 1u);
  store.Load();
  // This test drove the config manager itself, so it also shuts it down and leaves no loaded
  // config behind.
  fw::ModuleRegistry::Get<fw::ConfigManager>().Shutdown();
}

TEST_F(DataBaseTest, RequestingATableTwiceFails) {
  ProbeStore store;
  store.LoadDataTable("HeroLevel");
  // The second request throws at once, while the first is still waiting to be delivered, so a
  // store must name a table only once.
  EXPECT_THROW(store.LoadDataTable("HeroLevel"), fw::FrameworkException);
}

TEST_F(DataBaseTest, UnloadDropsTheStoresOwnSubscriptions) {
  ProbeStore store;
  int calls = 0;
  auto handler = fw::EventHandler::Keyed(&store, 7, [&](void*, fw::GameEventArgs&) { ++calls; });
  // Subscribing through the store, and not directly on the event pool, is what lets Unload find
  // the handler and remove it. The count going from 1 to 0 shows this without the event being
  // fired.
  store.Subscribe(fw::LoadSceneSuccessEventArgs::EventId, handler);
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  EXPECT_EQ(events.Count(fw::LoadSceneSuccessEventArgs::EventId), 1u);
  store.Unload();
  EXPECT_EQ(events.Count(fw::LoadSceneSuccessEventArgs::EventId), 0u);
  EXPECT_EQ(store.calls, (std::vector<std::string>{"unload"}));
}

}  // namespace
}  // namespace Ombrel::Data
