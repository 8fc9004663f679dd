#pragma once
// The statuses a monster carries, one per tag, in the order they were laid (the order in which
// their killed triggers run at the monster's death).
#include <algorithm>
#include <vector>

#include "battle/statuses/buff.h"

namespace Ombrel {

class BuffTable {
 public:
  BuffPtr Find(BuffTag tag) const {
    auto it = std::find_if(buffs_.begin(), buffs_.end(),
                           [tag](const BuffPtr& b) { return b->buffTag == tag; });
    return it == buffs_.end() ? nullptr : *it;
  }
  bool Contains(BuffTag tag) const { return Find(tag) != nullptr; }
  // A status of a tag not carried yet joins at the end; false (nothing changes) otherwise.
  bool Add(const BuffPtr& buff) {
    if (!buff || Contains(buff->buffTag)) return false;
    buffs_.push_back(buff);
    return true;
  }
  bool Remove(BuffTag tag) {
    auto it = std::find_if(buffs_.begin(), buffs_.end(),
                           [tag](const BuffPtr& b) { return b->buffTag == tag; });
    if (it == buffs_.end()) return false;
    buffs_.erase(it);
    return true;
  }
  void Clear() { buffs_.clear(); }
  // A copy to walk over while statuses come and go.
  std::vector<BuffPtr> Snapshot() const { return buffs_; }
  const std::vector<BuffPtr>& Items() const { return buffs_; }
  bool Empty() const { return buffs_.empty(); }
  size_t Size() const { return buffs_.size(); }

 private:
  std::vector<BuffPtr> buffs_;
};

}  // namespace Ombrel
