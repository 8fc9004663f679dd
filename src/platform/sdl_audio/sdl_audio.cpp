/*
 * Plays clips and music through SDL_mixer, whose state is global. channels_ mirrors the mixer's
 * channels index by index and keeps the group volume, clip volume, mute and priority of each. A
 * change to volume or mute is stored there first, then pushed to the mixer by Apply. Clips and
 * music given to Play and PlayMusic must come from LoadClip and LoadMusic, since they are cast
 * without a check.
 */
#include "platform/sdl_audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/debug_log.h"
#include "engine/core/math.h"

namespace plat {
namespace {
// Owns its chunk: the mixer's memory goes when the last shared_ptr to the clip does.
class MixClip final : public eng::SoundClip {
 public:
  MixClip(std::string name, Mix_Chunk* chunk, float length)
      : eng::SoundClip(std::move(name), length), chunk(chunk) {}
  ~MixClip() override { Mix_FreeChunk(chunk); }
  Mix_Chunk* chunk;
};
class MixMusic final : public eng::MusicClip {
 public:
  MixMusic(std::string name, Mix_Music* music) : eng::MusicClip(std::move(name)), music(music) {}
  ~MixMusic() override { Mix_FreeMusic(music); }
  Mix_Music* music;
};
// 0.25 gives 250; a negative time gives 0.
int Ms(float seconds) { return std::max(0, int(std::lround(seconds * 1000))); }
// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The clamp also matters below zero, where
// Mix_Volume would only query the volume and not set it.
int MixVolume(float v) {
  return std::clamp(int(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
}  // namespace

std::unique_ptr<eng::Audio> SdlAudio::Open(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    eng::DebugLog::Warning(std::string("Sound is off: the audio device could not open (") +
                           Mix_GetError() + ").");
    return std::make_unique<eng::NullAudio>();
  }
  Mix_Init(MIX_INIT_OGG);
  // The constructor is private, so make_unique can not reach it.
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  audio->SetChannelCount(channels);
  return audio;
}

// Playback stops before the device closes, and SDL's audio subsystem goes last because the mixer
// runs on it.
SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<eng::SoundClip> SdlAudio::LoadClip(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    eng::DebugLog::Error("Could not load the sound '" + path + "': " + Mix_GetError());
    return nullptr;
  }
  // Loading converts the samples to the device's format, so the length follows from the device's
  // spec and not the file's. At 44100 Hz, 2 channels and 2 bytes a sample, a second is 176400
  // bytes, and 88200 bytes last 0.5 s.
  int freq = 44100, chans = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&freq, &format, &chans);
  float bytesPerSecond = float(freq * chans * (SDL_AUDIO_BITSIZE(format) / 8));
  float length = bytesPerSecond > 0 ? float(chunk->alen) / bytesPerSecond : 0;
  return std::make_shared<MixClip>(std::filesystem::path(path).stem().string(), chunk, length);
}

std::shared_ptr<eng::MusicClip> SdlAudio::LoadMusic(const std::string& path) {
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) {
    eng::DebugLog::Error("Could not load the music '" + path + "': " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<MixMusic>(std::filesystem::path(path).stem().string(), music);
}

// Both sides are resized together so that an index means the same channel in each. Channels that
// remain keep their volume, mute and priority.
void SdlAudio::SetChannelCount(int count) {
  count = std::max(0, count);
  Mix_AllocateChannels(count);
  channels_.resize(size_t(count));
}

// channel must be in range; the callers check it. Muting leaves both volumes stored, so unmuting
// restores them. Volumes 0.5 and 0.5 multiply to 0.25, which is 32 for the mixer.
void SdlAudio::Apply(int channel) {
  const Channel& c = channels_[size_t(channel)];
  Mix_Volume(channel, c.muted ? 0 : MixVolume(c.volume * c.playVolume));
}

int SdlAudio::Play(int channel, const eng::SoundClip& clip, const eng::PlayParams& params) {
  if (channel == kAnyChannel) {
    // The first idle channel wins, whatever its last priority was.
    for (int i = 0; i < channelCount() && channel < 0; ++i)
      if (!Mix_Playing(i)) channel = i;
    // With all channels busy, the lowest priority strictly below the new one is cut off. With
    // priorities 3, 1, 2 a request of 2 takes channel 1, while a request of 1 finds none and Play
    // returns -1.
    int lowest = -1;
    for (int i = 0; i < channelCount() && channel < 0; ++i)
      if (channels_[size_t(i)].priority < params.priority &&
          (lowest < 0 || channels_[size_t(i)].priority < channels_[size_t(lowest)].priority))
        lowest = i;
    if (channel < 0) channel = lowest;
  }
  if (channel < 0 || channel >= channelCount()) return -1;
  auto& c = channels_[size_t(channel)];
  c.playVolume = eng::Clamp01(params.volume);
  c.priority = params.priority;
  // Set before the start, so the clip does not begin at the previous clip's volume.
  Apply(channel);
  Mix_Chunk* chunk = static_cast<const MixClip&>(clip).chunk;
  int loops = params.loop ? -1 : 0;
  int rc = params.fadeInSeconds > 0
               ? Mix_FadeInChannel(channel, chunk, loops, Ms(params.fadeInSeconds))
               : Mix_PlayChannel(channel, chunk, loops);
  return rc < 0 ? -1 : rc;
}

// During a fade the channel still counts as playing, so Play with kAnyChannel does not see it as
// idle until the fade ends.
void SdlAudio::Stop(int channel, float fadeOutSeconds) {
  if (channel < 0 || channel >= channelCount()) return;
  if (fadeOutSeconds > 0)
    Mix_FadeOutChannel(channel, Ms(fadeOutSeconds));
  else
    Mix_HaltChannel(channel);
}

void SdlAudio::StopAll() { Mix_HaltChannel(-1); }

bool SdlAudio::IsPlaying(int channel) const {
  // The range test comes first because Mix_Playing(-1) would count all playing channels.
  return channel >= 0 && channel < channelCount() && Mix_Playing(channel) != 0;
}

void SdlAudio::SetChannelVolume(int channel, float volume) {
  if (channel < 0 || channel >= channelCount()) return;
  channels_[size_t(channel)].volume = eng::Clamp01(volume);
  Apply(channel);
}

void SdlAudio::SetChannelMuted(int channel, bool muted) {
  if (channel < 0 || channel >= channelCount()) return;
  channels_[size_t(channel)].muted = muted;
  Apply(channel);
}

// Unlike a channel, where 0 extra loops means once, music takes the number of plays: 1 for once,
// -1 for endless.
void SdlAudio::PlayMusic(const eng::MusicClip& music, bool loop, float volume,
                         float fadeInSeconds) {
  Mix_VolumeMusic(MixVolume(volume));
  Mix_Music* m = static_cast<const MixMusic&>(music).music;
  if (fadeInSeconds > 0)
    Mix_FadeInMusic(m, loop ? -1 : 1, Ms(fadeInSeconds));
  else
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudio::StopMusic(float fadeOutSeconds) {
  if (fadeOutSeconds > 0)
    Mix_FadeOutMusic(Ms(fadeOutSeconds));
  else
    Mix_HaltMusic();
}

bool SdlAudio::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

// The volume is not stored here: the next PlayMusic replaces it with its own.
void SdlAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

}  // namespace plat
