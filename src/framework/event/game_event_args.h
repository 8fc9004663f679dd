#pragma once
// Base of every event argument class. Each class has a static EventId, unique in the run
// (PooledEventArgs below gives it, with Create and Clear, to classes whose fields sit in a struct):
//   class StartLevelEventArgs : public fw::GameEventArgs {
//    public:
//     static inline const int EventId = fw::EventIdOf<StartLevelEventArgs>();
//     int Id() const override { return EventId; }
//     static StartLevelEventArgs* Create(...) { auto* e =
//     fw::ReferencePool::Acquire<StartLevelEventArgs>(); ...; return e; } void Clear() override {
//     ... }
//   };
#include <atomic>

#include "framework/pool/pooled_fields.h"
#include "framework/pool/reference_pool.h"

namespace fw {

class GameEventArgs : public IReference {
 public:
  virtual int Id() const = 0;
};

namespace detail {
int NextEventId();
}

// One id per class, handed out on first use (never stored or exchanged).
template <class T>
int EventIdOf() {
  static const int id = detail::NextEventId();
  return id;
}

// Event arguments held in a struct of fields (see PooledFields), with their class's event id.
template <class Self, class Fields>
class PooledEventArgs : public PooledFields<Self, Fields, GameEventArgs> {
 public:
  static inline const int EventId = EventIdOf<Self>();
  int Id() const override { return EventId; }
};

}  // namespace fw
