#pragma once
// A per-owner record of event subscriptions, so an owner can drop all of them in one call when it
// hides or closes. Pooled: Create takes one from the reference pool; Clear is the pool's reset.
#include <utility>
#include <vector>

#include "framework/event/event_handler.h"
#include "framework/pool/reference_pool.h"

namespace Ombrel {

class EventSubscriber : public fw::IReference {
 public:
  static EventSubscriber* Create(void* owner);

  // Throws "Event handler is invalid." for an empty handler.
  void Subscribe(int id, const fw::EventHandler& handler);
  // Throws "Event '{0}' not exists specified handler." when (id, handler) was not recorded here.
  void UnSubscribe(int id, const fw::EventHandler& handler);
  // Unsubscribes every recorded handler (event ids in first-subscription order, handlers in
  // subscription order) and forgets them.
  void UnSubscribeAll();
  // Forgets the handlers without touching the event pool; owners call UnSubscribeAll first.
  void Clear() override;

  void* Owner = nullptr;

 private:
  std::vector<std::pair<int, std::vector<fw::EventHandler>>> dicEventHandler;
};

}  // namespace Ombrel
