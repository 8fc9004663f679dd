#pragma once
// A list of listeners that a widget invokes (a button's click, a toggle's value, ...). Listeners
// may add or remove listeners while it runs: removed ones stop at once, added ones run next time.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng::ui {

using ListenerId = uint32_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    ListenerId id = ++lastId_;
    entries_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    for (auto& e : entries_)
      if (e.id == id) e.id = 0;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.id = 0;
    Compact();
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.id != 0;
    return n;
  }

  void Invoke(Args... args) {
    ++invoking_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
      if (entries_[i].id == 0) continue;
      Listener call = entries_[i].fn;  // the listener may remove itself while it runs
      call(args...);
    }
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
  }
  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
  int invoking_ = 0;
};

}  // namespace eng::ui
