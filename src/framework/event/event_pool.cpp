/*
 * Keeps lists of handlers per event id and passes pooled event arguments to them, either at once
 * through FireNow or from a queue that Update empties. Both routes meet in Deliver, which ends by
 * releasing the event, so the caller gives up a non-null event as soon as it fires it. A mutex
 * covers the queue alone; the handler map, the delivery depth and the compaction flag have no lock
 * and belong to one thread.
 */
#include "framework/event/event_pool.h"

#include <atomic>
#include <typeinfo>

#include "framework/core/guard.h"
#include "framework/core/type_name.h"
#include "framework/log/log.h"

namespace fw {

namespace detail {
// The atomic post-increment gives concurrent callers different ids: the first gets 1, the next 2.
int NextEventId() {
  static std::atomic<int> next{1};
  return next++;
}
}  // namespace detail

bool EventPool::Subscribe(int id, EventHandler handler) {
  if (!handler) {
    Log::Error("Event handler is invalid.");
    return false;
  }
  // Check skips entries marked removed, so a handler unsubscribed during a delivery can subscribe
  // again at once.
  if (Check(id, handler)) {
    Log::Error("Event '{0}' not allow duplicate handler.", id);
    return false;
  }
  handlers_[id].push_back(Entry{std::move(handler)});
  return true;
}

bool EventPool::Unsubscribe(int id, const EventHandler& handler) {
  auto it = handlers_.find(id);
  if (it != handlers_.end()) {
    for (auto e = it->second.begin(); e != it->second.end(); ++e) {
      if (e->removed || e->handler != handler) continue;
      if (delivering_ > 0) {
        e->removed = true;  // a delivery may hold an iterator on it
        needsCompact_ = true;
      } else {
        // erase invalidates e; the return below leaves the loop before ++e could use it.
        it->second.erase(e);
        if (it->second.empty()) handlers_.erase(it);
      }
      return true;
    }
  }
  Log::Warning("Event '{0}' not exists specified handler.", id);
  return false;
}

bool EventPool::Check(int id, const EventHandler& handler) const {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  for (auto& e : it->second)
    if (!e.removed && e.handler == handler) return true;
  return false;
}

size_t EventPool::Count(int id) const {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return 0;
  size_t n = 0;
  for (auto& e : it->second) n += e.removed ? 0 : 1;
  return n;
}

size_t EventPool::EventCount() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

void EventPool::Fire(void* sender, GameEventArgs* e) {
  if (!e) {
    Log::Error("Event is invalid.");
    return;
  }
  std::lock_guard lock(queueMutex_);
  queue_.push_back(Queued{sender, e});
}

void EventPool::FireNow(void* sender, GameEventArgs* e) {
  if (!e) {
    Log::Error("Event is invalid.");
    return;
  }
  Deliver(sender, e);
}

void EventPool::Deliver(void* sender, GameEventArgs* e) {
  int id = e->Id();
  auto it = handlers_.find(id);
  if (it != handlers_.end() && !it->second.empty()) {
    delivering_++;
    std::list<Entry>& list = it->second;  // stays in the map while delivering_ > 0
    // If B in the list A, B subscribes C, last is still B and the loop stops before C.
    auto last = std::prev(list.end());    // later subscriptions are not part of this delivery
    for (auto h = list.begin();; ++h) {
      if (!h->removed) {
        GuardLazy([&] { return "Handler of event '" + TypeName(typeid(*e)) + "'"; },
                  [&] { h->handler(sender, *e); });
      }
      if (h == last) break;
    }
    delivering_--;
    // A handler calling FireNow takes the depth from 1 to 2 and back; compacting at 1 would erase
    // entries the outer loop still stands on.
    if (delivering_ == 0 && needsCompact_) Compact();
  }
  ReferencePool::Release(e);
}

void EventPool::Compact() {
  needsCompact_ = false;
  for (auto it = handlers_.begin(); it != handlers_.end();) {
    it->second.remove_if([](const Entry& e) { return e.removed; });
    it = it->second.empty() ? handlers_.erase(it) : std::next(it);
  }
}

void EventPool::Update(float, float) {
  // Events fired by handlers wait for the next update.
  std::vector<Queued> batch;
  {
    std::lock_guard lock(queueMutex_);
    // Delivering after the lock is released lets a handler call Fire without locking the mutex
    // twice.
    batch.swap(queue_);
  }
  for (auto& q : batch) Deliver(q.sender, q.e);
}

void EventPool::Shutdown() {
  std::vector<Queued> left;
  {
    std::lock_guard lock(queueMutex_);
    left.swap(queue_);
  }
  for (auto& q : left) ReferencePool::Release(q.e);
  handlers_.clear();
}

}  // namespace fw
