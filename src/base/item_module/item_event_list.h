#pragma once
// A list of subscribers to one of the item manager's reports. A subscription is known by its key
// (usually the subscribing object), so it can be removed again.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace fw::item {

template <class TArgs>
class ItemEventList {
 public:
  using Function = std::function<void(void* sender, TArgs& e)>;

  void Add(const void* key, Function function) {
    if (function) handlers_.push_back({key, std::move(function)});
  }
  // Removes the last subscription under key; false when there is none.
  bool Remove(const void* key) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
      if (it->key == key) {
        handlers_.erase(std::next(it).base());
        return true;
      }
    return false;
  }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }
  // Calls every subscriber, in subscription order, on a copy of the list (one may unsubscribe).
  void Invoke(void* sender, TArgs& e) const {
    std::vector<Entry> copy = handlers_;
    for (auto& h : copy) h.function(sender, e);
  }

 private:
  struct Entry {
    const void* key;
    Function function;
  };
  std::vector<Entry> handlers_;
};

}  // namespace fw::item
