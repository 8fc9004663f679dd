#pragma once
// Runs the tweens of one World, advancing them after the frame's LateUpdate (FrameHook
// AfterLateUpdate) by the scaled frame time, or by the real frame time for tweens marked
// SetUpdate(true). A tween captures its start value when it starts playing (after its delay, or
// when its sequence reaches it), and lands exactly on its end value. Tweens of a destroyed
// object stop silently. Finished tweens' slots are reused: no allocation per frame once running.
//
//   eng::TweenManager tweens(world);                 // at start-up, joins the world as a service
//   eng::TweenManager::Of(world)->LocalMoveX(knob, 0, 0.2f).SetEase(eng::Ease::InOutQuart);
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace eng {

class Transform;

struct SequenceItem {
  float at = 0;
  uint32_t tween = UINT32_MAX;  // slot of a nested tween, or none for a callback
  uint32_t generation = 0;
  std::function<void()> callback;
  bool fired = false;
};

struct TweenData {
  enum class Kind : uint8_t { Float, Move, LocalMove, LocalMoveX, Scale, Sequence };
  Kind kind = Kind::Float;
  uint32_t generation = 0;
  bool alive = false;
  bool started = false;  // start value captured
  bool completed = false;
  bool unscaled = false;
  bool linked = false;          // `link` holds the target's life
  bool objectLinked = false;    // `objectLink` holds the tweened transform's object's life
  uint32_t owner = UINT32_MAX;  // sequence slot holding it
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  int loopsApplied = 0;  // sequences: loops whose end was played
  float delay = 0;
  float duration = 0;
  float position = 0;  // seconds since it began, delay included
  Transform* transform = nullptr;
  std::weak_ptr<char> link;
  std::weak_ptr<char> objectLink;
  const void* target = nullptr;
  std::function<float()> getter;
  std::function<void(float)> setter;
  Vec2 from{}, to{};
  std::function<void()> onComplete;
  std::vector<SequenceItem> items;
  float lastAppendAt = 0;
};

class TweenManager : public FrameHook {
 public:
  explicit TweenManager(World& world);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  static TweenManager* Of(const World& world) { return world.Service<TweenManager>(); }

  void AfterLateUpdate(const Time& t) override { Update(t.deltaTime, t.unscaledDeltaTime); }
  // Advances every tween (the hook calls it; tests may too).
  void Update(float scaledSeconds, float unscaledSeconds);

  // A float through a getter and a setter, from the getter's value at start to `to`.
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
           float duration);
  // Transform tweens are targeted at the transform and linked to its object.
  Tween Move(Transform& transform, Vec2 worldTo, float duration);
  Tween LocalMove(Transform& transform, Vec2 localTo, float duration);
  Tween LocalMoveX(Transform& transform, float localX, float duration);
  Tween Scale(Transform& transform, Vec2 to, float duration);
  Tween Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, {uniform, uniform}, duration);
  }
  Tween Sequence();

  // Kills every tween and sequence (not the parts inside sequences) targeted at target; a scene
  // object also matches the tweens of its transform. Returns how many.
  template <class T>
  int Kill(T* target, bool complete = false) {
    return KillRaw(tween_detail::Address(target), complete);
  }
  template <class T>
  bool IsTweening(T* target) const {
    return IsTweeningRaw(tween_detail::Address(target));
  }
  int activeCount() const;

 private:
  friend class Tween;
  Tween Create(TweenData::Kind kind, float duration);
  Tween Handle(uint32_t index);
  TweenData* Find(uint32_t index, uint32_t generation);
  bool Matches(const TweenData& d, const void* target) const;
  int KillRaw(const void* target, bool complete);
  bool IsTweeningRaw(const void* target) const;
  void KillSlot(uint32_t index, bool complete);
  void Release(uint32_t index);
  void Advance(uint32_t index, float dt);
  // Plays the tween up to its own time `position`; true once it has reached its end.
  bool GoTo(uint32_t index, float position);
  void Apply(TweenData& d, float t);
  void Capture(TweenData& d);
  bool SequenceTo(uint32_t index, float t);  // false when a callback killed the sequence
  void ResetSequenceLoop(TweenData& d);
  bool TargetGone(const TweenData& d) const;
  float Total(const TweenData& d) const;

  World& world_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  std::deque<TweenData> slots_;  // a deque keeps references valid while callbacks add tweens
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;     // top-level tweens in creation order
  std::vector<uint32_t> releasing_;  // killed slots, freed after the next update pass
};

}  // namespace eng
