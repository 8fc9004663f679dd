/*
 * Checks that released objects are cleared, kept and handed out again, one pool for each type. The
 * pools are static and outlast a test, so an object may come back with a history.
 */
#include "framework/pool/reference_pool.h"

#include <gtest/gtest.h>

#include "framework/log/log.h"

namespace {

struct Record : fw::IReference {
  int value = 0;
  // Clear leaves this count alone, so it survives pooling and shows how often the object was
  // cleared.
  int clears = 0;
  void Clear() override {
    value = 0;
    ++clears;
  }
};

TEST(ReferencePool, ReleaseClearsAndTheNextAcquireReusesTheObject) {
  auto* a = fw::ReferencePool::Acquire<Record>();
  a->value = 7;
  fw::ReferencePool::Release(a);
  EXPECT_EQ(a->value, 0);
  EXPECT_EQ(a->clears, 1);
  auto* b = fw::ReferencePool::Acquire<Record>();
  EXPECT_EQ(a, b);
  EXPECT_EQ(fw::ReferencePool::UsingCount<Record>(), 1u);
  fw::ReferencePool::Release(b);
  EXPECT_EQ(fw::ReferencePool::UnusedCount<Record>(), 1u);
}

TEST(ReferencePool, SecondReleaseIsRefusedWithAnError) {
  fw::LogCapture log;
  auto* a = fw::ReferencePool::Acquire<Record>();
  // The object may have been cleared in an earlier test, so the check compares with this starting
  // value.
  int before = a->clears;
  fw::ReferencePool::Release(a);
  fw::ReferencePool::Release(a);
  EXPECT_EQ(a->clears, before + 1);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 1u);
  // Not handed out twice.
  auto* b = fw::ReferencePool::Acquire<Record>();
  auto* c = fw::ReferencePool::Acquire<Record>();
  // Had the second release put the object in the pool twice, both calls would return the same
  // pointer.
  EXPECT_NE(b, c);
  fw::ReferencePool::Release(b);
  fw::ReferencePool::Release(c);
}

struct Throwing : fw::IReference {
  void Clear() override { throw std::runtime_error("bad clear"); }
};

TEST(ReferencePool, AClearThatThrowsIsLoggedAndTheObjectStillPooled) {
  fw::LogCapture log;
  auto* t = fw::ReferencePool::Acquire<Throwing>();
  fw::ReferencePool::Release(t);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "bad clear"));
  EXPECT_EQ(fw::ReferencePool::UnusedCount<Throwing>(), 1u);
}

}  // namespace
