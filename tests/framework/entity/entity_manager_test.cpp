/*
 * Tests showing, pooling, updating, attaching and hiding entities with real JSON assets in a
 * temporary folder. A show request loads its asset on a later frame unless a free instance is
 * pooled, and the outcome is reported through queued events that the fixture collects. Each test
 * therefore alternates manager calls with Frame(), then compares the logic's call counts with the
 * manager's own answers. The last test builds a scene document instead and checks the group
 * settings it leaves in the manager.
 */
#include "framework/entity/entity_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Counts what the manager calls on a logic.
struct Calls {
  int init = 0, show = 0, hide = 0, recycle = 0, update = 0;
  void* lastShowData = nullptr;
};

class CountingLogic : public fw::EntityLogic {
 public:
  // Static because the manager creates the logic from its type, which leaves the test no
  // constructor to pass a pointer to. SetUp must aim it at the current fixture before the first
  // show.
  static inline Calls* calls = nullptr;
  std::function<void()> onUpdate;
  void OnInit(void* userData) override {
    EntityLogic::OnInit(userData);
    ++calls->init;
  }
  void OnShow(void* userData) override {
    EntityLogic::OnShow(userData);
    ++calls->show;
    calls->lastShowData = userData;
  }
  void OnHide(bool isShutdown, void* userData) override {
    EntityLogic::OnHide(isShutdown, userData);
    ++calls->hide;
  }
  void OnRecycle() override { ++calls->recycle; }
  void OnUpdate(float, float) override {
    ++calls->update;
    // Lets a test run code in the middle of the manager's update pass.
    if (onUpdate) onUpdate();
  }
};

class OtherLogic : public fw::EntityLogic {};

class EntityFixture : public ::testing::Test {
 protected:
  // The asset files and the read-only path are in place before the first show, and so are the
  // instance root and the group. The handlers record outcomes in the order in which events are
  // delivered.
  void SetUp() override {
    CountingLogic::calls = &calls;
    fs::create_directories(folder / "GameMain/Entities");
    std::ofstream(folder / "GameMain/Entities/Bullet.json") << R"({"root": {"name": "Bullet"}})";
    // Well-formed JSON with an unknown component type, so the failure comes from building the
    // object and not from parsing.
    std::ofstream(folder / "GameMain/Entities/Broken.json")
        << R"({"root": {"name": "B", "components": [{"type": "NoSuchType"}]}})";
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetReadOnlyPath(folder.string());
    root = world.CreateObject("Framework");
    entities().SetInstanceRoot(root);
    // Room for 16 instances and an expiry of 60 outlast the few 0.02 frames a test runs, so hidden
    // instances stay available for reuse.
    entities().AddEntityGroup("Bullet", 60, 16, 60, 0);
    auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
    events.Subscribe(fw::ShowEntitySuccessEventArgs::EventId,
                     fw::EventHandler::Keyed(this, 1, [this](void*, fw::GameEventArgs& e) {
                       auto& s = static_cast<fw::ShowEntitySuccessEventArgs&>(e);
                       shown.push_back({s.Entity->Id(), s.UserData});
                     }));
    events.Subscribe(
        fw::ShowEntityFailureEventArgs::EventId,
        fw::EventHandler::Keyed(this, 2, [this](void*, fw::GameEventArgs& e) {
          failures.push_back(static_cast<fw::ShowEntityFailureEventArgs&>(e).ErrorMessage);
        }));
  }
  // Runs before the fixture's members are destroyed, which matters because the handlers capture
  // this and the entities live in world.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  fw::EntityManager& entities() { return fw::ModuleRegistry::Get<fw::EntityManager>(); }
  // Destruction is deferred in the world, so it is flushed after the update; a released instance
  // is then really gone when a test looks at it.
  void Frame() {
    fw::ModuleRegistry::Update(0.02f, 0.02f);
    world.FlushDestroyed();
  }
  void Show(int id, const char* asset = "Assets/GameMain/Entities/Bullet.json",
            void* userData = nullptr) {
    entities().ShowEntity<CountingLogic>(id, asset, "Bullet", 60, userData);
  }

  eng::World world;
  eng::GameObject* root = nullptr;
  TempDir folder{"fw_entity"};
  Calls calls;
  std::vector<std::pair<int, void*>> shown;
  std::vector<std::string> failures;
};

