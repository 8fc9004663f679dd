#pragma once
// Weak handles: a Ref<T> tells whether the object it points at still lives.
#include <memory>

namespace eng {

// Every scene object and component owns one Life; destroying it expires every Ref.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<char> Token() const { return token_; }
  void Expire() { token_.reset(); }
  bool Alive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->LifeToken() : std::weak_ptr<char>{}) {}
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.Get()), token_(o.Token()) {}

  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return !token_.expired(); }
  bool Alive() const { return !token_.expired(); }
  std::weak_ptr<char> Token() const { return token_; }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace eng
