#pragma once
// A small map that keeps its entries in the order they were first added. The player's progress
// rules walk their maps in that order (ties, "the first entry that ..."), and the save file keeps
// it, so a load gives back the same order. References to values stay valid until that entry is
// erased (the forms keep pointers to equipment records). Lookups are linear: these maps hold a
// few dozen entries at most.
#include <list>
#include <utility>
#include <vector>

#include "framework/core/framework_exception.h"

namespace Ombrel::Data {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<const K, V>;
  using iterator = typename std::list<Entry>::iterator;
  using const_iterator = typename std::list<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  // Keys are const, so a copy is built whole and swapped in.
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      std::list<Entry> copy(other.entries_);
      entries_.swap(copy);
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
    for (const auto& [k, v] : entries) Set(k, v);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  V* Find(const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  // The value of a key that must be there; a missing key throws.
  V& At(const K& key) {
    if (V* v = Find(key)) return *v;
    throw fw::FrameworkException("The given key '{0}' was not present in the map.",
                                 static_cast<long long>(key));
  }
  const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

  // The value of key, added at the end with a default value when absent.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return entries_.emplace_back(key, V{}).second;
  }
  // Replaces the value of key in place, or adds it at the end.
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) return *v = std::move(value);
    return entries_.emplace_back(key, std::move(value)).second;
  }
  // Adds key at the end when absent; false (nothing changed) when present.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  bool Erase(const K& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() { entries_.clear(); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
  }

  // Equal when the same entries come in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::list<Entry> entries_;
};

}  // namespace Ombrel::Data
