/*
 * Update moves each track's current entry through its clip and fires callbacks synchronously;
 * Apply later only reads the resulting times. Because a callback may replace the entry, the Start,
 * Event and Complete helpers recheck Current after each callback list and return false, which
 * unwinds to AdvanceTrack and drops the rest of that track's step. Local shared pointers keep an
 * entry alive while its own callbacks run.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>

#include "engine/core/debug_log.h"
#include "engine/skeleton/skeleton.h"

namespace eng {
namespace {
// A frame that spans more loops than this (a clip of almost no length) drops the rest.
constexpr int kMaxLoopsPerUpdate = 1000;
}  // namespace

float TrackEntry::AnimationTime() const {
  double d = animation_->duration;
  if (d <= 0) return 0;
  if (loop) return static_cast<float>(loopTime_);
  // Holds the last pose: a track time of 2.5 in a 2 second clip gives 2.
  return static_cast<float>(trackTime_ < d ? trackTime_ : d);
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop) {
  if (track < 0 || track >= kMaxTracks) {
    DebugLog::Error("Skeleton '" + data_->name() + "': no track " + std::to_string(track));
    return nullptr;
  }
  const Animation* anim = data_->FindAnimation(name);
  if (!anim) {
    DebugLog::Error("Skeleton '" + data_->name() + "': no animation '" + std::string(name) + "'");
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = anim;
  e->trackIndex_ = track;
  e->loop = loop;
  // Grown only after both checks, so a failed call leaves the tracks as they were and a successful
  // one lets callers index the slot.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  return e;
}

bool AnimationState::Current(const EntryPtr& e) const {
  return e->trackIndex_ < static_cast<int>(tracks_.size()) && tracks_[e->trackIndex_] == e;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  EntryPtr e = NewEntry(track, name, loop);
  if (!e) return nullptr;
  EntryPtr old = std::move(tracks_[track]);
  // Installed before End fires, so a callback already sees the new entry. That callback may
  // replace it in turn, hence the Current test before Start.
  tracks_[track] = e;
  if (old) {
    old->next_ = nullptr;  // its queue goes with it
    FireEnd(old);
  }
  if (Current(e)) FireStart(e);
  return e.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  EntryPtr e = NewEntry(track, name, loop);
  if (!e) return nullptr;
  TrackEntry* last = tracks_[track].get();
  if (!last) {
    e->delay = delay > 0 ? delay : 0;
    e->delayLeft_ = e->delay;
    tracks_[track] = e;
    if (e->delayLeft_ <= 0) FireStart(e);
    return e.get();
  }
  while (last->next_) last = last->next_.get();
  // After a 2 second clip, delay 0 becomes 2, -0.5 becomes 1.5 and -3 is held at 0. One pass of
  // the clip is counted, even if the last entry loops.
  if (delay <= 0) {
    delay += last->animation_->duration;
    if (delay < 0) delay = 0;
  }
  e->delay = delay;
  last->next_ = e;
  return e.get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
  EntryPtr old = std::move(tracks_[track]);
  // The slot is emptied before End fires, so a callback can put a new animation on the track and
  // it stays.
  tracks_[track] = nullptr;
  old->next_ = nullptr;
  FireEnd(old);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].get();
}

void AnimationState::Update(float seconds) {
  double scaled = static_cast<double>(seconds) * timeScale;
  // Written as a negated test so that NaN is turned away too.
  if (!(scaled > 0)) return;  // frozen (or a negative step: never plays backwards)
  // Tracks opened by a callback meanwhile start with the next update.
  for (int i = 0, n = static_cast<int>(tracks_.size()); i < n; ++i) AdvanceTrack(i, scaled);
}

void AnimationState::AdvanceTrack(int track, double seconds) {
  // Each pass moves the current entry; the loop goes on when a queued entry takes over and
  // some of the frame's time is left for it.
  for (int guard = 0; guard < 64 && seconds > 0; ++guard) {
    // A copy, not a reference: callbacks may reset the slot or resize tracks_ during this pass.
    EntryPtr e = tracks_[track];
    if (!e) return;
    double scale = e->timeScale;
    if (!(scale > 0)) return;
    double amount = seconds * scale;  // in the entry's own time
    if (!e->started_) {
      if (amount < e->delayLeft_) {
        e->delayLeft_ -= amount;
        return;
      }
      // Only the time beyond the delay plays: 0.1 left to wait and a step of 0.3 starts the entry
      // and moves it by 0.2.
      amount -= e->delayLeft_;
      e->delayLeft_ = 0;
      if (!FireStart(e)) return;
    }
    EntryPtr next = e->next_;
    // With scale 2, track time 1.9, next delay 2 and 0.15 seconds to spend, amount is 0.3: 0.1
    // finishes this entry, and the other 0.2 is divided by the scale to hand 0.1 seconds to the
    // next one.
    if (next && e->trackTime_ + amount >= next->delay) {
      double part = next->delay - e->trackTime_;
      if (part < 0) part = 0;
      if (!Advance(e, part)) return;
      seconds = (amount - part) / scale;
      if (e->next_ != next) continue;  // a callback changed the queue
      tracks_[track] = next;
      e->next_ = nullptr;
      FireEnd(e);
      if (!Current(next)) return;
      if (!FireStart(next)) return;
      continue;
    }
    Advance(e, amount);
    return;
  }
}

bool AnimationState::Advance(const EntryPtr& e, double amount) {
  if (amount <= 0) return true;
  double from = e->trackTime_;
  e->trackTime_ = from + amount;
  bool inclusive = !e->advanced_;
  e->advanced_ = true;
  double dur = e->animation_->duration;
  if (dur <= 0) {
    // A clip of no length fires its events at time 0 and Complete on every step when looping,
    // otherwise just once.
    if (e->loop || e->completions_ == 0) return FireEvents(e, 0, 0, true) && FireComplete(e);
    return true;
  }
  if (!e->loop) {
    if (from > dur) return true;
    double to = from + amount;
    if (!FireEvents(e, from, to < dur ? to : dur, inclusive)) return false;
    // True only in the step that crosses the end: in a 2 second clip, 1.9 to 2.1 completes, and
    // the following step from 2.1 returns early.
    if (from < dur && to >= dur) return FireComplete(e);
    return true;
  }
  // The time within the loop is kept as it goes (not recomputed from trackTime), so the end of
  // one frame's span is exactly the start of the next and no event fires twice or never.
  double local = e->loopTime_;
  double left = amount;
  for (int loops = 0; loops < kMaxLoopsPerUpdate; ++loops) {
    // Strictly less, so landing exactly on the end completes the loop and wraps to 0. In a 1
    // second clip at 0.8, a step of 0.5 fires events in (0.8, 1], then Complete, then events in
    // [0, 0.3].
    if (local + left < dur) {
      e->loopTime_ = local + left;
      return FireEvents(e, local, local + left, inclusive);
    }
    e->loopTime_ = 0;
    if (!FireEvents(e, local, dur, inclusive)) return false;
    if (!FireComplete(e)) return false;
    left -= dur - local;
    local = 0;
    // A new loop starts at 0, and an event keyed there has not yet fired in it.
    inclusive = true;
    if (left <= 0) return true;
  }
  e->loopTime_ = 0;
  return true;
}

bool AnimationState::FireEvents(const EntryPtr& e, double from, double to, bool inclusive) {
  for (const EventData& ev : e->animation_->events) {
    // The start is normally excluded because the previous span ended on it and already fired that
    // event.
    bool after = inclusive ? ev.time >= from : ev.time > from;
    if (!after || ev.time > to) continue;
    e->Event(*e, ev);
    if (!Current(e)) return false;
    Event(*e, ev);
    if (!Current(e)) return false;
  }
  return true;
}

bool AnimationState::FireStart(const EntryPtr& e) {
  e->started_ = true;
  e->Start(*e);
  if (!Current(e)) return false;
  Start(*e);
  return Current(e);
}

bool AnimationState::FireComplete(const EntryPtr& e) {
  // Counted before the callbacks, so IsComplete is already true inside them.
  ++e->completions_;
  e->Complete(*e);
  if (!Current(e)) return false;
  Complete(*e);
  return Current(e);
}

// No Current test here: the callers have already taken the entry off its track.
void AnimationState::FireEnd(const EntryPtr& e) {
  e->End(*e);
  End(*e);
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Resetting first keeps a value that no clip keys this time from lingering from the previous
  // pose.
  skeleton.SetToSetupPose();
  for (auto& e : tracks_)
    if (e && e->started_) e->animation_->Apply(skeleton, e->AnimationTime());
}

}  // namespace eng
