/*
 * Exercises the object world together with its frame loop: component hooks, deferred destruction,
 * lookup by path, parented transforms and fixed steps. Time comes from a virtual clock that the
 * tests advance by hand, so the number of steps in a frame can be worked out exactly. Hook order
 * is checked through a global event list that a recording component appends to. The last test
 * swaps the global log sink to see how a throwing hook is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <stdexcept>
#include "engine/core/clock.h"
#include "engine/core/debug_log.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"

namespace {

std::vector<std::string> g_events;

class Recorder : public eng::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void Awake() override { g_events.push_back(tag_ + ":awake"); }
  void OnEnable() override { g_events.push_back(tag_ + ":enable"); }
  void Start() override { g_events.push_back(tag_ + ":start"); }
  void Update(float) override { g_events.push_back(tag_ + ":update"); }
  void OnDisable() override { g_events.push_back(tag_ + ":disable"); }
  void OnDestroy() override { g_events.push_back(tag_ + ":destroy"); }

 private:
  std::string tag_;
};

class CoreTest : public ::testing::Test {
 protected:
  // Each test gets a new fixture with its own world and clock, but the event list is global and
  // would otherwise carry entries over from the previous test.
  void SetUp() override { g_events.clear(); }
  eng::World world;
  eng::VirtualClock clock;
};

TEST_F(CoreTest, LifeCycleRunsInOrderAcrossActivationAndDeferredDestroy) {
  eng::GameObject* root = world.CreateObject("root");
  eng::GameObject* child = world.CreateObject("child", root);
  // Deactivating the parent before the component is added makes the child inactive through its
  // parent alone; its own active flag is never touched.
  root->SetActive(false);
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(g_events.empty()) << "an inactive object wakes nothing";
  root->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:awake", "c:enable"}));

  // Start was not among the events on activation. It runs in the first tick, ahead of the first
  // update, and is not repeated in the second.
  eng::FrameLoop loop(world, clock);
  g_events.clear();
  loop.Tick();
  loop.Tick();
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:start", "c:update", "c:update"}));

  g_events.clear();
  // The handle does not keep the object alive. It lets the test see when the object is really gone
  // without touching the raw pointer.
  eng::Ref<eng::GameObject> handle(child);
  world.Destroy(root);
  EXPECT_TRUE(handle.Alive()) << "Destroy waits for the end of the frame";
  // Destroying the root takes the child with it. The child still gets this frame's update, and is
  // then disabled before it is destroyed.
  loop.Tick();
  EXPECT_FALSE(handle.Alive());
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:update", "c:disable", "c:destroy"}));
}

TEST_F(CoreTest, FindByPathAndDepthFirst) {
  eng::GameObject* root = world.CreateObject("root");
  eng::GameObject* icon = world.CreateObject("icon", root);
  eng::GameObject* dot = world.CreateObject("red_point", icon);
  // This second match lies nearer the root but comes after "icon" among the children, so a
  // breadth-first search would return it instead of the deeper one.
  world.CreateObject("red_point", root);
  EXPECT_EQ(root->Find("icon/red_point"), dot);
  EXPECT_EQ(root->Find("icon/missing"), nullptr);
  EXPECT_EQ(root->FindDeep("red_point"), dot) << "depth-first finds the deeper one listed first";
  EXPECT_EQ(dot->Path(), "root/icon/red_point");
}

TEST_F(CoreTest, WorldTransformsFollowParents) {
  eng::GameObject* parent = world.CreateObject("p");
  eng::GameObject* child = world.CreateObject("c", parent);
  parent->transform().SetLocalPosition({10, 0});
  parent->transform().SetLocalRotation(90);
  // The parent's 90 degree turn takes the local (1, 0) to (0, 1), and adding the parent's position
  // (10, 0) gives (10, 1).
  child->transform().SetLocalPosition({1, 0});
  eng::Vec2 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  // With true the world pose is kept: without a parent, the object must still be at (10, 1) and
  // turned by 90 degrees.
  child->SetParent(nullptr, true);
  p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-5);
}

TEST_F(CoreTest, FixedStepsAccumulateScaledTimeAndCap) {
  struct Counter : eng::Component {
    int steps = 0;
    void FixedUpdate(float) override { ++steps; }
  };
  auto* counter = world.CreateObject("o")->AddComponent<Counter>();
  eng::FrameLoop loop(world, clock);
  world.time().fixedDeltaTime = 0.02f;
  loop.Tick();
  // 0.05 s holds two whole steps of 0.02 s; the remaining 0.01 s is too short for a third.
  clock.Advance(0.05);
  loop.Tick();
  EXPECT_EQ(counter->steps, 2);
  world.time().timeScale = 0;
  clock.Advance(0.2);
  loop.Tick();
  EXPECT_EQ(counter->steps, 2) << "paused time runs no fixed step";
  world.time().timeScale = 1;
  loop.maxFixedStepsPerFrame = 3;
  // 0.2 s would be ten steps, but the cap allows three in one frame, so the count goes from 2 to
  // 5.
  clock.Advance(0.2);
  loop.Tick();
  EXPECT_EQ(counter->steps, 5);
}

}  // namespace

namespace {
// The throwing object is created first, so the second counter can only reach 1 if the frame
// carries on past the exception. The single log entry must hold both the exception text and the
// name of the object.
TEST(CoreHooks, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : eng::Component {
    void Update(float) override { throw std::runtime_error("boom"); }
  };
  struct Counter : eng::Component {
    int updates = 0;
    void Update(float) override { ++updates; }
  };
  std::vector<std::string> logged;
  eng::DebugLog::SetSink([&](eng::LogLevel, std::string_view m) { logged.emplace_back(m); });
  eng::World world;
  eng::VirtualClock clock;
  world.CreateObject("bad")->AddComponent<Thrower>();
  auto* counter = world.CreateObject("good")->AddComponent<Counter>();
  eng::FrameLoop loop(world, clock);
  loop.Tick();
  // The sink captures the local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  eng::DebugLog::SetSink(nullptr);
  EXPECT_EQ(counter->updates, 1);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("boom"), std::string::npos);
  EXPECT_NE(logged[0].find("'bad'"), std::string::npos);
}
}  // namespace
