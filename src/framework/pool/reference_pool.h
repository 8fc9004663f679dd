#pragma once
// Pooled plain objects (event arguments, spawn records, open parameters, states):
//   auto* e = fw::ReferencePool::Acquire<StartLevelEventArgs>();
//   fw::ReferencePool::Release(e);   // calls e->Clear() and keeps it for the next Acquire
// Every object the pool made is freed when the program ends. Thread-safe.
#include <cstddef>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace fw {

class IReference {
 public:
  virtual ~IReference() = default;
  // The pool's reset, run on release.
  virtual void Clear() = 0;

 private:
  friend class ReferencePool;
  bool inPool_ = false;  // released and not acquired since: a second release is refused
};

class ReferencePool {
 public:
  template <class T>
  static T* Acquire() {
    static_assert(std::is_base_of_v<IReference, T>, "pooled classes derive from fw::IReference");
    IReference* r =
        AcquireRaw(std::type_index(typeid(T)), [] { return static_cast<IReference*>(new T()); });
    return static_cast<T*>(r);
  }
  // Null is ignored; releasing an object twice is logged and ignored. Clear runs in the guard.
  static void Release(IReference* reference);
  // Makes count spare objects of T now.
  template <class T>
  static void Add(size_t count) {
    for (size_t i = 0; i < count; ++i) Release(Acquire<T>());
  }
  // Frees the spare objects of T / of every class (objects in use are not touched).
  template <class T>
  static void RemoveAll() {
    RemoveAll(std::type_index(typeid(T)));
  }
  static void RemoveAll(std::type_index type);
  static void ClearAll();

  template <class T>
  static size_t UnusedCount() {
    return UnusedCount(std::type_index(typeid(T)));
  }
  template <class T>
  static size_t UsingCount() {
    return UsingCount(std::type_index(typeid(T)));
  }
  static size_t UnusedCount(std::type_index type);
  static size_t UsingCount(std::type_index type);

 private:
  static IReference* AcquireRaw(std::type_index type, IReference* (*make)());
};

}  // namespace fw
