#pragma once
// A handle to a tween or a sequence run by a TweenManager. Keep it as long as you like: once the
// tween has finished or was killed every call does nothing. Setters chain:
//   tweens.Move(icon->transform(), end, 0.7f).SetEase(eng::Ease::InBack).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/ease.h"

namespace eng {

class GameObject;
class TweenManager;

enum class LoopType { Restart, Yoyo };

namespace tween_detail {
// The address a target is known by: the whole object, whatever the pointer's static type, so
// that a component killed through a base pointer matches one targeted through its own class.
template <class T>
const void* Address(T* p) {
  if constexpr (std::is_polymorphic_v<T>)
    return p ? dynamic_cast<const void*>(p) : nullptr;
  else
    return static_cast<const void*>(p);
}
template <class T>
std::weak_ptr<char> LinkOf(T* p) {
  if constexpr (requires { p->LifeToken(); })
    return p ? p->LifeToken() : std::weak_ptr<char>{};
  else
    return {};
}
}  // namespace tween_detail

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  // Default OutQuad.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: how many times it plays (-1: without end). Sequences loop by Restart only.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on real time, so it also plays while the game's time scale is 0.
  Tween& SetUpdate(bool unscaledTime);
  // What TweenManager::Kill(target) finds it by. A scene object or component target also links
  // the tween to it: once it is destroyed the tween stops silently.
  template <class T>
  Tween& SetTarget(T* target) {
    return SetTargetRaw(tween_detail::Address(target), tween_detail::LinkOf(target));
  }
  Tween& OnComplete(std::function<void()> callback);
  // Stops it; with complete, it first jumps to its end (values, callbacks, OnComplete).
  void Kill(bool complete = false);

  // Sequences: tweens placed on a time line, played as one. A tween added here leaves the
  // manager's own list and plays only as part of the sequence.
  Tween& Append(Tween tween);  // after everything so far
  Tween& Join(Tween tween);    // at the start of the last appended part
  Tween& Insert(float atSeconds, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& PrependInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);
  Tween& InsertCallback(float atSeconds, std::function<void()> callback);

  // Length of one loop, delay excluded (0 when gone).
  float Duration() const;

 private:
  friend class TweenManager;
  Tween(TweenManager* m, uint32_t index, uint32_t generation, std::weak_ptr<char> life)
      : manager_(m), index_(index), generation_(generation), life_(std::move(life)) {}
  Tween& SetTargetRaw(const void* target, std::weak_ptr<char> link);
  struct TweenData* Data() const;

  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
  std::weak_ptr<char> life_;  // the manager's
};

}  // namespace eng
