/*
 * Shows items by table id through a pooled loader and checks how its bookkeeping differs from that
 * of the item component. The loader knows an item only from its arrival until it is hidden, while
 * the component may hold items the loader has forgotten, so several tests ask both. Shows complete
 * on later frames, and failures come back as events matched by serial. The last two tests follow
 * ownership: a logic that shows items has a loader of its own, and hiding the logic's item or
 * entity hides those items too.
 */
#include "shell/framework/item_loader/item_loader.h"

#include <gtest/gtest.h>

#include "base/data_module/data_component.h"
#include "base/item_module/item_component.h"
#include "base/item_module/item_events.h"
#include "data/stores/catalogue_stores.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/core/framework_driver.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/entity/entity_data.h"
#include "shell/framework/entity/entity_extension.h"
#include "shell/framework/entity/entity_loader.h"
#include "shell/framework/item_loader/item_extension.h"
#include "shell/framework/logic/entity_logic_with_data.h"
#include "shell/framework/logic/item_logic_ex.h"
#include "support/stand_in_sprites.h"

namespace {

constexpr int kDemoItem = 1;      // the item table's demo item, in the group "Item"
constexpr int kMapCoin = 110001;  // an entity of the entity table

// Adds nothing to its base; it gives the tests a concrete logic class to show and to cast back to.
class BoxLogic : public Ombrel::ItemLogicEx {};
class CoinLogic : public Ombrel::EntityLogicEx {};

// The catalogue stores over the build's compiled tables and an item component with the item
// table's group, under a world pumped frame by frame.
class ItemLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::item::RegisterItemComponent();
    Ombrel::test_support::UseStandInSprites();  // the entity templates draw with sprites
    Ombrel::Data::RegisterCatalogueStores();
    auto* root = world.CreateObject("GameFramework");
    root->AddComponent<fw::BaseComponent>();
    root->AddComponent<fw::EventComponent>();
    root->AddComponent<fw::ResourceComponent>();
    Ombrel::GameEntry::Item = root->AddComponent<fw::item::ItemComponent>();
    // The group has to be listed before the first Frame starts the component, since the demo item
    // is shown in "Item".
    Ombrel::GameEntry::Item->itemGroups = {{"Item"}};
    Ombrel::GameEntry::Entity = root->AddComponent<fw::EntityComponent>();
    Ombrel::GameEntry::Data = root->AddComponent<fw::data::DataComponent>();
    // Filled before the first Frame, so the items are configured when the data component starts;
    // the preload that follows relies on that.
    Ombrel::GameEntry::Data->dataItems = {{true, "Ombrel.Data.DataAssetsPath"},
                                          {true, "Ombrel.Data.DataPoolParam"},
                                          {true, "Ombrel.Data.DataEntity"},
                                          {true, "Ombrel.Data.DataItem"}};
    Frame();  // the components start
    Ombrel::GameEntry::Data->PreLoadAllData();
    Frames(3);
    Ombrel::GameEntry::Data->LoadAllData();
    loader = Ombrel::ItemLoader::Create(this);
  }
  void TearDown() override {
    // Released while the item component and the modules still exist. The globals are cleared
    // afterwards because their components belong to world, which outlives TearDown only until the
    // fixture is destroyed.
    fw::ReferencePool::Release(loader);
    fw::ModuleRegistry::ShutdownAll();
    Ombrel::GameEntry::Data = nullptr;
    Ombrel::GameEntry::Item = nullptr;
    Ombrel::GameEntry::Entity = nullptr;
  }
  // One frame in fixed order: the world's components, then the modules, then the removal of
  // objects destroyed on the way, so none of them lingers into the next frame.
  void Frame() {
    world.RunUpdate(1 / 60.f);
    fw::ModuleRegistry::Update(1 / 60.f, 1 / 60.f);
    world.FlushDestroyed();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Asks the component itself, past the loader's own records. Valid only between SetUp and
  // TearDown, because it dereferences the global.
  fw::item::ItemComponent& Items() { return *Ombrel::GameEntry::Item; }

  eng::World world;
  Ombrel::ItemLoader* loader = nullptr;
};

// First in the file: a fresh run hands out item serial 1 whatever the entity serials are.
TEST_F(ItemLoaderTest, TheFirstItemSerialIsOneApartFromEntitySerials) {
  // Moves the entity counter to 2 before any item is shown. With a shared counter the first item
  // would get 3 instead of 1, and the last entity serial would not stay at 2.
  Ombrel::EntityExtension::GenerateSerialId();
  Ombrel::EntityExtension::GenerateSerialId();
  int first = loader->ShowItem(kDemoItem);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(loader->ShowItem(kDemoItem), first + 1);
  EXPECT_EQ(Ombrel::EntityExtension::LastSerialId(), 2) << "entity serials are not touched";
}

TEST_F(ItemLoaderTest, AShowWithoutALogicClassShowsAnItemWithoutLogic) {
  fw::item::Item* got = nullptr;
  int serial = loader->ShowItem(kDemoItem, [&](fw::item::Item* item) { got = item; });
  EXPECT_FALSE(loader->HasItem(serial)) << "the show completes on a later frame";
  Frames(2);
  ASSERT_TRUE(loader->HasItem(serial));
  fw::item::Item* item = loader->GetItem(serial);
  // The callback must receive the same object that the loader returns for the serial.
  EXPECT_EQ(got, item);
  EXPECT_EQ(item->Id(), serial) << "the serial is the item id";
  EXPECT_EQ(item->ItemAssetName(), "Assets/GameMain/Items/DemoItem.json");
  EXPECT_EQ(item->ItemGroup()->Name(), "Item");
  EXPECT_EQ(item->Logic(), nullptr);

  loader->HideAllItem();
  EXPECT_FALSE(loader->HasItem(serial));
  EXPECT_FALSE(Items().HasItem(serial));
}

