/*
 * Shows entities by table id through a pooled loader and checks what becomes of the entity, its
 * spawn record and its callback. A show hands back a serial at once while the entity arrives
 * during later module updates, so the tests pump Frames before they look for it. The data tables
 * are loaded before the loader is created and used. Outcomes are judged by log text, pool counts
 * and the entity manager's own list.
 */
#include <gtest/gtest.h>

#include "base/data_module/data_component.h"
#include "data/stores/catalogue_stores.h"
#include "data/stores/data_entity.h"
#include "engine/core/world.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/entity/entity_data.h"
#include "shell/framework/entity/entity_extension.h"
#include "shell/framework/entity/entity_loader.h"
#include "shell/framework/entity/pause.h"
#include "shell/framework/logic/entity_logic_with_data.h"
#include "support/stand_in_sprites.h"

namespace {

constexpr int kMapCoin = 110001;

class CoinLogic : public Ombrel::EntityLogicWithData, public IPause {
 public:
  // Static because the tests never construct the logic themselves and need a count over both
  // instances; it outlives a test, so SetUp sets it back to zero.
  static inline int shows = 0;
  void OnShow(void* userData) override {
    EntityLogicWithData::OnShow(userData);
    ++shows;
  }
  bool IsPause() const override { return paused; }
  void SetIsPause(bool v) override { paused = v; }
  void ApplyGameSpeed() override { ++applied; }
  bool paused = false;
  int applied = 0;
};

// The catalogue stores over the build's compiled tables, an entity component under a world, and
// the modules pumped frame by frame.
class EntityLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoinLogic::shows = 0;
    Ombrel::test_support::UseStandInSprites();  // the entity templates draw with sprites
    Ombrel::Data::RegisterCatalogueStores();
    auto* root = world.CreateObject("Launcher");
    Ombrel::GameEntry::Data = root->AddComponent<fw::data::DataComponent>();
    Ombrel::GameEntry::Entity = root->AddComponent<fw::EntityComponent>();
    Ombrel::GameEntry::Data->dataItems = {{true, "Ombrel.Data.DataAssetsPath"},
                                          {true, "Ombrel.Data.DataPoolParam"},
                                          {true, "Ombrel.Data.DataEntity"}};
    // Frames never runs the world's own update, so the data items are created by this explicit
    // call, which needs dataItems filled first.
    Ombrel::GameEntry::Data->CreateConfiguredData();
    Ombrel::GameEntry::Data->PreLoadAllData();
    Frames(3);
    Ombrel::GameEntry::Data->LoadAllData();
    loader = Ombrel::EntityLoader::Create(this);
  }
  void TearDown() override {
    // The loader is released while the modules are still up. The GameEntry pointers are cleared
    // because world, a fixture member, goes away after TearDown and would leave them dangling into
    // the next test.
    fw::ReferencePool::Release(loader);
    fw::ModuleRegistry::ShutdownAll();
    Ombrel::GameEntry::Data = nullptr;
    Ombrel::GameEntry::Entity = nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      fw::ModuleRegistry::Update(1 / 60.f, 1 / 60.f);
      world.FlushDestroyed();
    }
  }

  eng::World world;
  Ombrel::EntityLoader* loader = nullptr;
};

