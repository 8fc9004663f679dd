/*
 * Keeps tweens in reusable slots and plays them once per Update pass. Create takes a slot and
 * lists it in active_; GoTo then turns the tween's own time into a value, and for a sequence
 * SequenceTo calls GoTo again on the parts, so nesting is recursive. Setters and callbacks can
 * create or kill tweens midway, so a slot is looked up again by index and generation before it is
 * relied on. Killing only marks a slot dead; it is wiped and reused at the end of an Update.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace eng {

namespace {
constexpr uint32_t kNone = UINT32_MAX;
}

TweenManager::TweenManager(World& world) : world_(world) {
  active_.reserve(64);
  world_.AddHook(this);
  world_.SetService<TweenManager>(this);
}

TweenManager::~TweenManager() {
  world_.RemoveHook(this);
  if (world_.Service<TweenManager>() == this) world_.SetService<TweenManager>(nullptr);
}

Tween TweenManager::Handle(uint32_t index) {
  return Tween(this, index, slots_[index].generation, life_);
}

// A kill raises the slot's generation, so a handle from before it finds nothing here, even after
// the slot is reused. An index of kNone fails the size test.
TweenData* TweenManager::Find(uint32_t index, uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  TweenData& d = slots_[index];
  return d.alive && d.generation == generation ? &d : nullptr;
}

Tween TweenManager::Create(TweenData::Kind kind, float duration) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  TweenData& d = slots_[index];
  d.kind = kind;
  d.alive = true;
  // A negative length counts as zero. The remaining fields are at their defaults, since Release
  // resets a slot before it enters free_.
  d.duration = std::max(duration, 0.0f);
  active_.push_back(index);
  return Handle(index);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration) {
  Tween t = Create(TweenData::Kind::Float, duration);
  TweenData& d = slots_[t.index_];
  d.getter = std::move(getter);
  d.setter = std::move(setter);
  d.to = {to, 0};
  return t;
}

namespace {
// The object's life token goes in objectLink, apart from link, so TargetGone notices a destroyed
// transform whatever link holds.
void Bind(TweenData& d, Transform& transform, Vec2 to) {
  d.transform = &transform;
  d.target = &transform;
  d.objectLink = transform.gameObject().LifeToken();
  d.objectLinked = true;
  d.to = to;
}
}  // namespace

Tween TweenManager::Move(Transform& transform, Vec2 worldTo, float duration) {
  Tween t = Create(TweenData::Kind::Move, duration);
  Bind(slots_[t.index_], transform, worldTo);
  return t;
}

Tween TweenManager::LocalMove(Transform& transform, Vec2 localTo, float duration) {
  Tween t = Create(TweenData::Kind::LocalMove, duration);
  Bind(slots_[t.index_], transform, localTo);
  return t;
}

Tween TweenManager::LocalMoveX(Transform& transform, float localX, float duration) {
  Tween t = Create(TweenData::Kind::LocalMoveX, duration);
  Bind(slots_[t.index_], transform, {localX, 0});
  return t;
}

Tween TweenManager::Scale(Transform& transform, Vec2 to, float duration) {
  Tween t = Create(TweenData::Kind::Scale, duration);
  Bind(slots_[t.index_], transform, to);
  return t;
}

Tween TweenManager::Sequence() { return Create(TweenData::Kind::Sequence, 0); }

bool TweenManager::TargetGone(const TweenData& d) const {
  return (d.linked && d.link.expired()) || (d.objectLinked && d.objectLink.expired());
}

// The delay counts once, not per loop: a delay of 0.5, a duration of 2 and 3 loops give 6.5.
float TweenManager::Total(const TweenData& d) const {
  if (d.loops < 0) return std::numeric_limits<float>::infinity();
  return d.delay + d.duration * static_cast<float>(d.loops);
}

bool TweenManager::Matches(const TweenData& d, const void* target) const {
  if (!target) return false;
  if (d.target == target) return true;
  // The transform is a plain pointer that dangles once its object dies, so TargetGone has to be
  // asked before it is dereferenced.
  return d.transform && !TargetGone(d) &&
         static_cast<const void*>(&d.transform->gameObject()) == target;
}

int TweenManager::KillRaw(const void* target, bool complete) {
  int n = 0;
  // By index: completing one may add tweens.
  for (size_t i = 0; i < active_.size(); ++i) {
    TweenData& d = slots_[active_[i]];
    if (d.alive && d.owner == kNone && Matches(d, target)) {
      KillSlot(active_[i], complete);
      ++n;
    }
  }
  return n;
}

bool TweenManager::IsTweeningRaw(const void* target) const {
  for (uint32_t i : active_) {
    const TweenData& d = slots_[i];
    if (d.alive && d.owner == kNone && Matches(d, target)) return true;
  }
  return false;
}

int TweenManager::activeCount() const {
  int n = 0;
  for (uint32_t i : active_) n += slots_[i].alive && slots_[i].owner == kNone;
  return n;
}

// Completing plays to the end, kills, and only then calls onComplete, so the callback already
// finds the tween inactive. A tween whose object is gone is killed without touching its values.
void TweenManager::KillSlot(uint32_t index, bool complete) {
  TweenData& d = slots_[index];
  if (!d.alive) return;
  uint32_t gen = d.generation;
  if (complete && !TargetGone(d)) {
    // One loop's end when it loops without end.
    float end = d.loops < 0 ? d.delay + d.duration : Total(d);
    GoTo(index, end);
    if (!Find(index, gen)) return;  // a callback on the way killed it
    std::function<void()> done = std::move(d.onComplete);
    d.onComplete = nullptr;
    KillSlot(index, false);
    if (done) done();
    return;
  }
  d.alive = false;
  // Outdates the handles at once, but the slot stays out of free_ until Update releases it,
  // because callers up the stack may still hold a reference to it.
  ++d.generation;
  for (const SequenceItem& it : d.items)
    if (it.tween != kNone && Find(it.tween, it.generation)) KillSlot(it.tween, false);
  releasing_.push_back(index);
}

void TweenManager::Release(uint32_t index) {
  TweenData& d = slots_[index];
  // The generation must survive the reset; starting again at 0 would let old handles match a later
  // tween in this slot.
  uint32_t gen = d.generation;
  std::vector<SequenceItem> items = std::move(d.items);
  items.clear();
  d = TweenData{};
  d.generation = gen;
  d.items = std::move(items);  // keeps its capacity for the next sequence
  free_.push_back(index);
}

// Runs once per tween, when GoTo first gets past the delay, so changes made before then count
// towards the start value.
void TweenManager::Capture(TweenData& d) {
  switch (d.kind) {
    case TweenData::Kind::Float:
      d.from = {d.getter ? d.getter() : 0.0f, 0};
      break;
    case TweenData::Kind::Move:
      d.from = d.transform->position();
      break;
    case TweenData::Kind::LocalMove:
      d.from = d.transform->localPosition();
      break;
    case TweenData::Kind::LocalMoveX:
      d.from = {d.transform->localPosition().x, 0};
      break;
    case TweenData::Kind::Scale:
      d.from = d.transform->localScale();
      break;
    case TweenData::Kind::Sequence:
      break;
  }
}

void TweenManager::Apply(TweenData& d, float t) {
  float e = EaseValue(d.ease, t);
  // The ends exactly, whatever the rounding of from + (to - from).
  Vec2 v = e == 1 ? d.to : (e == 0 ? d.from : d.from + (d.to - d.from) * e);
  switch (d.kind) {
    case TweenData::Kind::Float:
      if (d.setter) d.setter(v.x);
      break;
    case TweenData::Kind::Move:
      d.transform->SetPosition(v);
      break;
    case TweenData::Kind::LocalMove:
      d.transform->SetLocalPosition(v);
      break;
    case TweenData::Kind::LocalMoveX: {
      // y is read afresh on each step, so whatever else moves the object vertically keeps its
      // effect.
      Vec2 p = d.transform->localPosition();
      d.transform->SetLocalPosition({v.x, p.y});
      break;
    }
    case TweenData::Kind::Scale:
      d.transform->SetLocalScale(v);
      break;
    case TweenData::Kind::Sequence:
      break;
  }
}

bool TweenManager::GoTo(uint32_t index, float position) {
  TweenData& d = slots_[index];
  if (position < d.delay) return false;
  if (!d.started) {
    d.started = true;
    Capture(d);
  }
  float local = position - d.delay;

  if (d.kind == TweenData::Kind::Sequence) {
    uint32_t gen = d.generation;
    for (;;) {
      // A long step can cross several loops, and each is played to its end so its callbacks still
      // run. With a duration of 2, one of 3 loops applied and local at 5, within is 3 and the
      // second loop is finished; then within is 1 and the third plays up to there.
      float within = local - d.duration * static_cast<float>(d.loopsApplied);
      if (within < d.duration) {
        SequenceTo(index, within);
        return false;
      }
      SequenceTo(index, d.duration);
      if (!Find(index, gen)) return false;
      ++d.loopsApplied;
      // A zero-length sequence ends here even when set to loop without end, as within would never
      // drop below the duration.
      if ((d.loops >= 0 && d.loopsApplied >= d.loops) || d.duration <= 0) return true;
      ResetSequenceLoop(d);
    }
  }

  if (d.duration <= 0 || (d.loops >= 0 && local >= d.duration * static_cast<float>(d.loops))) {
    // An even number of yoyo loops finishes where it began: 2 loops go there and back, so the last
    // value is from.
    bool backAtStart = d.loopType == LoopType::Yoyo && d.loops > 0 && d.loops % 2 == 0;
    Apply(d, backAtStart ? 0.0f : 1.0f);
    return d.loops >= 0 || d.duration <= 0;
  }
  float loop = std::floor(local / d.duration);
  float t = (local - loop * d.duration) / d.duration;
  // With a duration of 2 and local at 3.5, loop is 1 and t is 0.75; yoyo plays odd loops
  // backwards, which makes it 0.25.
  if (d.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) t = 1 - t;
  Apply(d, t);
  return false;
}

bool TweenManager::SequenceTo(uint32_t index, float t) {
  TweenData& s = slots_[index];
  uint32_t gen = s.generation;
  // At the end every part ends too, whatever the rounding of the summed start times.
  bool atEnd = t >= s.duration;
  for (size_t i = 0; i < s.items.size(); ++i) {
    SequenceItem& it = s.items[i];
    if (t < it.at && !atEnd) continue;
    if (it.tween == kNone) {
      if (it.fired) continue;
      it.fired = true;
      if (it.callback) it.callback();
      if (!Find(index, gen)) return false;
      continue;
    }
    TweenData* c = Find(it.tween, it.generation);
    if (!c || c->completed) continue;
    if (TargetGone(*c)) {
      c->completed = true;  // its object went: that part just stops
      continue;
    }
    bool done = GoTo(it.tween, atEnd ? Total(*c) : t - it.at);
    if (!Find(index, gen)) return false;
    c = Find(it.tween, it.generation);
    if (done && c && !c->completed) {
      // Marked before the callback, which stays in place rather than being moved out as in Update,
      // so that it runs again in the next loop.
      c->completed = true;
      if (c->onComplete) c->onComplete();
      if (!Find(index, gen)) return false;
    }
  }
  return true;
}

// started is left set, so a part keeps the start value from the first loop and later loops replay
// the same path.
void TweenManager::ResetSequenceLoop(TweenData& d) {
  for (SequenceItem& it : d.items) {
    it.fired = false;
    if (TweenData* c = Find(it.tween, it.generation)) {
      c->completed = false;
      c->loopsApplied = 0;
      if (c->kind == TweenData::Kind::Sequence) ResetSequenceLoop(*c);
    }
  }
}

void TweenManager::Update(float scaledSeconds, float unscaledSeconds) {
  size_t n = active_.size();  // tweens made during this pass start in the next
  for (size_t i = 0; i < n; ++i) {
    uint32_t index = active_[i];
    TweenData& d = slots_[index];
    if (!d.alive || d.owner != kNone) continue;
    if (TargetGone(d)) {
      KillSlot(index, false);
      continue;
    }
    uint32_t gen = d.generation;
    d.position += d.unscaled ? unscaledSeconds : scaledSeconds;
    bool done = GoTo(index, d.position);
    if (!done || !Find(index, gen)) continue;
    d.completed = true;
    std::function<void()> callback = std::move(d.onComplete);
    d.onComplete = nullptr;
    KillSlot(index, false);
    if (callback) callback();
  }
  // The list is cleaned before the slots are freed: an index left in active_ while its slot is
  // reused would be listed twice, and the new tween would advance twice per pass.
  active_.erase(
      std::remove_if(active_.begin(), active_.end(),
                     [&](uint32_t i) { return !slots_[i].alive || slots_[i].owner != kNone; }),
      active_.end());
  for (uint32_t i : releasing_) Release(i);
  releasing_.clear();
}

}  // namespace eng