TEST_F(ItemLoaderTest, HidingALoadingSerialLogsAndTheItemStaysShownWhenItArrives) {
  fw::LogCapture log;
  bool called = false;
  int serial = loader->ShowItem<BoxLogic>(kDemoItem, [&](fw::item::Item*) { called = true; });
  // The item is still loading here. The hide logs an error and drops the loader's entry with its
  // callback, but leaves the load itself running.
  loader->HideItem(serial);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error,
                           "Can find item('serial id:" + std::to_string(serial) + "') "));
  Frames(3);
  EXPECT_TRUE(Items().HasItem(serial)) << "the load was not cancelled: the item stands";
  EXPECT_FALSE(loader->HasItem(serial)) << "but the loader no longer holds it";
  EXPECT_FALSE(called);
}

TEST_F(ItemLoaderTest, AMissingRowIsAWarningAndShowsNothing) {
  fw::LogCapture log;
  // A serial is returned even though the row is missing, so a caller can't take the return value
  // as proof that anything will appear.
  int serial = loader->ShowItem(999);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Can not load item id '999' from data table."));
  Frames(2);
  EXPECT_FALSE(Items().HasItem(serial));
  EXPECT_FALSE(Items().IsLoadingItem(serial));
}

TEST_F(ItemLoaderTest, AFailureOfAnOwnSerialIsAWarningAndDropsItsCallback) {
  fw::LogCapture log;
  int serial = loader->ShowItem(kDemoItem);
  loader->HideItem(serial);  // forget it, so the real arrival is ignored
  int own = loader->ShowItem(kDemoItem);
  // Both failures are made by hand: one for a serial this loader issued and one for 777, which it
  // did not. The type void stands for a show without a logic class.
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(
      this, fw::item::ShowItemFailureEventArgs::Create(own, std::type_index(typeid(void)), "x",
                                                       "Item", "bad", nullptr));
  fw::ModuleRegistry::Get<fw::EventPool>().Fire(
      this, fw::item::ShowItemFailureEventArgs::Create(777, std::type_index(typeid(void)), "x",
                                                       "Item", "other", nullptr));
  Frames(3);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, " Show item failure with error message 'bad'."));
  EXPECT_FALSE(log.Contains(fw::LogLevel::Warning, "with error message 'other'"))
      << "foreign serials are ignored";
  // The real load of this serial was not stopped, so an entry left behind would let its arrival
  // register the item with the loader.
  EXPECT_FALSE(loader->HasItem(own)) << "its callback entry went with the failure";
}

TEST_F(ItemLoaderTest, HidingAnItemLogicExHidesTheItemsItShowed) {
  int parentSerial = loader->ShowItem<BoxLogic>(kDemoItem);
  Frames(2);
  ASSERT_TRUE(loader->HasItem(parentSerial));
  auto* logic = dynamic_cast<BoxLogic*>(loader->GetItem(parentSerial)->Logic());
  ASSERT_NE(logic, nullptr);
  // Shown through the parent's logic, so the child belongs to that logic's loader and not to the
  // fixture's.
  int childSerial = logic->ShowItem(kDemoItem);
  Frames(2);
  ASSERT_TRUE(logic->HasItem(childSerial));
  ASSERT_NE(logic->itemLoader, nullptr);

  loader->HideItem(parentSerial);
  // Read directly after the hide, with no Frame between, so no destroyed object has been flushed
  // yet.
  EXPECT_EQ(logic->itemLoader, nullptr) << "the logic's loader went back to the pool";
  EXPECT_FALSE(Items().HasItem(childSerial)) << "and hid what it showed";
  EXPECT_FALSE(Items().HasItem(parentSerial));
}

TEST_F(ItemLoaderTest, HidingAnEntityLogicExHidesTheItemsItShowed) {
  // The fixture releases only its item loader, so this entity loader is given back at the end of
  // the test, after the entity is hidden.
  Ombrel::EntityLoader* entities = Ombrel::EntityLoader::Create(this);
  int coin =
      entities->ShowEntity<CoinLogic>(kMapCoin, nullptr, Ombrel::EntityData::Create(nullptr));
  Frames(3);
  ASSERT_TRUE(entities->HasEntity(coin));
  auto* logic = dynamic_cast<CoinLogic*>(entities->GetEntity(coin)->Logic());
  ASSERT_NE(logic, nullptr);
  int itemSerial = logic->ShowItem(kDemoItem);
  Frames(2);
  ASSERT_TRUE(logic->HasItem(itemSerial));

  // One hide has to end three things: the logic's item loader, the item shown through it and the
  // use of the coin's spawn record.
  entities->HideEntity(coin);
  EXPECT_EQ(logic->itemLoader, nullptr);
  EXPECT_FALSE(Items().HasItem(itemSerial));
  EXPECT_EQ(fw::ReferencePool::UsingCount<Ombrel::EntityData>(), 0u);
  fw::ReferencePool::Release(entities);
}

}  // namespace
