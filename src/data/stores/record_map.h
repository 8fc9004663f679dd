#pragma once
// A store's records by row id, kept in the order they were added (row order), which is the order
// of the "all" lookups. Adding an id twice throws.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/framework_exception.h"

namespace Ombrel::Data {

template <class T>
class RecordMap {
 public:
  T& Add(int id, std::unique_ptr<T> record) {
    if (!index_.emplace(id, records_.size()).second) {
      throw fw::FrameworkException("An item with the same key has already been added. Key: {0}",
                                   id);
    }
    records_.push_back(std::move(record));
    return *records_.back();
  }
  // The record of `id`, or nullptr.
  T* Find(int id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : records_[it->second].get();
  }
  bool Contains(int id) const { return index_.count(id) != 0; }
  int Count() const { return static_cast<int>(records_.size()); }
  // A new array of every record, in the order added.
  std::vector<T*> Values() const {
    std::vector<T*> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(r.get());
    return out;
  }
  void Clear() {
    records_.clear();
    index_.clear();
  }

 private:
  std::vector<std::unique_ptr<T>> records_;
  std::unordered_map<int, size_t> index_;
};

}  // namespace Ombrel::Data
