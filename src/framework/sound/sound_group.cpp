/*
 * Puts one group's agents to work on their mixer channels: a changed volume or mute reaches the
 * device through SoundAgent::Refresh, and PickAgent chooses the agent for a new sound. A serial id
 * of 0 marks an agent as free.
 */
#include "framework/sound/sound_group.h"

#include <algorithm>

namespace fw {

bool SoundAgent::IsPlaying() const { return serialId_ != 0 && group_->Audio().IsPlaying(channel_); }

void SoundAgent::SetMuteInSoundGroup(bool mute) {
  params_.MuteInSoundGroup = mute;
  Refresh();
}

void SoundAgent::SetVolumeInSoundGroup(float volume) {
  params_.VolumeInSoundGroup = std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

void SoundAgent::Refresh() {
  group_->Audio().SetChannelVolume(channel_, group_->Volume() * params_.VolumeInSoundGroup);
  group_->Audio().SetChannelMuted(channel_, group_->Mute() || params_.MuteInSoundGroup);
}

// The agent is free at once, even while its channel still fades out. On a free agent this does
// nothing, so the channel is not stopped twice.
void SoundAgent::Stop(float fadeOutSeconds) {
  if (serialId_ == 0) return;
  group_->Audio().Stop(channel_, fadeOutSeconds);
  serialId_ = 0;
  assetName_.clear();
  binding_.Reset();
  bound_ = false;
}

SoundGroup::SoundGroup(std::string name, eng::Audio& audio, bool avoidBeingReplacedBySamePriority,
                       bool mute, float volume)
    : name_(std::move(name)),
      audio_(&audio),
      avoidSamePriority_(avoidBeingReplacedBySamePriority),
      mute_(mute),
      volume_(std::clamp(volume, 0.0f, 1.0f)) {}

void SoundGroup::SetMute(bool mute) {
  mute_ = mute;
  for (auto& a : agents_) a.Refresh();
}

void SoundGroup::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (auto& a : agents_) a.Refresh();
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& a : agents_) a.Stop(fadeOutSeconds);
}

// A free agent wins, in list order. With agents busy at priorities 5, 2 and 2, a new sound of 3
// takes the second agent, since the strict comparison keeps the first of equals; a new sound of 1
// gets null.
SoundAgent* SoundGroup::PickAgent(int priority) {
  for (auto& a : agents_)
    if (!a.IsPlaying()) return &a;
  SoundAgent* candidate = nullptr;
  for (auto& a : agents_) {
    bool replaceable = a.Priority() < priority || (a.Priority() == priority && !avoidSamePriority_);
    if (replaceable && (!candidate || a.Priority() < candidate->Priority())) candidate = &a;
  }
  return candidate;
}

}  // namespace fw
