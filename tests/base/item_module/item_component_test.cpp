/*
 * Runs the item component inside a small engine world, with real resource and event modules and an
 * item file in a temporary folder. ShowItem starts a load or takes a pooled instance, the item
 * gets a logic of the requested class, and a success or failure event goes out through the event
 * pool. The fixture subscribes to both events and keeps what arrives, while CrateLogic counts its
 * own callbacks in a Calls object owned by the fixture. Loads complete only inside Frame(), so the
 * tests mostly call, run a frame and then check.
 */
#include "base/item_module/item_component.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/item_module/item_events.h"
#include "base/item_module/show_item_info.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/core/framework_driver.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using fw::item::Item;
using fw::item::ItemComponent;

constexpr const char* kCrate = "Assets/GameMain/Items/Crate.json";

// Lives in the fixture, which is built anew for each test, so the counts start at zero.
struct Calls {
  int init = 0, show = 0, hide = 0, recycle = 0, update = 0;
  void* lastShowData = nullptr;
};

class CrateLogic : public fw::item::ItemLogic {
 public:
  // The component creates the logic objects itself, so a test has no instance to set up
  // beforehand. Static members reach all of them, and since they outlive a test, SetUp sets both
  // again.
  static inline Calls* calls = nullptr;
  static inline bool throwOnShow = false;
  void OnInit(void* userData) override {
    ItemLogic::OnInit(userData);
    ++calls->init;
  }
  void OnShow(void* userData) override {
    ItemLogic::OnShow(userData);
    ++calls->show;
    calls->lastShowData = userData;
    // Thrown after the base call and the count, so the item has already been shown when the error
    // leaves the logic.
    if (throwOnShow) throw std::runtime_error("boom");
  }
  void OnHide(bool isShutdown, void* userData) override {
    ItemLogic::OnHide(isShutdown, userData);
    ++calls->hide;
  }
  void OnRecycle() override { ++calls->recycle; }
  void OnUpdate(float, float) override { ++calls->update; }
};

class OtherLogic : public fw::item::ItemLogic {};

// A launcher-like root with the framework components the item component needs, pumped frame by
// frame like the game's loop.
class ItemComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CrateLogic::calls = &calls;
    CrateLogic::throwOnShow = false;
    fw::item::RegisterItemComponent();
    fs::create_directories(folder / "GameMain/Items");
    std::ofstream(folder / "GameMain/Items/Crate.json")
        << R"({"root": {"name": "Crate", "children": [{"name": "Lid"}]}})";
    // The "Assets" part of an asset name stands for this folder: Assets/GameMain/Items/Crate.json
    // is read from GameMain/Items/Crate.json below it.
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetReadOnlyPath(folder.string());
    root = world.CreateObject("GameFramework");
    root->AddComponent<fw::BaseComponent>();
    root->AddComponent<fw::EventComponent>();
    root->AddComponent<fw::ResourceComponent>();
    component = root->AddComponent<ItemComponent>();
    // The same group is listed twice so that the repeated add can be observed. The list has to be
    // filled before the first frame, when the component reads it.
    component->itemGroups = {{"Pickup"}, {"Pickup"}};
    auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
    // Both handlers belong to the same owner, so the numbers 1 and 2 keep their keys apart.
    events.Subscribe(fw::item::ShowItemSuccessEventArgs::EventId,
                     fw::EventHandler::Keyed(this, 1, [this](void*, fw::GameEventArgs& e) {
                       auto& s = static_cast<fw::item::ShowItemSuccessEventArgs&>(e);
                       shown.push_back({s.Item, s.UserData});
                       // Filled together with shown, so the same index in both lists belongs to
                       // the same event.
                       shownLogic.push_back(s.ItemLogicType);
                     }));
    events.Subscribe(
        fw::item::ShowItemFailureEventArgs::EventId,
        fw::EventHandler::Keyed(this, 2, [this](void*, fw::GameEventArgs& e) {
          failures.push_back(static_cast<fw::item::ShowItemFailureEventArgs&>(e).ErrorMessage);
        }));
    Frame();  // the component sets itself up before its first frame
  }
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  // The world goes first, then the modules finish loads and deliver events, and destroyed objects
  // are removed last. One call is enough for a small file to load and for its success event to
  // arrive.
  void Frame() {
    world.RunUpdate(0.02f);
    fw::ModuleRegistry::Update(0.02f, 0.02f);
    world.FlushDestroyed();
  }

  eng::World world;
  eng::GameObject* root = nullptr;
  ItemComponent* component = nullptr;
  TempDir folder{"item_component"};
  Calls calls;
  std::vector<std::pair<Item*, void*>> shown;
  std::vector<std::type_index> shownLogic;
  std::vector<std::string> failures;
};

