/*
 * Keeps a list of handlers per event id and mirrors each change into the shared event pool. The
 * two must stay in step, because UnSubscribeAll can remove from the pool only what is recorded
 * here.
 */
#include "base/subscriber/event_subscriber.h"

#include <algorithm>

#include "framework/core/framework_exception.h"
#include "framework/core/framework_module.h"
#include "framework/event/event_pool.h"

namespace Ombrel {

EventSubscriber* EventSubscriber::Create(void* owner) {
  auto* s = fw::ReferencePool::Acquire<EventSubscriber>();
  s->Owner = owner;
  return s;
}

void EventSubscriber::Subscribe(int id, const fw::EventHandler& handler) {
  if (!handler) throw fw::FrameworkException("Event handler is invalid.");
  auto it = std::find_if(dicEventHandler.begin(), dicEventHandler.end(),
                         [&](const auto& p) { return p.first == id; });
  // A linear search over a vector keeps ids in the order of their first subscription, which a map
  // would not.
  if (it == dicEventHandler.end()) {
    dicEventHandler.push_back({id, {}});
    it = std::prev(dicEventHandler.end());
  }
  it->second.push_back(handler);
  fw::ModuleRegistry::Get<fw::EventPool>().Subscribe(id, handler);
}

void EventSubscriber::UnSubscribe(int id, const fw::EventHandler& handler) {
  auto it = std::find_if(dicEventHandler.begin(), dicEventHandler.end(),
                         [&](const auto& p) { return p.first == id; });
  // The decltype operand is not evaluated, so the end iterator is not dereferenced. The empty
  // iterator is not compared either, since the test below stops at its first half.
  auto found = it == dicEventHandler.end()
                   ? decltype(it->second.begin()){}
                   : std::find(it->second.begin(), it->second.end(), handler);
  if (it == dicEventHandler.end() || found == it->second.end())
    throw fw::FrameworkException("Event '{0}' not exists specified handler.", id);
  // Removes one record: a handler subscribed twice under an id needs two calls.
  it->second.erase(found);
  // No empty entry stays behind, so an id subscribed again later moves to the end of the order.
  if (it->second.empty()) dicEventHandler.erase(it);
  fw::ModuleRegistry::Get<fw::EventPool>().Unsubscribe(id, handler);
}

void EventSubscriber::UnSubscribeAll() {
  auto& pool = fw::ModuleRegistry::Get<fw::EventPool>();
  for (auto& [id, handlers] : dicEventHandler)
    for (auto& h : handlers) pool.Unsubscribe(id, h);
  dicEventHandler.clear();
}

void EventSubscriber::Clear() {
  dicEventHandler.clear();
  Owner = nullptr;
}

}  // namespace Ombrel
