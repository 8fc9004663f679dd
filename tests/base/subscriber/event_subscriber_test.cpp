/*
 * Checks that a subscriber puts handlers into the shared event pool and takes them out again,
 * singly or all together. Each test gets its subscriber from Create, works it through Subscribe
 * and the matching removal, and hands it back to the reference pool at the end. The first test
 * also fires events and reads the Owner's counters after the pool's Update.
 */
#include <gtest/gtest.h>

#include "base/events/game_events.h"
#include "base/subscriber/event_subscriber.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"

namespace {

struct Owner {
  int selects = 0, pauses = 0;
  void OnSelect(void*, fw::GameEventArgs&) { ++selects; }
  void OnPause(void*, fw::GameEventArgs&) { ++pauses; }
};

class EventSubscriberTest : public ::testing::Test {
 protected:
  // The pool comes from the global registry and not from the fixture, so without this shutdown its
  // state could carry over into the next test.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  fw::EventPool& pool() { return fw::ModuleRegistry::Get<fw::EventPool>(); }
};

TEST_F(EventSubscriberTest, UnSubscribeAllDropsEverySubscriptionAtOnce) {
  Owner owner;
  auto* s = Ombrel::EventSubscriber::Create(&owner);
  s->Subscribe(Ombrel::SelectBuffEventArgs::EventId, fw::EventHandler(&owner, &Owner::OnSelect));
  s->Subscribe(Ombrel::OnBattlePauseEventsArgs::EventId, fw::EventHandler(&owner, &Owner::OnPause));
  pool().Fire(nullptr, Ombrel::SelectBuffEventArgs::Create(10001));
  // The counter is read only after Update, so that a pool which queues fired events has delivered
  // them.
  pool().Update(0, 0);
  EXPECT_EQ(owner.selects, 1);
  s->UnSubscribeAll();
  EXPECT_EQ(pool().Count(Ombrel::SelectBuffEventArgs::EventId), 0u);
  EXPECT_EQ(pool().Count(Ombrel::OnBattlePauseEventsArgs::EventId), 0u);
  pool().Fire(nullptr, Ombrel::SelectBuffEventArgs::Create(10001));
  pool().Update(0, 0);
  EXPECT_EQ(owner.selects, 1);
  s->UnSubscribeAll();  // nothing left: does nothing
  fw::ReferencePool::Release(s);
}

TEST_F(EventSubscriberTest, WrongSubscriptionsRaise) {
  Owner owner;
  auto* s = Ombrel::EventSubscriber::Create(&owner);
  fw::EventHandler handler(&owner, &Owner::OnSelect);
  try {
    s->Subscribe(1, fw::EventHandler());
    FAIL();
  } catch (const fw::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Event handler is invalid.");
  }
  s->Subscribe(Ombrel::SelectBuffEventArgs::EventId, handler);
  // This removal succeeds; the same call below then finds no such handler and must raise.
  s->UnSubscribe(Ombrel::SelectBuffEventArgs::EventId, handler);
  try {
    s->UnSubscribe(Ombrel::SelectBuffEventArgs::EventId, handler);
    FAIL();
  } catch (const fw::FrameworkException& e) {
    EXPECT_EQ(std::string(e.what()), "Event '" +
                                         std::to_string(Ombrel::SelectBuffEventArgs::EventId) +
                                         "' not exists specified handler.");
  }
  fw::ReferencePool::Release(s);
}

}  // namespace
