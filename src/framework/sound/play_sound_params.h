#pragma once
// The eleven play parameters of one sound. Take one with Create (from the reference pool) and hand
// it to PlaySound, which copies it and gives it back; one made on the stack is copied and left
// alone. The mixer plays clips in two dimensions at their own pitch: Time (start offset), Pitch,
// PanStereo, SpatialBlend, MaxDistance and DopplerLevel are kept with the playing sound for the
// game to read but change nothing audible.
#include "framework/pool/reference_pool.h"

namespace fw {

class PlaySoundParams : public IReference {
 public:
  float Time = 0;
  bool MuteInSoundGroup = false;
  bool Loop = false;
  int Priority = 0;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
  float Pitch = 1;
  float PanStereo = 0;
  float SpatialBlend = 0;
  float MaxDistance = 100;
  float DopplerLevel = 1;

  static PlaySoundParams* Create() {
    auto* p = ReferencePool::Acquire<PlaySoundParams>();
    p->referenced_ = true;
    return p;
  }
  bool Referenced() const { return referenced_; }
  void Clear() override { *this = PlaySoundParams(); }
  PlaySoundParams() = default;
  PlaySoundParams(const PlaySoundParams&) = default;
  PlaySoundParams& operator=(const PlaySoundParams& o) {
    Time = o.Time;
    MuteInSoundGroup = o.MuteInSoundGroup;
    Loop = o.Loop;
    Priority = o.Priority;
    VolumeInSoundGroup = o.VolumeInSoundGroup;
    FadeInSeconds = o.FadeInSeconds;
    Pitch = o.Pitch;
    PanStereo = o.PanStereo;
    SpatialBlend = o.SpatialBlend;
    MaxDistance = o.MaxDistance;
    DopplerLevel = o.DopplerLevel;
    referenced_ = o.referenced_;
    return *this;
  }

 private:
  bool referenced_ = false;
};

}  // namespace fw
