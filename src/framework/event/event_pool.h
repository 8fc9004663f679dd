#pragma once
// The event pool: handlers subscribed by (event id, handler); Fire queues an event, which is
// delivered at the next event update (the last module of the frame) to the handlers subscribed
// under its id at that time, and then released to the reference pool. Handlers run inside the
// guard. Subscribing or unsubscribing during a delivery is safe: a handler unsubscribed during
// the delivery is not called after that; one subscribed during it is not called for that event.
#include <cstddef>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/event/event_handler.h"
#include "framework/event/game_event_args.h"

namespace fw {

class EventPool : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::Event; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // A duplicate (id, handler) or an empty handler is refused with a logged error.
  bool Subscribe(int id, EventHandler handler);
  // False (and a logged warning) when (id, handler) is not subscribed.
  bool Unsubscribe(int id, const EventHandler& handler);
  bool Check(int id, const EventHandler& handler) const;
  size_t Count(int id) const;  // handlers of the id
  size_t EventCount() const;   // queued events
  // Queues e (thread-safe); it is delivered at the next update, then released.
  void Fire(void* sender, GameEventArgs* e);
  // Delivers e now, then releases it (framework internal use).
  void FireNow(void* sender, GameEventArgs* e);

 private:
  struct Entry {
    EventHandler handler;
    bool removed = false;
  };
  struct Queued {
    void* sender;
    GameEventArgs* e;
  };
  void Deliver(void* sender, GameEventArgs* e);
  void Compact();

  std::unordered_map<int, std::list<Entry>> handlers_;
  int delivering_ = 0;  // nesting depth; removed entries are erased when it drops to 0
  bool needsCompact_ = false;
  mutable std::mutex queueMutex_;
  std::vector<Queued> queue_;
};

class EventComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "EventComponent"; }
  EventPool& Pool() const { return ModuleRegistry::Get<EventPool>(); }
  bool Subscribe(int id, EventHandler handler) { return Pool().Subscribe(id, std::move(handler)); }
  bool Unsubscribe(int id, const EventHandler& handler) { return Pool().Unsubscribe(id, handler); }
  bool Check(int id, const EventHandler& handler) const { return Pool().Check(id, handler); }
  size_t Count(int id) const { return Pool().Count(id); }
  size_t EventCount() const { return Pool().EventCount(); }
  void Fire(void* sender, GameEventArgs* e) { Pool().Fire(sender, e); }
  void FireNow(void* sender, GameEventArgs* e) { Pool().FireNow(sender, e); }
};

}  // namespace fw
