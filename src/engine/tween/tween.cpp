/*
 * Implements a tween handle whose calls look up the data through the manager each time and do
 * nothing once it is gone. The setters return the handle for chaining. The sequence calls place
 * parts on a timeline, keeping its total duration and the start of the last part, and are refused
 * once the sequence has started.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/debug_log.h"
#include "engine/tween/tween_manager.h"

namespace eng {

namespace {
constexpr uint32_t kNone = UINT32_MAX;
}

TweenData* Tween::Data() const {
  // life_ is tested before manager_ is followed, as the raw pointer cannot show whether its object
  // still exists.
  if (!manager_ || life_.expired()) return nullptr;
  return manager_->Find(index_, generation_);
}

bool Tween::IsActive() const { return Data() != nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* d = Data()) d->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenData* d = Data()) d->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenData* d = Data()) {
    // Any negative count is stored as -1, endless; 0 becomes 1.
    d->loops = loops < 0 ? -1 : std::max(loops, 1);
    d->loopType = d->kind == TweenData::Kind::Sequence ? LoopType::Restart : type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (TweenData* d = Data()) d->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTargetRaw(const void* target, std::weak_ptr<char> link) {
  if (TweenData* d = Data()) {
    d->target = target;
    // Recorded now, since an empty link and one that expires later look the same afterwards.
    d->linked = !link.expired();
    d->link = std::move(link);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenData* d = Data()) d->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (Data()) manager_->KillSlot(index_, complete);
}

float Tween::Duration() const {
  TweenData* d = Data();
  return d ? d->duration : 0;
}

namespace {

// A sequence that has not started yet, or null (with the reason logged).
TweenData* Building(TweenData* s) {
  if (!s) return nullptr;
  if (s->kind != TweenData::Kind::Sequence) {
    DebugLog::Error("tween: parts can only be added to a sequence");
    return nullptr;
  }
  if (s->started) {
    DebugLog::Error("tween: parts can not be added to a sequence that has started");
    return nullptr;
  }
  return s;
}

}  // namespace

Tween& Tween::Insert(float atSeconds, Tween tween) {
  TweenData* s = Building(Data());
  TweenData* c = tween.Data();
  if (!s || !c || c == s || c->owner != kNone || c->started || tween.manager_ != manager_) {
    if (s) DebugLog::Error("tween: only a new tween of the same manager can join a sequence");
    return *this;
  }
  // A count of -1 would make the duration sum below run backwards.
  if (c->loops < 0) {
    DebugLog::Warning("tween: an endless tween plays once inside a sequence");
    c->loops = 1;
  }
  c->owner = index_;
  atSeconds = std::max(atSeconds, 0.0f);
  s = Data();
  s->items.push_back({atSeconds, tween.index_, tween.generation_, nullptr, false});
  s->lastAppendAt = atSeconds;
  // At 1 s with delay 0.5, duration 2 and 3 loops, the part ends at 7.5. Set delay and loops
  // before inserting, as later changes do not reach this sum.
  s->duration =
      std::max(s->duration, atSeconds + c->delay + c->duration * static_cast<float>(c->loops));
  return *this;
}

Tween& Tween::Append(Tween tween) {
  TweenData* s = Building(Data());
  if (!s) return *this;
  return Insert(s->duration, tween);
}

Tween& Tween::Join(Tween tween) {
  TweenData* s = Building(Data());
  if (!s) return *this;
  // Starts together with the tween added last, whether by Insert, Append or Join.
  return Insert(s->lastAppendAt, tween);
}

Tween& Tween::AppendInterval(float seconds) {
  // Only the end moves, so a following Join still pairs with the last tween.
  if (TweenData* s = Building(Data())) s->duration += std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::PrependInterval(float seconds) {
  if (TweenData* s = Building(Data())) {
    seconds = std::max(seconds, 0.0f);
    // Every start shifts equally, which keeps the parts' spacing.
    for (SequenceItem& it : s->items) it.at += seconds;
    s->lastAppendAt += seconds;
    s->duration += seconds;
  }
  return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (TweenData* s = Building(Data())) {
    atSeconds = std::max(atSeconds, 0.0f);
    // The kNone index marks an item without a tween. lastAppendAt stays, so callbacks do not
    // affect Join.
    s->items.push_back({atSeconds, kNone, 0, std::move(callback), false});
    s->duration = std::max(s->duration, atSeconds);
  }
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
  TweenData* s = Building(Data());
  if (!s) return *this;
  return InsertCallback(s->duration, std::move(callback));
}

}  // namespace eng
