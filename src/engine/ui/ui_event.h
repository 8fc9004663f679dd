#pragma once
// A list of listeners that a widget invokes (a button's click, a toggle's value, ...). Listeners
// may add or remove listeners while it runs: removed ones stop at once, added ones run next time.
// Persistent listeners (bound by a template) run first and stay through RemoveAllListeners.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng::ui {

using ListenerId = uint32_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
  size_t persistentListenerCount() const { return persistent_.size(); }

  ListenerId AddListener(Listener listener) {
    ListenerId id = ++lastId_;
    (invoking_ ? added_ : entries_).push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list)
        if (e.id == id) e.id = 0;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list) e.id = 0;
    Compact();
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list) n += e.id != 0;
    return n;
  }

  void Invoke(Args... args) {
    // While listeners run, entries_ neither grows nor shrinks (additions wait in added_,
    // removals only clear the id), so each listener stays in place while it is called.
    ++invoking_;
    for (size_t i = 0; i < persistent_.size(); ++i) persistent_[i](args...);
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].id != 0) entries_[i].fn(args...);
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  void Compact() {
    if (invoking_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    for (auto& e : added_)
      if (e.id != 0) entries_.push_back(std::move(e));
    added_.clear();
  }
  std::vector<Listener> persistent_;  // grows only while building
  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  ListenerId lastId_ = 0;
  int invoking_ = 0;
};

}  // namespace eng::ui
