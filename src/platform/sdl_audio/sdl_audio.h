#pragma once
// eng::Audio on SDL2_mixer: clips on mixer channels, one music stream.
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace plat {

class SdlAudio final : public eng::Audio {
 public:
  // The mixer when the audio device opens; otherwise an eng::NullAudio (logged), so a machine
  // without sound never stops the game.
  static std::unique_ptr<eng::Audio> Open(int channels = 16);
  ~SdlAudio() override;

  std::shared_ptr<eng::SoundClip> LoadClip(const std::string& path) override;
  std::shared_ptr<eng::MusicClip> LoadMusic(const std::string& path) override;
  void SetChannelCount(int count) override;
  int channelCount() const override { return int(channels_.size()); }
  int Play(int channel, const eng::SoundClip& clip, const eng::PlayParams& params) override;
  void Stop(int channel, float fadeOutSeconds = 0) override;
  void StopAll() override;
  bool IsPlaying(int channel) const override;
  void SetChannelVolume(int channel, float volume) override;
  void SetChannelMuted(int channel, bool muted) override;
  void PlayMusic(const eng::MusicClip& music, bool loop, float volume,
                 float fadeInSeconds = 0) override;
  void StopMusic(float fadeOutSeconds = 0) override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;

 private:
  SdlAudio() = default;
  struct Channel {
    float volume = 1;      // the channel's (group) volume
    float playVolume = 1;  // the playing clip's own volume
    bool muted = false;
    int priority = 0;
  };
  void Apply(int channel);
  std::vector<Channel> channels_;
};

}  // namespace plat
