/*
 * Registers small objects in a pool and checks which of them it releases, and when. An Instance
 * wraps a pointer to one of the fixture's ints and adds that pointer to a shared list on release,
 * so the list gives both the objects and their order. The fixture empties the list before each
 * test.
 */
#include "framework/pool/object_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/pool/object_pool_manager.h"

namespace {

std::vector<int*> released;

struct Instance : fw::ObjectBase {
  void Release(bool) override { released.push_back(static_cast<int*>(Target())); }
};

Instance* Make(const std::string& name, int* target, int priority = 0) {
  auto* o = fw::ReferencePool::Acquire<Instance>();
  o->Initialize(name, target, false, priority);
  return o;
}

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { released.clear(); }
  int a = 1, b = 2, c = 3;
};

TEST_F(ObjectPoolTest, SingleSpawnGivesAnObjectToOneUserAtATime) {
  fw::ObjectPool<Instance> pool("p", false, {});
  // Registering with true counts the object as already in use, so it must be returned before
  // anyone can spawn it.
  pool.Register(Make("bullet", &a), true);
  EXPECT_FALSE(pool.CanSpawn("bullet"));
  EXPECT_EQ(pool.Spawn("bullet"), nullptr);
  // Returned by its target pointer, not by the pooled object.
  pool.Unspawn(&a);
  ASSERT_TRUE(pool.CanSpawn("bullet"));
  EXPECT_EQ(pool.Spawn("bullet")->Target(), &a);
  EXPECT_FALSE(pool.CanSpawn("other"));
}

TEST_F(ObjectPoolTest, MultiSpawnShares) {
  fw::ObjectPool<Instance> pool("p", true, {});
  pool.Register(Make("shared", &a), true);
  // Still in use from its registration, yet handed out again.
  EXPECT_EQ(pool.Spawn("shared")->Target(), &a);
}

TEST_F(ObjectPoolTest, OverCapacityReleasesFreeObjectsLowPriorityFirstNeverLockedOrInUse) {
  fw::ObjectPoolSettings s;
  s.capacity = 1;
  fw::ObjectPool<Instance> pool("p", false, s);
  pool.Register(Make("x", &a, 5), true);
  pool.Register(Make("x", &b, 1), true);  // over capacity, but both in use
  EXPECT_EQ(pool.Count(), 2);
  pool.SetLocked(&b, true);
  pool.Unspawn(&b);
  EXPECT_TRUE(released.empty());  // locked
  // Now a goes in spite of its higher priority, since b is locked. That brings the count from 2
  // down to the capacity of 1.
  pool.Unspawn(&a);
  EXPECT_EQ(released, std::vector<int*>{&a});
  EXPECT_EQ(pool.Count(), 1);
}

TEST_F(ObjectPoolTest, ExpiredObjectsGoAtTheAutoReleaseInterval) {
  fw::ObjectPoolSettings s;
  s.autoReleaseInterval = 1;
  s.expireTime = 2;
  fw::ObjectPool<Instance> pool("p", false, s);
  pool.Register(Make("x", &a), false);
  pool.Register(Make("x", &b), true);
  // At 0.9 s the 1 s interval has not passed. At 1.8 s it has, but a has been free for less than
  // its 2 s.
  pool.Update(0.9f, 0.9f);
  pool.Update(0.9f, 0.9f);  // interval passed, nothing expired yet
  EXPECT_TRUE(released.empty());
  pool.Update(1.0f, 1.0f);  // 2.8 s: a expired, b in use
  EXPECT_EQ(released, std::vector<int*>{&a});
}

TEST_F(ObjectPoolTest, ShutdownReleasesEverythingAndManagerRefusesDuplicates) {
  fw::ObjectPoolManager manager;
  auto* pool = manager.CreateSingleSpawnObjectPool<Instance>("Entity Instance Pool (Monster)");
  EXPECT_THROW(manager.CreateSingleSpawnObjectPool<Instance>("Entity Instance Pool (Monster)"),
               fw::FrameworkException);
  pool->Register(Make("x", &a), true);
  pool->Register(Make("y", &c), false);
  EXPECT_EQ(manager.GetObjectPool<Instance>("Entity Instance Pool (Monster)"), pool);
  // Shutdown also releases a, which is still in use.
  manager.Shutdown();
  EXPECT_EQ(released.size(), 2u);
  EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