TEST_F(EntityLoaderTest, ShowsThroughTheTableAndAppliesTheSpawnRecord) {
  int first = loader->ShowEntity<CoinLogic>(kMapCoin, nullptr,
                                            Ombrel::EntityData::Create({3, 4}, 90.f, nullptr));
  int second = loader->ShowEntity<CoinLogic>(kMapCoin, nullptr,
                                             Ombrel::EntityData::Create({-1, 0}, nullptr));
  EXPECT_EQ(second, first + 1) << "serials are consecutive";
  EXPECT_FALSE(loader->HasEntity(first)) << "a show completes on a later frame";
  Frames(3);
  ASSERT_TRUE(loader->HasEntity(first));
  fw::Entity* entity = loader->GetEntity(first);
  EXPECT_EQ(entity->Id(), first);
  EXPECT_EQ(entity->Handle()->name(), "[Entity " + std::to_string(first) + "]");
  EXPECT_EQ(entity->Handle()->transform().localPosition(), (eng::Vec2{3, 4}));
  EXPECT_FLOAT_EQ(entity->Handle()->transform().localRotation(), 90.f);
  EXPECT_EQ(CoinLogic::shows, 2);
  EXPECT_EQ(fw::ModuleRegistry::Get<fw::EntityManager>().EntityGroupCount(), 1)
      << "the group is made once";

  loader->HideAllEntity();
  EXPECT_FALSE(loader->HasEntity(first));
  EXPECT_EQ(fw::ReferencePool::UsingCount<Ombrel::EntityData>(), 0u)
      << "hiding gives every record back";
}

TEST_F(EntityLoaderTest, AnEntityHiddenWhileLoadingIsHiddenOnArrivalWithoutItsCallback) {
  fw::LogCapture log;
  bool called = false;
  int serial = loader->ShowEntity<CoinLogic>(
      kMapCoin, [&](fw::Entity*) { called = true; }, Ombrel::EntityData::Create(nullptr));
  // No frame has run since the show, so the hide meets a serial that is still loading and has no
  // entity to take away yet.
  loader->HideEntity(serial);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info,
                           "Can find entity('serial id:" + std::to_string(serial) + "') "));
  Frames(4);
  EXPECT_FALSE(called);
  EXPECT_FALSE(loader->HasEntity(serial));
  // The loader would deny the serial even if the entity had stayed up, so the manager is asked
  // whether anything is still loaded.
  EXPECT_EQ(fw::ModuleRegistry::Get<fw::EntityManager>().GetAllLoadedEntities().size(), 0u);
}

TEST_F(EntityLoaderTest, AMissingRowIsLoggedAndItsRecordGoesBack) {
  fw::LogCapture log;
  // The record is created before the row is looked up, so the failing path has to give it back, or
  // the count below would stay at 1.
  loader->ShowEntity<CoinLogic>(999999, nullptr, Ombrel::EntityData::Create(nullptr));
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Error, "Can not load entity id '999999' from data table."));
  EXPECT_EQ(fw::ReferencePool::UsingCount<Ombrel::EntityData>(), 0u);
}

TEST_F(EntityLoaderTest, AnEntityShownPastTheLoaderIsHiddenOnArrival) {
  // This serial comes straight from the generator, so the loader has no entry for it when the
  // entity arrives.
  Ombrel::EntityExtension::ShowEntity(
      Ombrel::GameEntry::Entity, Ombrel::EntityExtension::GenerateSerialId(), kMapCoin,
      fw::EntityLogicType::Of<CoinLogic>(), Ombrel::EntityData::Create(nullptr));
  Frames(4);
  EXPECT_EQ(fw::ModuleRegistry::Get<fw::EntityManager>().GetAllLoadedEntities().size(), 0u);
}

TEST_F(EntityLoaderTest, AShowWithoutASpawnRecordIsRefusedAndPauseKeepsItsFlagOnSpeedUp) {
  fw::LogCapture log;
  int notARecord = 5;
  // The entity is still shown with the wrong user data; only the record is refused, which leaves
  // m_EntityData null.
  int serial = loader->ShowEntity<CoinLogic>(kMapCoin, nullptr, &notARecord);
  Frames(3);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Entity data is invalid."));
  auto* logic = dynamic_cast<CoinLogic*>(loader->GetEntity(serial)->Logic());
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->m_EntityData, nullptr);
  logic->Pause();
  // SpeedUp leaves the pause flag set, and the two calls together apply the game speed twice.
  logic->SpeedUp();
  EXPECT_TRUE(logic->IsPause());
  EXPECT_EQ(logic->applied, 2);
}

}  // namespace
