#pragma once
// Listeners added and removed by id; safe to add or remove while the list is being called.
#include <deque>
#include <functional>
#include <utility>

namespace eng {

template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    items_.push_back({++lastId_, std::move(fn), false});
    return lastId_;
  }
  void Remove(int id) {
    for (auto& i : items_)
      if (i.id == id) i.removed = true;
    Compact();
  }
  void Clear() {
    for (auto& i : items_) i.removed = true;
    Compact();
  }
  bool empty() const {
    for (auto& i : items_)
      if (!i.removed) return false;
    return true;
  }
  void operator()(Args... args) {
    ++depth_;
    // Listeners added meanwhile wait for the next call. A removed listener is only marked while
    // the list runs (it may be the one running), and goes once the outermost call is done.
    for (size_t i = 0, n = items_.size(); i < n; ++i)
      if (!items_[i].removed) items_[i].fn(args...);
    --depth_;
    Compact();
  }

 private:
  struct Item {
    int id;
    Fn fn;
    bool removed;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(items_, [](const Item& i) { return i.removed; });
  }
  std::deque<Item> items_;  // adding keeps the running listener where it is
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace eng
