#pragma once
// Listeners added and removed by id; safe to add or remove while the list is being called.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    items_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void Remove(int id) {
    for (auto& i : items_)
      if (i.id == id) i.fn = nullptr;
  }
  void Clear() {
    for (auto& i : items_) i.fn = nullptr;
  }
  bool empty() const {
    for (auto& i : items_)
      if (i.fn) return false;
    return true;
  }
  void operator()(Args... args) {
    ++depth_;
    // Listeners added meanwhile wait for the next call; each runs from a copy, so removing
    // itself while running is fine.
    for (size_t i = 0, n = items_.size(); i < n; ++i)
      if (items_[i].fn) {
        Fn fn = items_[i].fn;
        fn(args...);
      }
    if (--depth_ == 0) std::erase_if(items_, [](const Item& i) { return !i.fn; });
  }

 private:
  struct Item {
    int id;
    Fn fn;
  };
  std::vector<Item> items_;
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace eng
