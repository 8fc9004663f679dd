/*
 * Tests the event queue with a small pooled event and listeners that write to a shared trace. Fire
 * only queues an event; Update delivers it to the handlers in the order they subscribed and then
 * clears the args. Most of the tests change the subscriptions, throw or fire again from inside a
 * handler, and read the trace to see who was reached.
 */
#include "framework/event/event_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event/framework_events.h"
#include "framework/log/log.h"

namespace {

struct PingEventArgs : fw::GameEventArgs {
  static inline const int EventId = fw::EventIdOf<PingEventArgs>();
  int Id() const override { return EventId; }
  int value = 0;
  // The caller does not delete the result: once fired, the event goes back to the reference pool
  // after delivery.
  static PingEventArgs* Create(int v) {
    auto* e = fw::ReferencePool::Acquire<PingEventArgs>();
    // Set on each acquire, because a reused object still holds the -1 left by Clear.
    e->value = v;
    return e;
  }
  // No test fires -1, so reading it back proves that the args were cleared.
  void Clear() override { value = -1; }
};

struct Listener {
  std::vector<std::string>* trace;
  std::string name;
  fw::EventPool* pool = nullptr;
  Listener* other = nullptr;
  void OnPing(void*, fw::GameEventArgs& e) {
    // Listener "a" receiving value 3 adds "a3", so one string shows both who ran and for which
    // event.
    trace->push_back(name + std::to_string(static_cast<PingEventArgs&>(e).value));
  }
  // Traces first, so the trace shows this handler ran before the other one was removed.
  void OnPingUnsubscribeOther(void* s, fw::GameEventArgs& e) {
    OnPing(s, e);
    pool->Unsubscribe(PingEventArgs::EventId, fw::EventHandler(other, &Listener::OnPing));
  }
  void OnPingSubscribeOther(void* s, fw::GameEventArgs& e) {
    OnPing(s, e);
    pool->Subscribe(PingEventArgs::EventId, fw::EventHandler(other, &Listener::OnPing));
  }
  void OnPingThrow(void*, fw::GameEventArgs&) { throw std::runtime_error("handler broke"); }
  fw::EventHandler Self() { return FW_HANDLER(OnPing); }
};

class EventPoolTest : public ::testing::Test {
 protected:
  fw::EventPool pool;
  std::vector<std::string> trace;
  // Declared after trace and pool, whose addresses the listeners keep.
  Listener a{&trace, "a", &pool};
  Listener b{&trace, "b", &pool};
};

TEST_F(EventPoolTest, FireIsQueuedUntilTheNextUpdateAndArgsGoBackToThePool) {
  pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPing));
  auto* e = PingEventArgs::Create(1);
  pool.Fire(this, e);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(pool.EventCount(), 1u);
  pool.Update(0, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"a1"});
  // The pointer can still be read because the args are kept for reuse and not deleted.
  EXPECT_EQ(e->value, -1);  // cleared by the pool
  EXPECT_EQ(pool.EventCount(), 0u);
}

TEST_F(EventPoolTest, HandlerIdentityAllowsUnsubscribeAndRefusesDuplicates) {
  fw::LogCapture log;
  EXPECT_TRUE(pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPing)));
  EXPECT_FALSE(pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPing)));
  EXPECT_TRUE(pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&b, &Listener::OnPing)));
  // Two handlers are equal only if both the target and the method match. This pair differs in the
  // method, the one two lines below in the target.
  EXPECT_FALSE(fw::EventHandler(&a, &Listener::OnPing) ==
               fw::EventHandler(&a, &Listener::OnPingThrow));
  EXPECT_TRUE(a.Self() == fw::EventHandler(&a, &Listener::OnPing));
  EXPECT_FALSE(b.Self() == fw::EventHandler(&a, &Listener::OnPing));
  EXPECT_TRUE(pool.Unsubscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPing)));
  // Removing a handler twice is no error for the caller: it gets false, and the pool logs the
  // warning checked at the end.
  EXPECT_FALSE(pool.Unsubscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPing)));
  pool.Fire(nullptr, PingEventArgs::Create(2));
  pool.Update(0, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"b2"});
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "not exists specified handler"));
}

