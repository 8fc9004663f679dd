#pragma once
// Sound playback. Clips are loaded whole and played on numbered channels (the framework's sound
// agents); group volume and mute are applied by the caller through the channel volume. Music is
// one streamed track at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SoundClip {
 public:
  virtual ~SoundClip() = default;
  const std::string& name() const { return name_; }
  float lengthSeconds() const { return length_; }

 protected:
  SoundClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

 private:
  std::string name_;
  float length_;
};

class MusicClip {
 public:
  virtual ~MusicClip() = default;
  const std::string& name() const { return name_; }

 protected:
  explicit MusicClip(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

struct PlayParams {
  float volume = 1;  // 0..1, times the channel volume
  bool loop = false;
  float pitch = 1;   // kept for the caller; the mixer plays clips at their own pitch
  int priority = 0;  // with channel -1: a busy channel of lower priority may be taken
  float fadeInSeconds = 0;
};

class Audio {
 public:
  static constexpr int kAnyChannel = -1;

  virtual ~Audio() = default;

  // Null when the file can not be read (logged).
  virtual std::shared_ptr<SoundClip> LoadClip(const std::string& path) = 0;
  virtual std::shared_ptr<MusicClip> LoadMusic(const std::string& path) = 0;

  // Channels 0..count-1; growing or shrinking stops nothing that stays in range.
  virtual void SetChannelCount(int count) = 0;
  virtual int channelCount() const = 0;

  // Plays clip on channel (kAnyChannel: a free one, else the lowest-priority one below
  // params.priority). Returns the channel used, or -1 when nothing was played.
  virtual int Play(int channel, const SoundClip& clip, const PlayParams& params) = 0;
  virtual void Stop(int channel, float fadeOutSeconds = 0) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetChannelVolume(int channel, float volume) = 0;  // 0..1
  virtual void SetChannelMuted(int channel, bool muted) = 0;

  virtual void PlayMusic(const MusicClip& music, bool loop, float volume,
                         float fadeInSeconds = 0) = 0;
  virtual void StopMusic(float fadeOutSeconds = 0) = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

// Plays nothing; keeps the state a caller can read back (headless runs and tests).
class NullAudio final : public Audio {
 public:
  std::shared_ptr<SoundClip> LoadClip(const std::string& path) override;
  std::shared_ptr<MusicClip> LoadMusic(const std::string& path) override;
  void SetChannelCount(int count) override;
  int channelCount() const override { return int(channels_.size()); }
  int Play(int channel, const SoundClip& clip, const PlayParams& params) override;
  void Stop(int channel, float fadeOutSeconds = 0) override;
  void StopAll() override;
  // Null audio never finishes a looping clip and ends a one-shot clip at once.
  bool IsPlaying(int channel) const override;
  void SetChannelVolume(int channel, float volume) override;
  void SetChannelMuted(int channel, bool muted) override;
  void PlayMusic(const MusicClip& music, bool loop, float volume, float fadeInSeconds = 0) override;
  void StopMusic(float fadeOutSeconds = 0) override { musicPlaying_ = false; }
  bool IsMusicPlaying() const override { return musicPlaying_; }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }

  float channelVolume(int channel) const;
  int playCount() const { return playCount_; }

 private:
  struct Channel {
    bool looping = false;
    int priority = 0;
    float volume = 1;
    bool muted = false;
  };
  std::vector<Channel> channels_ = std::vector<Channel>(16);
  int playCount_ = 0;
  bool musicPlaying_ = false;
  float musicVolume_ = 1;
};

}  // namespace eng
