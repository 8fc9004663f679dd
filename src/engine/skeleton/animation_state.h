#pragma once
// Plays animation clips on numbered tracks. Each track has a current entry and a queue:
// SetAnimation replaces what plays at once (no mixing), AddAnimation queues after the last entry.
// Higher tracks are applied after lower ones and override what they key.
//
// Callbacks, on the state (every entry) and on each entry:
//   Start     the entry begins playing (after its delay)
//   Event     the clip's event time is passed, once each time (also when one frame jumps over it)
//   Complete  the clip reaches its end; for a looping entry at the end of every loop
//   End       the entry is replaced or its track is cleared
// Callbacks may set or clear animations, even of the track being advanced.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/callback_list.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

class Skeleton;

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return trackIndex_; }

  bool loop = false;
  float timeScale = 1;    // this entry's speed, times the state's
  float mixDuration = 0;  // kept for callers; switches are always instant
  // Queued: seconds after the previous entry starts (its track time). First on an empty track:
  // seconds to wait before it starts.
  float delay = 0;

  // Seconds (entry-scaled) since the entry started.
  float trackTime() const { return static_cast<float>(trackTime_); }
  // The time within the clip: looped, or held at the end.
  float AnimationTime() const;
  bool started() const { return started_; }
  bool IsComplete() const { return completions_ > 0; }
  int completions() const { return completions_; }
  TrackEntry* next() const { return next_.get(); }

  CallbackList<TrackEntry&> Start, Complete, End;
  CallbackList<TrackEntry&, const EventData&> Event;

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  int trackIndex_ = 0;
  double trackTime_ = 0;
  double loopTime_ = 0;  // looping: the time within the current loop
  double delayLeft_ = 0;
  bool started_ = false;
  bool advanced_ = false;  // the first advance includes events at time 0
  int completions_ = 0;
  std::shared_ptr<TrackEntry> next_;
};

class AnimationState {
 public:
  explicit AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }

  // The entry now playing on track; null (and an error in the debug log) for an unknown name.
  // The pointer stays valid while the entry is current or queued.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the track's last entry. delay <= 0: when the previous clip ends, plus delay.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  size_t trackCount() const { return tracks_.size(); }

  // Advances every track by seconds x timeScale, running the callbacks on the way.
  void Update(float seconds);
  // Poses the skeleton: the setup pose, then each track's clip at its time, lowest track first.
  void Apply(Skeleton& skeleton) const;

  float timeScale = 1;

  CallbackList<TrackEntry&> Start, Complete, End;
  CallbackList<TrackEntry&, const EventData&> Event;

  static constexpr int kMaxTracks = 16;

 private:
  using EntryPtr = std::shared_ptr<TrackEntry>;
  EntryPtr NewEntry(int track, std::string_view name, bool loop);
  bool Current(const EntryPtr& e) const;
  void AdvanceTrack(int track, double seconds);
  // Moves the entry's clock by (entry-scaled) amount; false when a callback replaced it.
  bool Advance(const EntryPtr& e, double amount);
  bool FireEvents(const EntryPtr& e, double from, double to, bool inclusive);
  bool FireStart(const EntryPtr& e);
  bool FireComplete(const EntryPtr& e);
  void FireEnd(const EntryPtr& e);

  SkeletonDataPtr data_;
  std::vector<EntryPtr> tracks_;
};

}  // namespace eng
