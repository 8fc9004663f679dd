#pragma once
// An event handler with an identity, so that it can be unsubscribed again:
//   GameEntry::Event->Subscribe(StartLevelEventArgs::EventId, fw::EventHandler(this,
//   &ProcedureLevel::OnStartLevel)); GameEntry::Event->Unsubscribe(StartLevelEventArgs::EventId,
//   fw::EventHandler(this, &ProcedureLevel::OnStartLevel));
// with  void ProcedureLevel::OnStartLevel(void* sender, fw::GameEventArgs& e).
// Two handlers are equal when made from the same object and member function, from the same free
// function, or with the same explicit key (EventHandler::Keyed, for lambdas).
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace fw {

class GameEventArgs;

class EventHandler {
 public:
  using Function = std::function<void(void* sender, GameEventArgs& e)>;

  EventHandler() = default;

  template <class T, class Owner, class Args>
  EventHandler(T* owner, void (Owner::*method)(void*, Args&)) {
    static_assert(std::is_base_of_v<Owner, T>);
    static_assert(std::is_same_v<std::remove_const_t<Args>, GameEventArgs>,
                  "handlers take (void* sender, fw::GameEventArgs& e)");
    static_assert(sizeof(method) <= sizeof(Key));
    object_ = static_cast<const void*>(static_cast<Owner*>(owner));
    std::memcpy(method_.data(), &method, sizeof(method));
    call_ = [owner, method](void* sender, GameEventArgs& e) {
      (static_cast<Owner*>(owner)->*method)(sender, e);
    };
  }
  template <class T, class Owner, class Args>
  EventHandler(const T* owner, void (Owner::*method)(void*, Args&) const) {
    static_assert(std::is_base_of_v<Owner, T>);
    static_assert(std::is_same_v<std::remove_const_t<Args>, GameEventArgs>,
                  "handlers take (void* sender, fw::GameEventArgs& e)");
    static_assert(sizeof(method) <= sizeof(Key));
    object_ = static_cast<const void*>(static_cast<const Owner*>(owner));
    std::memcpy(method_.data(), &method, sizeof(method));
    call_ = [owner, method](void* sender, GameEventArgs& e) {
      (static_cast<const Owner*>(owner)->*method)(sender, e);
    };
  }
  EventHandler(void (*function)(void*, GameEventArgs&)) {  // NOLINT: free functions convert
    if (!function) return;
    std::memcpy(method_.data(), &function, sizeof(function));
    call_ = function;
  }
  // A handler from any callable, equal to every other handler made with the same (key, tag).
  static EventHandler Keyed(const void* key, int tag, Function function) {
    EventHandler h;
    h.object_ = key;
    h.keyed_ = true;
    std::memcpy(h.method_.data(), &tag, sizeof(tag));
    h.call_ = std::move(function);
    return h;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(void* sender, GameEventArgs& e) const { call_(sender, e); }
  bool operator==(const EventHandler& other) const {
    return object_ == other.object_ && keyed_ == other.keyed_ && method_ == other.method_ &&
           static_cast<bool>(call_) == static_cast<bool>(other.call_);
  }
  bool operator!=(const EventHandler& other) const { return !(*this == other); }
  // The object the handler was made from (null for free functions).
  const void* Owner() const { return object_; }

 private:
  using Key = std::array<unsigned char, 32>;
  const void* object_ = nullptr;
  bool keyed_ = false;
  Key method_{};
  Function call_;
};

}  // namespace fw

// Inside a member function: the handler of this object's member function OnX.
//   GameEntry::Event->Subscribe(StartLevelEventArgs::EventId, FW_HANDLER(OnStartLevel));
#define FW_HANDLER(method) \
  ::fw::EventHandler(this, &std::remove_cv_t<std::remove_pointer_t<decltype(this)>>::method)
