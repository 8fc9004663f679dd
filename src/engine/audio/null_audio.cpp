/*
 * Answers audio calls by bookkeeping alone, without reading a file or making a sound. A channel's
 * `looping` flag is its whole notion of being busy: Play sets it from the request, Stop and
 * StopAll clear it, and IsPlaying and the search for a free channel read it. Channel numbers
 * outside the current count change nothing and read back as -1, false or 0.
 */
#include <filesystem>

#include "engine/audio/audio.h"

namespace eng {
namespace {
class NullClip final : public SoundClip {
 public:
  explicit NullClip(std::string name) : SoundClip(std::move(name), 0) {}
};
class NullMusic final : public MusicClip {
 public:
  explicit NullMusic(std::string name) : MusicClip(std::move(name)) {}
};
}  // namespace

std::shared_ptr<SoundClip> NullAudio::LoadClip(const std::string& path) {
  // The name is the file name without its directory and last extension: "sfx/hit.wav" gives "hit".
  // The file is never opened, so a missing one still yields a clip.
  return std::make_shared<NullClip>(std::filesystem::path(path).stem().string());
}

std::shared_ptr<MusicClip> NullAudio::LoadMusic(const std::string& path) {
  return std::make_shared<NullMusic>(std::filesystem::path(path).stem().string());
}

// A negative count becomes 0, as the cast to size_t would otherwise ask for a huge vector.
// Channels cut off lose their volume and mute; growing again brings defaults.
void NullAudio::SetChannelCount(int count) { channels_.resize(size_t(count < 0 ? 0 : count)); }

int NullAudio::Play(int channel, const SoundClip&, const PlayParams& params) {
  if (channel == kAnyChannel) {
    // Looping channels are the only busy ones: one-shots end at once here.
    for (size_t i = 0; i < channels_.size() && channel < 0; ++i)
      if (!channels_[i].looping) channel = int(i);
    // Finds something only when every channel loops, because a hit in the first loop makes
    // `channel` non-negative and skips this one. With no match it stays -1, and the range check
    // below returns before the play is counted.
    for (size_t i = 0; i < channels_.size() && channel < 0; ++i)
      if (channels_[i].priority < params.priority) channel = int(i);
  }
  if (channel < 0 || channel >= int(channels_.size())) return -1;
  // A one-shot started on a looping channel therefore frees it. Volume and mute belong to the
  // channel and outlast the clip.
  channels_[size_t(channel)].looping = params.loop;
  channels_[size_t(channel)].priority = params.priority;
  ++playCount_;
  return channel;
}

void NullAudio::Stop(int channel, float) {
  if (channel >= 0 && channel < int(channels_.size())) channels_[size_t(channel)].looping = false;
}

void NullAudio::StopAll() {
  for (auto& c : channels_) c.looping = false;
}

bool NullAudio::IsPlaying(int channel) const {
  return channel >= 0 && channel < int(channels_.size()) && channels_[size_t(channel)].looping;
}

void NullAudio::SetChannelVolume(int channel, float volume) {
  if (channel >= 0 && channel < int(channels_.size())) channels_[size_t(channel)].volume = volume;
}

void NullAudio::SetChannelMuted(int channel, bool muted) {
  if (channel >= 0 && channel < int(channels_.size())) channels_[size_t(channel)].muted = muted;
}

float NullAudio::channelVolume(int channel) const {
  if (channel < 0 || channel >= int(channels_.size())) return 0;
  auto& c = channels_[size_t(channel)];
  // Muting leaves the stored volume alone, so unmuting brings it back.
  return c.muted ? 0 : c.volume;
}

void NullAudio::PlayMusic(const MusicClip&, bool, float volume, float) {
  musicPlaying_ = true;
  musicVolume_ = volume;
}

}  // namespace eng