TEST_F(ItemComponentTest, SetsUpItsHelperRootAndGroupsOnce) {
  EXPECT_NE(root->Find("Item Helper"), nullptr);
  ASSERT_NE(root->Find("Item Instances/Item Group - Pickup"), nullptr);
  // Two groups were configured, but the second had the same name and was refused.
  EXPECT_EQ(component->ItemGroupCount(), 1);
  EXPECT_FALSE(component->AddItemGroup("Pickup"));
  EXPECT_TRUE(component->AddItemGroup("Effect", 1, 2, 3, 4));
  EXPECT_NE(root->Find("Item Instances/Item Group - Effect"), nullptr);
}

TEST_F(ItemComponentTest, AConfiguredGroupThatCanNotBeAddedIsAWarning) {
  // The second component works with the same item manager as the first, where "Pickup" already
  // exists.
  eng::GameObject* other = world.CreateObject("Other");
  fw::LogCapture log;
  auto* second = other->AddComponent<ItemComponent>();
  second->itemGroups = {{"Pickup"}};
  Frame();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Add item group 'Pickup' failure."));
}

TEST_F(ItemComponentTest, AShowArrivesQueuedWithItsLogicClassAndCallerData) {
  int record = 0;
  component->ShowItem<CrateLogic>(1, kCrate, "Pickup", &record);
  EXPECT_TRUE(component->IsLoadingItem(1));
  Frame();
  ASSERT_TRUE(component->HasItem(1));
  EXPECT_EQ(calls.init, 1);
  EXPECT_EQ(calls.show, 1);
  EXPECT_EQ(calls.lastShowData, &record) << "the logic gets the caller's own user data";
  ASSERT_EQ(shown.size(), 1u) << "the success event is delivered in the event pool's update";
  Item* item = component->GetItem(1);
  EXPECT_EQ(shown[0], (std::pair<Item*, void*>{item, &record}));
  EXPECT_EQ(shownLogic[0], std::type_index(typeid(CrateLogic)));
  EXPECT_EQ(item->HandleObject()->parent(), root->Find("Item Instances/Item Group - Pickup"));
  EXPECT_TRUE(item->Logic()->Available());
  EXPECT_EQ(item->Logic()->Item(), item);
  EXPECT_EQ(fw::ReferencePool::UsingCount<fw::item::ShowItemInfo>(), 0u)
      << "the show info went back after the load";
}

TEST_F(ItemComponentTest, AReusedInstanceKeepsItsLogicAndGetsItsPlaceBack) {
  component->ShowItem<CrateLogic>(1, kCrate, "Pickup");
  Frame();
  Item* item = component->GetItem(1);
  eng::GameObject* object = item->HandleObject();
  eng::Transform& t = object->transform();
  // Taken before the object is moved, as this is the place it should return to when it is
  // recycled.
  eng::Vec2 position = t.localPosition();
  fw::item::ItemLogic* logic = item->Logic();

  object->SetParent(root);  // moved elsewhere, turned and scaled while shown
  t.SetLocalPosition({4, 5});
  t.SetLocalRotation(30);
  t.SetLocalScale({2, 3});
  object->GetChild(0)->SetLayer(7);
  component->HideItem(1);
  Frame();
  EXPECT_EQ(calls.recycle, 1);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(object->parent(), root->Find("Item Instances/Item Group - Pickup"));
  EXPECT_EQ(t.localPosition(), position);
  EXPECT_FLOAT_EQ(t.localRotation(), 0);
  EXPECT_EQ(t.localScale(), (eng::Vec2{1, 1}));
  EXPECT_EQ(object->GetChild(0)->layer(), 0)
      << "hiding restores the layer of the object and its children";

  component->ShowItem<CrateLogic>(2, kCrate, "Pickup");
  ASSERT_TRUE(component->HasItem(2)) << "from the pool, at once";
  EXPECT_EQ(component->GetItem(2), item);
  EXPECT_EQ(item->Logic(), logic) << "a logic of the same class survives recycling";
  EXPECT_EQ(calls.init, 1) << "and is not initialised again";
  EXPECT_EQ(calls.show, 2);
  EXPECT_TRUE(object->activeSelf());

  component->HideItem(2);
  // Recycling happens in this frame. Without it the instance would not be back in the pool for the
  // next show to take.
  Frame();
  component->ShowItem<OtherLogic>(3, kCrate, "Pickup");
  Frame();
  EXPECT_NE(dynamic_cast<OtherLogic*>(component->GetItem(3)->Logic()), nullptr)
      << "another class replaces the logic";
}

