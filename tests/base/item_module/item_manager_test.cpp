/*
 * Exercises the item manager without an engine, with fakes for the items, the item helper and the
 * group helper. ShowItem either takes an instance of the same asset from the group's pool and
 * shows it inside the call, or asks the resource manager for the asset and finishes in a later
 * Frame(). The helper then makes the instance and its item, which counts the calls it receives.
 * Hiding takes an item out at once, while its recycling waits for the next update. The tests
 * follow this path through reuse, cancelled loads, failures and shutdown.
 */
#include "base/item_module/item_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "framework/core/framework_exception.h"
#include "framework/log/log.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using fw::item::IItem;
using fw::item::IItemGroup;
using fw::item::ItemManager;

constexpr const char* kBox = "Assets/GameMain/Items/Box.json";
constexpr const char* kBall = "Assets/GameMain/Items/Ball.json";

// An item as the manager sees it, recording what it is told.
class FakeItem : public IItem {
 public:
  explicit FakeItem(void* handle) : handle_(handle) {}
  int Id() const override { return id; }
  const std::string& ItemAssetName() const override { return asset; }
  void* Handle() const override { return handle_; }
  IItemGroup* ItemGroup() const override { return group; }
  // Runs again each time a pooled instance is shown, with a new id and isNewInstance false, so the
  // fields are overwritten while the counters keep adding up.
  void OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup,
              bool isNewInstance, void*) override {
    id = itemId;
    asset = itemAssetName;
    group = itemGroup;
    lastNewInstance = isNewInstance;
    ++inits;
  }
  void OnRecycle() override { ++recycles; }
  void OnShow(void*) override { ++shows; }
  void OnHide(bool isShutdown, void*) override {
    ++hides;
    hiddenAtShutdown = isShutdown;
  }
  void OnUpdate(float, float) override {
    ++updates;
    // Runs after the count, so an item that hides itself from this hook still has this update on
    // record.
    if (onUpdate) onUpdate();
  }

  int id = 0;
  std::string asset;
  IItemGroup* group = nullptr;
  bool lastNewInstance = false;
  bool hiddenAtShutdown = false;
  int inits = 0, recycles = 0, shows = 0, hides = 0, updates = 0;
  std::function<void()> onUpdate;

 private:
  void* handle_;
};

// Instances are plain tokens; one FakeItem per instance, as an engine object keeps its component.
class FakeHelper : public fw::item::IItemHelper {
 public:
  void* InstantiateItem(const fw::AssetPtr&) override {
    // Each token has its own allocation, so the pointer handed out stays valid when the vector
    // grows.
    tokens.push_back(std::make_unique<int>(0));
    return tokens.back().get();
  }
  IItem* CreateItem(void* instance, IItemGroup*, void*) override {
    // The first call for an instance makes its item and later calls return the same one. A reused
    // instance therefore keeps its counters, and tests can compare item pointers.
    auto& item = items[instance];
    if (!item) item = std::make_unique<FakeItem>(instance);
    return item.get();
  }
  // Called in two forms. An asset that arrives for a cancelled show comes with a null instance and
  // is unloaded here; an instance freed at shutdown comes without an asset. The list keeps both,
  // for example {kBox, nullptr} for the first form.
  void ReleaseItem(const fw::AssetPtr& asset, void* instance) override {
    released.push_back({asset ? asset->name() : "", instance});
    if (asset) fw::ModuleRegistry::Get<fw::ResourceManager>().UnloadAsset(asset);
  }
  FakeItem* ItemOf(void* instance) {
    return items.count(instance) ? items[instance].get() : nullptr;
  }

  std::vector<std::unique_ptr<int>> tokens;
  std::map<void*, std::unique_ptr<FakeItem>> items;
  std::vector<std::pair<std::string, void*>> released;
};

// Has no behaviour of its own. Its address is enough to tell which helper a group was given.
class GroupMarker : public fw::item::IItemGroupHelper {};

class ItemManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "GameMain/Items");
    std::ofstream(folder / "GameMain/Items/Box.json") << R"({"root": {"name": "Box"}})";
    std::ofstream(folder / "GameMain/Items/Ball.json") << R"({"root": {"name": "Ball"}})";
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetReadOnlyPath(folder.string());
    manager = &fw::ModuleRegistry::Get<ItemManager>();
    // AddItemGroup needs the pool manager, and ShowItem needs the resource manager and the item
    // helper, so all three are set before any group or item.
    manager->SetObjectPoolManager(&fw::ModuleRegistry::Get<fw::ObjectPoolManager>());
    manager->SetResourceManager(&fw::ModuleRegistry::Get<fw::ResourceManager>());
    manager->SetItemHelper(&helper);
    // The numbers are the release interval 60, capacity 16, expire time 60 and priority 0.
    manager->AddItemGroup("Pickup", 60, 16, 60, 0, &marker);
    manager->AddShowItemSuccess(this, [this](void*, fw::item::core::ShowItemSuccessEventArgs& e) {
      successes.push_back({e.Item->Id(), e.Duration});
    });
  }
  // The manager was given plain pointers to helper and marker, so the modules are shut down while
  // these members still exist.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  void Frame() { fw::ModuleRegistry::Update(0.02f, 0.02f); }
  // The cast holds because FakeHelper::CreateItem is the source of the items here. An unknown id
  // stays null.
  FakeItem* Shown(int id) { return static_cast<FakeItem*>(manager->GetItem(id)); }
  size_t LoadedAssets() {
    return fw::ModuleRegistry::Get<fw::ResourceManager>().loadedAssetCount();
  }

  TempDir folder{"item_manager"};
  FakeHelper helper;
  GroupMarker marker;
  ItemManager* manager = nullptr;
  std::vector<std::pair<int, float>> successes;
};

// Turns the result of a call into a text, so that a table of cases can be compared in one loop. A
// call that does not throw gives a text that matches no expected message.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const fw::FrameworkException& e) {
    return e.what();
  }
  return "(no exception)";
}

TEST_F(ItemManagerTest, MisuseRaisesTheExpectedTexts) {
  manager->ShowItem(1, kBox, "Pickup");  // loading
  manager->ShowItem(2, kBall, "Pickup");
  Frame();
  ASSERT_TRUE(manager->HasItem(2));
  // Item 1 still uses the only Box instance, so the pool has none to give and this show has to
  // load.
  manager->ShowItem(3, kBox, "Pickup");  // loading again

  ItemManager bare;
  FakeHelper otherHelper;
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string expected;
  };
  // The order of the cases matters. The bare manager gets its resource manager inside the "no item
  // helper" case, so the check for a missing resource manager has to come before it.
  std::vector<Case> cases = {
      {"an id shown twice while it loads", [&] { manager->ShowItem(3, kBall, "Pickup"); },
       "Item '3' is already being loaded."},
      {"an id shown twice after it shows", [&] { manager->ShowItem(2, kBall, "Pickup"); },
       "Item id '2' is already exist."},
      {"a missing group", [&] { manager->ShowItem(9, kBox, "Nowhere"); },
       "Item group 'Nowhere' is not exist."},
      {"an empty asset name", [&] { manager->ShowItem(9, "", "Pickup"); },
       "Item asset name is invalid."},
      {"an empty group name", [&] { manager->ShowItem(9, kBox, ""); },
       "Item group name is invalid."},
      {"hiding an unknown id", [&] { manager->HideItem(42); }, "Can not find item '42'."},
      {"hiding a none item", [&] { manager->HideItem(static_cast<IItem*>(nullptr)); },
       "Item is invalid."},
      {"a none results list", [&] { manager->GetAllLoadedItems(nullptr); }, "Results is invalid."},
      {"a group without helper", [&] { manager->AddItemGroup("Other", 1, 1, 1, 0, nullptr); },
       "Item group helper is invalid."},
      {"no resource manager", [&] { bare.ShowItem(1, kBox, "Pickup"); },
       "You must set resource manager first."},
      {"no item helper",
       [&] {
         bare.SetResourceManager(&fw::ModuleRegistry::Get<fw::ResourceManager>());
         bare.ShowItem(1, kBox, "Pickup");
       },
       "You must set item helper first."},
      {"no object pool manager", [&] { bare.AddItemGroup("G", 1, 1, 1, 0, &marker); },
       "You must set object pool manager first."},
      {"a none helper", [&] { bare.SetItemHelper(nullptr); }, "Item helper is invalid."},
      {"a none resource manager", [&] { bare.SetResourceManager(nullptr); },
       "Resource manager is invalid."},
      {"a none pool manager", [&] { bare.SetObjectPoolManager(nullptr); },
       "Object pool manager is invalid."},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.expected) << c.what;
  EXPECT_EQ(manager->ItemCount(), 2) << "nothing refused changed the manager";
  // No frame has run since the show of 3, so it is still loading, and none of the refused calls
  // added or removed an id.
  EXPECT_EQ(manager->GetAllLoadingItemIds(), std::vector<int>{3});
}