// The order of subscription matters: a must run first to remove b before b's turn in the same
// delivery. The one handler still counted is a's.
TEST_F(EventPoolTest, UnsubscribeDuringDeliveryStopsTheLaterHandler) {
  a.other = &b;
  pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPingUnsubscribeOther));
  pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&b, &Listener::OnPing));
  pool.Fire(nullptr, PingEventArgs::Create(3));
  pool.Update(0, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"a3"});
  EXPECT_EQ(pool.Count(PingEventArgs::EventId), 1u);
}

TEST_F(EventPoolTest, SubscribedDuringDeliveryMissesThatEventButGetsTheNext) {
  a.other = &b;
  pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPingSubscribeOther));
  pool.Fire(nullptr, PingEventArgs::Create(4));
  pool.Update(0, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"a4"});
  pool.Fire(nullptr, PingEventArgs::Create(5));
  pool.Update(0, 0);
  // For event 5 handler a tries to subscribe b again. That duplicate is refused, so b5 appears
  // once.
  EXPECT_EQ(trace, (std::vector<std::string>{"a4", "a5", "b5"}));
}

// The throwing handler is subscribed first, so b6 in the trace shows that delivery went on after
// the exception.
TEST_F(EventPoolTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  fw::LogCapture log;
  pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&a, &Listener::OnPingThrow));
  pool.Subscribe(PingEventArgs::EventId, fw::EventHandler(&b, &Listener::OnPing));
  pool.Fire(nullptr, PingEventArgs::Create(6));
  pool.Update(0, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"b6"});
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "handler broke"));
}

TEST_F(EventPoolTest, FrameworkEventsHaveDistinctIdsAndCarryUserData) {
  EXPECT_NE(fw::LoadSceneSuccessEventArgs::EventId, fw::LoadSceneFailureEventArgs::EventId);
  EXPECT_NE(fw::LoadSceneSuccessEventArgs::EventId, PingEventArgs::EventId);
  void* seen = nullptr;
  std::string name;
  int key = 0;
  pool.Subscribe(fw::LoadSceneSuccessEventArgs::EventId,
                 fw::EventHandler::Keyed(&key, 0, [&](void*, fw::GameEventArgs& e) {
                   auto& s = static_cast<fw::LoadSceneSuccessEventArgs&>(e);
                   seen = s.UserData;
                   name = s.SceneAssetName;
                 }));
  pool.Fire(nullptr,
            fw::LoadSceneSuccessEventArgs::Create("Assets/GameMain/Scenes/Battle", 0.5f, &key));
  pool.Update(0, 0);
  EXPECT_EQ(seen, &key);
  EXPECT_EQ(name, "Assets/GameMain/Scenes/Battle");
}

// Only value 1 fires a follow-up, so the chain ends at two deliveries. If the new event joined the
// running update, the count would already be 2 after the first.
TEST_F(EventPoolTest, EventsFiredByAHandlerWaitForTheNextUpdate) {
  int key = 0;
  int deliveries = 0;
  pool.Subscribe(PingEventArgs::EventId,
                 fw::EventHandler::Keyed(&key, 0, [&](void*, fw::GameEventArgs& e) {
                   ++deliveries;
                   if (static_cast<PingEventArgs&>(e).value == 1)
                     pool.Fire(nullptr, PingEventArgs::Create(2));
                 }));
  pool.Fire(nullptr, PingEventArgs::Create(1));
  pool.Update(0, 0);
  EXPECT_EQ(deliveries, 1);
  pool.Update(0, 0);
  EXPECT_EQ(deliveries, 2);
}

}  // namespace