TEST_F(ItemComponentTest, AnItemWithoutLogicIsHiddenByItsObject) {
  // An empty logic type asks for an item with no logic component. With no logic to switch
  // visibility, the item turns its object on and off directly.
  component->ShowItem(1, fw::item::ItemLogicType{}, kCrate, "Pickup");
  Frame();
  Item* item = component->GetItem(1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Logic(), nullptr);
  EXPECT_TRUE(item->HandleObject()->activeSelf());
  component->HideItem(item);
  EXPECT_FALSE(item->HandleObject()->activeSelf());
}

TEST_F(ItemComponentTest, HidingWhileLoadingGivesTheShowInfoBackAndNothingAppears) {
  component->ShowItem<CrateLogic>(1, kCrate, "Pickup");
  // No frame has run, so the load is still open. The show info is returned inside this call and
  // not when the asset arrives.
  component->HideItem(1);
  EXPECT_EQ(fw::ReferencePool::UsingCount<fw::item::ShowItemInfo>(), 0u);
  Frame();
  Frame();
  EXPECT_FALSE(component->HasItem(1));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(calls.init, 0);
  EXPECT_EQ(fw::ModuleRegistry::Get<fw::ResourceManager>().loadedAssetCount(), 0u)
      << "the arriving template went back";
}

TEST_F(ItemComponentTest, FailuresAreLoggedAndFiredAndLogicErrorsStayWithTheirItem) {
  fw::LogCapture log;
  component->ShowItem<CrateLogic>(1, "Assets/GameMain/Items/Missing.json", "Pickup");
  EXPECT_THROW(component->ShowItem<CrateLogic>(2, kCrate, "Nowhere"), fw::FrameworkException);
  EXPECT_THROW(component->ShowItem<CrateLogic>(1, kCrate, "Pickup"), fw::FrameworkException)
      << "1 is loading";
  // The one info in use belongs to the first show, whose load has not failed yet. The two shows
  // that threw hold none.
  EXPECT_EQ(fw::ReferencePool::UsingCount<fw::item::ShowItemInfo>(), 1u)
      << "a refused show keeps no info";
  Frame();
  EXPECT_TRUE(log.Contains(
      fw::LogLevel::Warning,
      "Show item failure, item id '1', asset name 'Assets/GameMain/Items/Missing.json', item group "
      "name 'Pickup', error message 'Load Item failure, asset name "
      "'Assets/GameMain/Items/Missing.json', status 'NotExist'"));
  // One failure and not three: the refused shows threw to their caller and fired no event.
  EXPECT_EQ(failures.size(), 1u);

  CrateLogic::throwOnShow = true;
  component->ShowItem<CrateLogic>(3, kCrate, "Pickup");
  Frame();
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Error,
                   "Item '[3]Assets/GameMain/Items/Crate.json' OnShow with exception 'boom'."));
  EXPECT_TRUE(component->HasItem(3)) << "the item stands; its logic's error was swallowed";
  Frame();
  // The item is still updated after its OnShow threw. The exact number is left open, since the
  // frame that shows an item may already update it.
  EXPECT_GE(calls.update, 1);

  // A null item ends in a warning here, not in an exception.
  component->SetItemInstanceLocked(nullptr, true);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Item is invalid."));
}

}  // namespace
