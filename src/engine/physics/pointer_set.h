#pragma once
// A set of pointers rebuilt every physics step (the contacts that began in it): open addressing,
// so a look-up is a probe or two and nothing is allocated once it has grown to its working size.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class PointerSet {
 public:
  void Clear() {
    if (count_ == 0) return;
    for (auto& s : slots_) s = nullptr;
    count_ = 0;
  }
  void Insert(const void* p) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Place(p);
  }
  bool Contains(const void* p) const {
    if (count_ == 0) return false;
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == p) return true;
      if (!slots_[i]) return false;
    }
  }

 private:
  static size_t Hash(const void* p) {
    uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) >> 3;
    return static_cast<size_t>((x * 0x9e3779b97f4a7c15ULL) >> 32);
  }
  void Place(const void* p) {
    size_t mask = slots_.size() - 1;
    for (size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == p) return;
      if (!slots_[i]) {
        slots_[i] = p;
        ++count_;
        return;
      }
    }
  }
  void Grow() {
    std::vector<const void*> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 256 : old.size() * 2, nullptr);
    count_ = 0;
    for (const void* p : old)
      if (p) Place(p);
  }

  std::vector<const void*> slots_;
  size_t count_ = 0;
};

}  // namespace eng