TEST_F(EntityFixture, AShowCompletesOnALaterFrameWithItsUserData) {
  int record = 0;
  Show(1, "Assets/GameMain/Entities/Bullet.json", &record);
  // Inside the call the entity is only marked as loading, and no logic method has run.
  EXPECT_FALSE(entities().HasEntity(1));
  EXPECT_TRUE(entities().IsLoadingEntity(1));
  EXPECT_EQ(calls.show, 0);
  Frame();
  ASSERT_TRUE(entities().HasEntity(1));
  EXPECT_FALSE(entities().IsLoadingEntity(1));
  EXPECT_EQ(calls.init, 1);
  EXPECT_EQ(calls.show, 1);
  EXPECT_EQ(calls.lastShowData, &record);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (std::pair<int, void*>{1, &record}));
  fw::Entity* entity = entities().GetEntity(1);
  EXPECT_EQ(entity->EntityAssetName(), "Assets/GameMain/Entities/Bullet.json");
  EXPECT_EQ(entity->EntityGroup()->Name(), "Bullet");
  EXPECT_NE(dynamic_cast<CountingLogic*>(entity->Logic()), nullptr);
  EXPECT_TRUE(entity->Handle()->activeSelf());
  // A shown instance hangs under its group's helper object, not directly under the instance root.
  EXPECT_EQ(entity->Handle()->parent(), entities().GetEntityGroup("Bullet")->Helper());
  EXPECT_EQ(entities().GetAllLoadedEntities(), std::vector<fw::Entity*>{entity});
}

// Follows one GameObject through hide, recycle and two reuses. The frame after each hide is
// needed, since the instance is recycled there and not in HideEntity.
TEST_F(EntityFixture, AHiddenInstanceIsShownAgainAtOnceFromThePool) {
  Show(1);
  Frame();
  eng::GameObject* first = entities().GetEntity(1)->Handle();
  entities().HideEntity(1);
  EXPECT_FALSE(entities().HasEntity(1));
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(calls.hide, 1);
  Frame();  // the hidden instance goes back to the pool
  EXPECT_EQ(calls.recycle, 1);

  // Forget the event of entity 1, so the list can only fill again from the next show.
  shown.clear();
  Show(2);
  ASSERT_TRUE(entities().HasEntity(2));  // inside the call: no load was needed
  EXPECT_EQ(entities().GetEntity(2)->Handle(), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(calls.init, 1);  // same logic class: its OnInit does not run again
  EXPECT_EQ(calls.show, 2);
  EXPECT_TRUE(shown.empty());  // the success event is still queued
  Frame();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 2);

  // Another logic class, chosen by its registered name, takes the instance over.
  entities().HideEntity(2);
  Frame();
  fw::ClassRegistry::Register<OtherLogic>("Test.OtherLogic");
  // An unknown name gives a value that tests false and does not throw. The type used below is
  // looked up by its C++ type.
  EXPECT_FALSE(fw::EntityLogicType::ByName("Test.NoSuchLogic"));
  fw::EntityLogicType other = fw::EntityLogicType::ByType(std::type_index(typeid(OtherLogic)));
  ASSERT_TRUE(other);
  entities().ShowEntity(3, other, "Assets/GameMain/Entities/Bullet.json", "Bullet");
  // No frame is run before this lookup: the pooled instance makes the show complete inside the
  // call even though the logic class changes.
  EXPECT_NE(dynamic_cast<OtherLogic*>(entities().GetEntity(3)->Logic()), nullptr);
}

TEST_F(EntityFixture, FreeInstancesBeyondTheGroupCapacityOrPastTheirExpiryAreDestroyed) {
  struct Case {
    int capacity;
    float expire;
    int framesAfterHide;
    // Two instances are freed in each case. Capacity 1 keeps one of them and capacity 5 keeps
    // both. In the last case capacity is no limit, but five frames of 0.02 add up to 0.1, past the
    // expiry of 0.05, so none is left.
    int left;
  } cases[] = {{1, 1000, 2, 1}, {5, 1000, 2, 2}, {5, 0.05f, 5, 0}};
  int group = 0;
  for (const auto& c : cases) {
    std::string name = "Pool" + std::to_string(group++);
    // The 0 is the auto release interval, so expiry is acted on within these few frames; an
    // interval of 60, as in SetUp, would not come round in time.
    entities().AddEntityGroup(name, 0.0f, c.capacity, c.expire, 0);
    // The counter has already been raised, so the cases use ids 10 and 11, 20 and 21, 30 and 31,
    // and never share an id.
    int first = group * 10;
    entities().ShowEntity<CountingLogic>(first, "Assets/GameMain/Entities/Bullet.json", name);
    entities().ShowEntity<CountingLogic>(first + 1, "Assets/GameMain/Entities/Bullet.json", name);
    Frame();
    // Held as Ref and not as raw pointers, because Alive() is asked after some of the objects have
    // been destroyed.
    std::vector<eng::Ref<eng::GameObject>> objects{entities().GetEntity(first)->Handle(),
                                                   entities().GetEntity(first + 1)->Handle()};
    entities().HideEntity(first);
    entities().HideEntity(first + 1);
    for (int i = 0; i < c.framesAfterHide; ++i) Frame();
    int left = 0;
    for (auto& o : objects) left += o.Alive() ? 1 : 0;
    EXPECT_EQ(left, c.left) << name;
    // The pool must agree with the world: an instance it drops is destroyed, and one it counts is
    // still alive.
    EXPECT_EQ(entities().GetEntityGroup(name)->InstancePool().Count(), c.left) << name;
  }
}

