/*
 * Writes a short WAV file and plays it through SDL's dummy audio driver, so no sound hardware is
 * needed. One test follows the channels through looping, volume, muting, choice by priority and
 * stopping, then tears everything down in order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/sdl_audio/sdl_audio.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

// A mono 16-bit WAV of `seconds` of a quiet square wave.
fs::path WriteWav(const TempDir& dir, const std::string& name, float seconds) {
  // Half a second gives 11025 samples, which is 22050 bytes of data.
  const uint32_t rate = 22050, samples = uint32_t(rate * seconds);
  fs::path path = dir / name;
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the host's byte order. WAV numbers are little-endian, so the host must be
  // too.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus the
  // data, here 22086.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16);
  // Format 1 is plain PCM; the next 1 is the channel count. Then come samples per second, bytes
  // per second, bytes per sample frame and bits per sample.
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  // The sign flips every 50 samples, so one wave takes 100 samples, about 220 Hz.
  for (uint32_t i = 0; i < samples; ++i) u16(uint16_t((i / 50) % 2 ? 2000 : -2000));
  return path;
}

TEST(SdlAudio, ChannelsPlayLoopStopAndTakeVolume) {
  // Must be set before the audio device is opened, as SDL reads it when it picks a driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  auto audio = plat::SdlAudio::Open(4);
  ASSERT_NE(audio, nullptr);
  // Open may hand back a silent NullAudio instead of null, and that has no channels to test.
  if (dynamic_cast<eng::NullAudio*>(audio.get()))
    GTEST_SKIP() << "no audio device even with the dummy driver";
  EXPECT_EQ(audio->channelCount(), 4);

  TempDir dir("ombrel_audio");
  fs::path wav = WriteWav(dir, "ombrel_audio_test.wav", 0.5f);
  auto clip = audio->LoadClip(wav.string());
  ASSERT_NE(clip, nullptr);
  // The name is the file's name without folder or extension.
  EXPECT_EQ(clip->name(), "ombrel_audio_test");
  EXPECT_GT(clip->lengthSeconds(), 0.4f);
  EXPECT_LT(clip->lengthSeconds(), 0.6f);
  EXPECT_EQ(audio->LoadClip("/nonexistent.wav"), nullptr);

  eng::PlayParams loop;
  loop.loop = true;
  loop.priority = 5;
  EXPECT_EQ(audio->Play(2, *clip, loop), 2);
  EXPECT_TRUE(audio->IsPlaying(2));
  audio->SetChannelVolume(2, 0.5f);
  audio->SetChannelMuted(2, true);
  EXPECT_TRUE(audio->IsPlaying(2));  // muted still plays

  // Any channel: a free one first; with all busy, only a lower priority is taken.
  for (int i = 0; i < 3; ++i) EXPECT_GE(audio->Play(eng::Audio::kAnyChannel, *clip, loop), 0);
  eng::PlayParams low = loop;
  low.priority = 0;
  // All four channels now loop at priority 5, so a sound of priority 0 finds no place and -1 comes
  // back.
  EXPECT_EQ(audio->Play(eng::Audio::kAnyChannel, *clip, low), -1);
  eng::PlayParams high = loop;
  high.priority = 9;
  int taken = audio->Play(eng::Audio::kAnyChannel, *clip, high);
  EXPECT_GE(taken, 0);
  EXPECT_NE(taken, 2);  // channel 2 holds priority 5, the others 5 too: one of them goes

  audio->Stop(2);
  EXPECT_FALSE(audio->IsPlaying(2));
  EXPECT_EQ(audio->Play(7, *clip, loop), -1);  // out of range
  audio->StopAll();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(audio->IsPlaying(i));
  // The clip goes before the audio it came from, and both before SDL is shut down.
  clip.reset();
  audio.reset();
  SDL_Quit();
}

}  // namespace