TEST_F(ItemManagerTest, HidingWhileLoadingFreesTheIdAtOnceAndReleasesTheArrivingAsset) {
  manager->ShowItem(7, kBox, "Pickup");
  manager->HideItem(7);
  EXPECT_FALSE(manager->IsLoadingItem(7));
  EXPECT_FALSE(manager->HasItem(7));
  // Another asset under the same id, so the name of the item that appears tells which of the two
  // loads was used.
  manager->ShowItem(7, kBall, "Pickup");  // the id is free again at once
  Frame();
  Frame();
  ASSERT_TRUE(manager->HasItem(7));
  EXPECT_EQ(manager->GetItem(7)->ItemAssetName(), kBall) << "only the second show stands";
  EXPECT_EQ(successes.size(), 1u);
  ASSERT_EQ(helper.released.size(), 1u);
  EXPECT_EQ(helper.released[0], (std::pair<std::string, void*>{kBox, nullptr}))
      << "the dropped asset went back";
  EXPECT_EQ(helper.tokens.size(), 1u) << "the dropped asset was never instantiated";
  // Only Ball remains loaded, as Box was unloaded through the helper when it arrived.
  EXPECT_EQ(LoadedAssets(), 1u);
}

TEST_F(ItemManagerTest, HideAllLoadingItemsDropsEveryPendingLoad) {
  manager->ShowItem(1, kBox, "Pickup");
  manager->ShowItem(2, kBall, "Pickup");
  manager->HideAllLoadingItems();
  EXPECT_TRUE(manager->GetAllLoadingItemIds().empty());
  Frame();
  EXPECT_EQ(manager->ItemCount(), 0);
  EXPECT_EQ(helper.released.size(), 2u);
  EXPECT_EQ(LoadedAssets(), 0u);
}

TEST_F(ItemManagerTest, ASecondShowReusesThePooledInstanceWithoutLoading) {
  manager->ShowItem(1, kBox, "Pickup");
  Frame();
  FakeItem* first = Shown(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->lastNewInstance);
  EXPECT_GT(successes.at(0).second, -1.f);
  manager->HideItem(1);
  EXPECT_EQ(first->hides, 1);
  EXPECT_FALSE(manager->HasItem(1));
  EXPECT_EQ(first->recycles, 0) << "recycling waits for the next update";
  // The hidden item is recycled in this update, and only then can its instance serve another show.
  Frame();
  EXPECT_EQ(first->recycles, 1);

  // The serial grows by one with each load request. It stays the same for the pooled show below
  // and rises by one for the Ball show at the end.
  const int serialBefore = manager->LastSerial();
  manager->ShowItem(2, kBox, "Pickup");
  ASSERT_TRUE(manager->HasItem(2)) << "shown at once, inside the call";
  EXPECT_EQ(Shown(2), first) << "the same instance";
  EXPECT_FALSE(first->lastNewInstance);
  // A pooled show takes no loading time, so its reported duration is exactly 0.
  EXPECT_EQ(successes.back(), (std::pair<int, float>{2, 0.f}));
  EXPECT_EQ(manager->LastSerial(), serialBefore) << "no load was requested";
  EXPECT_EQ(fw::ModuleRegistry::Get<fw::ResourceManager>().loadingAssetCount(), 0u);
  EXPECT_EQ(helper.tokens.size(), 1u);

  // Another asset is not served from that pool.
  manager->ShowItem(3, kBall, "Pickup");
  EXPECT_TRUE(manager->IsLoadingItem(3));
  EXPECT_EQ(manager->LastSerial(), serialBefore + 1);
}

TEST_F(ItemManagerTest, AnItemHiddenDuringItsOwnUpdateDoesNotStopTheOthers) {
  for (int id : {1, 2, 3, 4}) manager->ShowItem(id, kBox, "Pickup");
  Frame();
  ASSERT_EQ(manager->ItemCount(), 4);
  Shown(2)->onUpdate = [&] { manager->HideItem(2); };  // hides itself
  // Items update in the order they were shown, so 3 hides 4 before the turn of 4 comes.
  Shown(3)->onUpdate = [&] { manager->HideItem(4); };  // hides the next one
  // The pointers are taken before the frame, because GetItem no longer finds 2 and 4 afterwards.
  // The helper owns the items, so the pointers stay valid.
  FakeItem* one = Shown(1);
  FakeItem* two = Shown(2);
  FakeItem* three = Shown(3);
  FakeItem* four = Shown(4);
  // The frame that showed the items may already have updated them, so the checks compare with
  // these counts and not with zero.
  int before[] = {one->updates, two->updates, three->updates, four->updates};
  Frame();
  EXPECT_EQ(one->updates, before[0] + 1);
  EXPECT_EQ(two->updates, before[1] + 1);
  EXPECT_EQ(three->updates, before[2] + 1) << "the item after a self-hiding one still updates";
  EXPECT_EQ(four->updates, before[3]) << "an item hidden before its turn is skipped";
  // Four shown less the two hidden leaves 2, and the manager and the group have to agree on it.
  EXPECT_EQ(manager->ItemCount(), 2);
  EXPECT_EQ(manager->GetItemGroup("Pickup")->ItemCount(), 2);
}