// A cancelled load ends silently, with neither a success nor a failure event. The two frames give
// the dropped load time to finish, so a late arrival would be noticed.
TEST_F(EntityFixture, HidingWhileLoadingDropsTheLoad) {
  Show(1);
  entities().HideEntity(1);
  EXPECT_FALSE(entities().IsLoadingEntity(1));
  Frame();
  Frame();
  EXPECT_FALSE(entities().HasEntity(1));
  // The counters only go up, so a sum of zero means that neither method ran.
  EXPECT_EQ(calls.init + calls.show, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(failures.empty());
  // The id can be shown again afterwards.
  Show(1);
  Frame();
  EXPECT_TRUE(entities().HasEntity(1));
}

// Wrong calls throw at once in the caller, while a bad asset is accepted and reported later by a
// failure event.
TEST_F(EntityFixture, MisuseRaisesAndBadAssetsFailWithTheReason) {
  Show(1);
  EXPECT_THROW(Show(1), fw::FrameworkException);  // already being loaded
  EXPECT_THROW(
      entities().ShowEntity<CountingLogic>(5, "Assets/GameMain/Entities/Bullet.json", "NoGroup"),
      fw::FrameworkException);
  EXPECT_THROW(entities().HideEntity(42), fw::FrameworkException);
  Frame();
  EXPECT_THROW(Show(1), fw::FrameworkException);  // already shown
  // A duplicate group name is answered with false, unlike the misuse above.
  EXPECT_FALSE(entities().AddEntityGroup("Bullet", 1, 1, 1, 1));

  // Installed only now, so it captures the log output of the two failing shows.
  fw::LogCapture capture;
  Show(7, "Assets/GameMain/Entities/Missing.json");
  Show(8, "Assets/GameMain/Entities/Broken.json");
  Frame();
  ASSERT_EQ(failures.size(), 2u);
  // Failures arrive in the order of the requests: the missing file of id 7 first, then the unknown
  // component of id 8.
  EXPECT_NE(failures[0].find("GameMain/Entities/Missing.json"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("NoSuchType"), std::string::npos) << failures[1];
  EXPECT_FALSE(entities().HasEntity(7));
  EXPECT_FALSE(entities().HasEntity(8));
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Warning, "Show entity failure, entity id '7'"));
}

TEST_F(EntityFixture, UpdatesReachShownEntitiesAndOneMayHideTheNext) {
  Show(1);
  Show(2);
  Show(3);
  Frame();
  // Start from zero, as the frame that showed the entities may already have updated them.
  calls.update = 0;
  // Runs during entity 1's own update, before entity 2 has had its turn, so the manager's pass
  // must cope with a list that changes under it. Only one frame follows: a second would hide id 2
  // again, and hiding an unknown id throws.
  static_cast<CountingLogic*>(entities().GetEntity(1)->Logic())->onUpdate = [this] {
    entities().HideEntity(2);
  };
  Frame();
  EXPECT_EQ(calls.update, 2);  // entities 1 and 3
  EXPECT_FALSE(entities().HasEntity(2));
}

TEST_F(EntityFixture, AttachedChildrenFollowTheirParentAndHideWithIt) {
  Show(1);
  Show(2);
  Frame();
  entities().AttachEntity(2, 1);
  EXPECT_EQ(entities().GetParentEntity(2), entities().GetEntity(1));
  EXPECT_EQ(entities().GetChildEntityCount(1), 1);
  EXPECT_EQ(entities().GetEntity(2)->Handle()->parent(), entities().GetEntity(1)->Handle());
  // Entity 1 is already the parent of 2, so attaching it below 2 would close a loop.
  EXPECT_THROW(entities().AttachEntity(1, 2), fw::FrameworkException);  // no cycles
  entities().HideEntity(1);
  EXPECT_FALSE(entities().HasEntity(2));
  // One HideEntity call gives two OnHide calls, one for the parent and one for the child.
  EXPECT_EQ(calls.hide, 2);
}

}  // namespace

#include "engine/templates/template_instantiator.h"

namespace {

TEST(EntityComponentType, TheLauncherSceneConfiguresTheGroups) {
  // Must come before the document is instantiated, as an unregistered component type makes that
  // fail.
  fw::RegisterEntityComponentType();
  eng::World world;
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator make(world, assets);
  auto made = make.InstantiateDocument(
      nlohmann::json::parse(
          R"({"root": {"name": "Framework", "components": [{"type": "EntityComponent",
        "entityGroups": [{"name": "Monster", "instanceCapacity": 40, "instanceExpireTime": 5}]}]}})"),
      "launcher", nullptr);
  ASSERT_TRUE(made) << made.ErrorText();
  fw::EntityGroup* group = fw::ModuleRegistry::Get<fw::EntityManager>().GetEntityGroup("Monster");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->InstanceCapacity(), 40);
  EXPECT_FLOAT_EQ(group->InstanceExpireTime(), 5);
  // The document gives no interval, so this is the default.
  EXPECT_FLOAT_EQ(group->InstanceAutoReleaseInterval(), 60);
  // There is no fixture here, so the group must be removed by hand before another test uses the
  // shared manager.
  fw::ModuleRegistry::ShutdownAll();
}

}  // namespace
