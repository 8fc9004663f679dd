/*
 * Takes the silent audio backend through one scripted sequence on two channels and checks what it
 * reports back: clip name, chosen channel, playing state, volume and play count. The steps share
 * one object, so each expected channel depends on the plays before it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"

namespace {

TEST(NullAudio, KeepsWhatACallerReadsBack) {
  eng::NullAudio audio;
  audio.SetChannelCount(2);
  auto clip = audio.LoadClip("Sounds/Sound_UI_Button.wav");
  EXPECT_EQ(clip->name(), "Sound_UI_Button");

  eng::PlayParams loop;
  loop.loop = true;
  loop.priority = 3;
  EXPECT_EQ(audio.Play(eng::Audio::kAnyChannel, *clip, loop), 0);
  EXPECT_TRUE(audio.IsPlaying(0));
  EXPECT_EQ(audio.Play(eng::Audio::kAnyChannel, *clip, {}), 1);
  EXPECT_FALSE(audio.IsPlaying(1));  // a one-shot ends at once
  EXPECT_EQ(audio.Play(eng::Audio::kAnyChannel, *clip, loop), 1);
  // Both channels loop at priority 3: a lower priority finds none, a higher one takes one.
  EXPECT_EQ(audio.Play(eng::Audio::kAnyChannel, *clip, {}), -1);
  eng::PlayParams urgent;
  urgent.priority = 4;
  // Either looping channel may be taken over, so the test asks for some valid index and not a
  // particular one.
  EXPECT_GE(audio.Play(eng::Audio::kAnyChannel, *clip, urgent), 0);
  EXPECT_EQ(audio.Play(5, *clip, {}), -1);

  audio.SetChannelVolume(0, 0.4f);
  EXPECT_FLOAT_EQ(audio.channelVolume(0), 0.4f);
  audio.SetChannelMuted(0, true);
  EXPECT_FLOAT_EQ(audio.channelVolume(0), 0.0f);
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(0));
  // Two loops, one one-shot and the urgent play were accepted. The two calls that returned -1 are
  // not counted, and StopAll does not reset the number.
  EXPECT_EQ(audio.playCount(), 4);
}

}  // namespace
