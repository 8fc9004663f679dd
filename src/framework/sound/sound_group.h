#pragma once
// A sound group: a fixed number of agents (each one mixer channel), a volume and a mute flag that
// apply to every agent, and the replacement rule when all agents are busy: a new sound takes the
// agent of the lowest-priority sound below its own priority, or of equal priority unless the
// group avoids being replaced by the same priority.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/sound/play_sound_params.h"

namespace fw {

class SoundGroup;

class SoundAgent {
 public:
  SoundAgent(SoundGroup& group, int channel) : group_(&group), channel_(channel) {}

  SoundGroup& Group() const { return *group_; }
  int Channel() const { return channel_; }
  int SerialId() const { return serialId_; }
  const std::string& SoundAssetName() const { return assetName_; }
  bool IsPlaying() const;
  const PlaySoundParams& Params() const { return params_; }
  int Priority() const { return params_.Priority; }
  bool MuteInSoundGroup() const { return params_.MuteInSoundGroup; }
  float VolumeInSoundGroup() const { return params_.VolumeInSoundGroup; }
  void SetMuteInSoundGroup(bool mute);
  void SetVolumeInSoundGroup(float volume);
  eng::GameObject* BindingObject() const { return binding_.Get(); }

  void Stop(float fadeOutSeconds);
  // Applies the group's and the sound's volume and mute to the channel.
  void Refresh();

 private:
  friend class SoundManager;
  SoundGroup* group_;
  int channel_;
  int serialId_ = 0;
  std::string assetName_;
  PlaySoundParams params_;
  eng::Ref<eng::GameObject> binding_;
  bool bound_ = false;
};

class SoundGroup {
 public:
  SoundGroup(std::string name, eng::Audio& audio, bool avoidBeingReplacedBySamePriority, bool mute,
             float volume);

  const std::string& Name() const { return name_; }
  int SoundAgentCount() const { return int(agents_.size()); }
  bool AvoidBeingReplacedBySamePriority() const { return avoidSamePriority_; }
  void SetAvoidBeingReplacedBySamePriority(bool avoid) { avoidSamePriority_ = avoid; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  eng::Audio& Audio() const { return *audio_; }
  const std::vector<SoundAgent>& Agents() const { return agents_; }

  void StopAllLoadedSounds(float fadeOutSeconds = 0);

 private:
  friend class SoundManager;
  SoundAgent* PickAgent(int priority);
  std::string name_;
  eng::Audio* audio_;
  bool avoidSamePriority_;
  bool mute_;
  float volume_;
  std::vector<SoundAgent> agents_;
};

}  // namespace fw