TEST_F(ItemManagerTest, AddingAGroupTwiceKeepsTheFirstSettings) {
  GroupMarker other;
  EXPECT_TRUE(manager->AddItemGroup("Effect", 5, 3, 7, 2, &marker));
  // Each value and the helper differ from the first call, so a setting taken over from this one
  // would show up in the checks below.
  EXPECT_FALSE(manager->AddItemGroup("Effect", 50, 30, 70, 20, &other));
  IItemGroup* group = manager->GetItemGroup("Effect");
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->InstanceAutoReleaseInterval(), 5);
  EXPECT_EQ(group->InstanceCapacity(), 3);
  EXPECT_FLOAT_EQ(group->InstanceExpireTime(), 7);
  EXPECT_EQ(group->InstancePriority(), 2);
  EXPECT_EQ(group->Helper(), &marker);
  EXPECT_EQ(manager->ItemGroupCount(), 2);
  EXPECT_TRUE(
      fw::ModuleRegistry::Get<fw::ObjectPoolManager>().HasObjectPool<fw::item::ItemInstanceObject>(
          "Item Instance Pool (Effect)"));
}

TEST_F(ItemManagerTest, ALoadFailureGoesToTheSubscribersOrIsRaised) {
  fw::LogCapture log;
  manager->ShowItem(1, "Assets/GameMain/Items/Missing.json", "Pickup");
  Frame();
  EXPECT_FALSE(manager->IsLoadingItem(1)) << "the id is free after a failure";
  EXPECT_TRUE(log.Contains(
      fw::LogLevel::Error,
      "Load Item failure, asset name 'Assets/GameMain/Items/Missing.json', status 'NotExist'"))
      << "with nobody subscribed the failure is raised (and logged by the resource manager's "
         "guard)";

  std::vector<std::pair<int, std::string>> failures;
  // From here a failure goes to this handler. Before, with no subscriber, it was raised as an
  // exception.
  manager->AddShowItemFailure(this, [&](void*, fw::item::core::ShowItemFailureEventArgs& e) {
    failures.push_back({e.ItemId, e.ItemGroupName});
  });
  // The same id is accepted again because the failed load has let it go.
  manager->ShowItem(1, "Assets/GameMain/Items/Missing.json", "Pickup");
  Frame();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], (std::pair<int, std::string>{1, "Pickup"}));
}

TEST_F(ItemManagerTest, HideCompleteReportsAndShutdownHidesWithTheShutdownFlag) {
  std::vector<int> hidden;
  manager->AddHideItemComplete(this, [&](void*, fw::item::core::HideItemCompleteEventArgs& e) {
    hidden.push_back(e.ItemId);
    // This is also checked for the hide during Shutdown, so items have to be hidden while their
    // group can still be looked up.
    EXPECT_EQ(e.ItemGroup, manager->GetItemGroup("Pickup"));
  });
  manager->ShowItem(1, kBox, "Pickup");
  manager->ShowItem(2, kBall, "Pickup");
  Frame();
  FakeItem* one = Shown(1);
  FakeItem* two = Shown(2);
  manager->HideItem(two);
  EXPECT_EQ(hidden, std::vector<int>{2});
  EXPECT_FALSE(two->hiddenAtShutdown);

  // Item 2 is already hidden but has had no update since, so it is not recycled yet. Shutdown
  // hides only item 1, yet has to free both instances.
  manager->Shutdown();
  EXPECT_EQ(one->hides, 1);
  EXPECT_TRUE(one->hiddenAtShutdown);
  EXPECT_EQ(hidden, (std::vector<int>{2, 1}));
  EXPECT_EQ(manager->ItemCount(), 0);
  EXPECT_EQ(manager->ItemGroupCount(), 0);
  EXPECT_EQ(helper.released.size(), 2u) << "both instances were freed with their group's pool";
  for (auto& [asset, instance] : helper.released)
    EXPECT_EQ(asset, "") << "no asset is handed back at shutdown";
  EXPECT_FALSE(
      fw::ModuleRegistry::Get<fw::ObjectPoolManager>().HasObjectPool<fw::item::ItemInstanceObject>(
          "Item Instance Pool (Pickup)"));
}

}  // namespace
