/*
 * Checks how the sound manager loads, plays, mutes, replaces and stops sounds, using a device that
 * makes no noise but can be asked what it was told. A test adds groups, each with a fixed number
 * of agents that own a channel, and requests sounds by asset name. PlaySound returns a serial
 * number at once; the clip is loaded and started in a later Frame, after which the serial leads to
 * the playing agent. Tests read results from the device, the agent or the captured log.
 */
#include "framework/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "framework/log/log.h"
#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The null device, with what the mixer was told about mute and fades kept for the test to read.
class RecordingAudio final : public eng::Audio {
 public:
  // Keeps a reference without owning it, so the wrapped device has to outlive this object.
  explicit RecordingAudio(eng::NullAudio& device) : device_(device) {}
  std::shared_ptr<eng::SoundClip> LoadClip(const std::string& path) override {
    return device_.LoadClip(path);
  }
  std::shared_ptr<eng::MusicClip> LoadMusic(const std::string& path) override {
    return device_.LoadMusic(path);
  }
  void SetChannelCount(int count) override {
    device_.SetChannelCount(count);
    // Gives each new channel an unmuted entry and keeps the existing ones. Without this call
    // SetChannelMuted would throw, because at() checks the index.
    muted.resize(size_t(count), false);
  }
  int channelCount() const override { return device_.channelCount(); }
  int Play(int channel, const eng::SoundClip& clip, const eng::PlayParams& params) override {
    // Noted in play order, so a test can match each entry to a request.
    fadeIns.push_back(params.fadeInSeconds);
    return device_.Play(channel, clip, params);
  }
  void Stop(int channel, float fadeOutSeconds) override {
    lastFadeOut = fadeOutSeconds;
    device_.Stop(channel, fadeOutSeconds);
  }
  void StopAll() override { device_.StopAll(); }
  bool IsPlaying(int channel) const override { return device_.IsPlaying(channel); }
  void SetChannelVolume(int channel, float volume) override {
    device_.SetChannelVolume(channel, volume);
  }
  void SetChannelMuted(int channel, bool mute) override {
    muted.at(size_t(channel)) = mute;
    device_.SetChannelMuted(channel, mute);
  }
  void PlayMusic(const eng::MusicClip& music, bool loop, float volume,
                 float fadeInSeconds) override {
    device_.PlayMusic(music, loop, volume, fadeInSeconds);
  }
  void StopMusic(float fadeOutSeconds) override { device_.StopMusic(fadeOutSeconds); }
  bool IsMusicPlaying() const override { return device_.IsMusicPlaying(); }
  void SetMusicVolume(float volume) override { device_.SetMusicVolume(volume); }

  std::vector<bool> muted;
  std::vector<float> fadeIns;  // of every play, in order
  // Negative until the first Stop, which no real fade length would be.
  float lastFadeOut = -1;

 private:
  eng::NullAudio& device_;
};

// The modules are shut down in TearDown, before the members go, because the manager holds a
// pointer to audio and the decoder captures the fixture.
class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "GameMain/Sounds");
    for (const char* n : {"hit", "bgm"})
      std::ofstream(folder / "GameMain/Sounds" / (std::string(n) + ".wav")) << "RIFF";
    auto& resources = fw::ModuleRegistry::Get<fw::ResourceManager>();
    resources.SetReadOnlyPath(folder.string());
    // Clips come from the null device even in a test that plays through a recording one, which
    // works because the recorder passes clips on to the same null device.
    resources.decoders().Register(
        "wav", fw::AssetKind::Sound,
        [this](const std::string& name, const std::string& path, std::string&) -> fw::AssetPtr {
          return std::make_shared<fw::SoundAsset>(name, fw::AssetKind::Sound, audio.LoadClip(path));
        });
    sound().SetAudio(&audio);
  }
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  fw::SoundManager& sound() { return fw::ModuleRegistry::Get<fw::SoundManager>(); }
  void Frame() { fw::ModuleRegistry::Update(0.02f, 0.02f); }
  // Starts a looping sound, which keeps its agent busy across frames until something stops or
  // replaces it. The params come from a pool and PlaySound hands them back, so p must not be
  // touched after the call.
  int PlayLoop(const char* group, int priority, float volume = 1) {
    fw::PlaySoundParams* p = fw::PlaySoundParams::Create();
    p->Loop = true;
    p->Priority = priority;
    p->VolumeInSoundGroup = volume;
    return sound().PlaySound("Assets/GameMain/Sounds/bgm.wav", group, 20, p);
  }

  eng::NullAudio audio;
  TempDir folder{"fw_sound"};
};

TEST_F(SoundFixture, ASoundPlaysOnALaterFrameAtGroupTimesSoundVolume) {
  sound().AddSoundGroup("Music", false, false, 0.5f, 1);
  sound().AddSoundGroup("SFX", false, false, 1, 4);
  // One agent for the first group plus four for the second.
  EXPECT_EQ(audio.channelCount(), 5);
  int serial = PlayLoop("Music", 0, 0.8f);
  EXPECT_GT(serial, 0);
  EXPECT_EQ(fw::ReferencePool::UsingCount<fw::PlaySoundParams>(),
            0u);  // the pooled params went back
  EXPECT_TRUE(sound().IsLoadingSound(serial));
  // The request has just begun loading; the play count rises in the next Frame.
  EXPECT_EQ(audio.playCount(), 0);
  Frame();
  EXPECT_EQ(audio.playCount(), 1);
  fw::SoundAgent* agent = sound().GetPlayingAgent(serial);
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->Group().Name(), "Music");
  // Group volume 0.5 times sound volume 0.8 gives 0.4.
  EXPECT_FLOAT_EQ(audio.channelVolume(agent->Channel()), 0.4f);
  sound().GetSoundGroup("Music")->SetVolume(0);
  // A group's volume change reaches a sound that is already playing, with no Frame in between: 0
  // times 0.8 is 0.
  EXPECT_FLOAT_EQ(audio.channelVolume(agent->Channel()), 0.0f);
  EXPECT_TRUE(sound().StopSound(serial, 1.0f));
  // The serial is released as soon as the stop is requested, even with a one-second fade, so a
  // second stop finds nothing and returns false.
  EXPECT_EQ(sound().GetPlayingAgent(serial), nullptr);
  EXPECT_FALSE(sound().StopSound(serial));
}

TEST_F(SoundFixture, GroupAndSoundMuteSilenceTheChannelAndFadesReachTheDevice) {
  RecordingAudio device(audio);
  // Must come before the groups are added: adding them sets the channel count, which sizes the
  // recorder's mute list.
  sound().SetAudio(&device);
  sound().AddSoundGroup("Music", false, false, 1, 1);
  sound().AddSoundGroup("Sound", false, true, 1, 1);  // starts muted, as a switched-off setting
  fw::PlaySoundParams music;
  music.Loop = true;
  music.FadeInSeconds = 0.5f;
  int bgm = sound().PlaySound("Assets/GameMain/Sounds/bgm.wav", "Music", 0, &music);
  fw::PlaySoundParams quiet;
  quiet.Loop = true;
  quiet.MuteInSoundGroup = true;
  int hit = sound().PlaySound("Assets/GameMain/Sounds/hit.wav", "Sound", 0, &quiet);
  Frame();
  int musicChannel = sound().GetPlayingAgent(bgm)->Channel();
  int soundChannel = sound().GetPlayingAgent(hit)->Channel();
  // The second sound set no fade, so it is played with the default of zero.
  EXPECT_EQ(device.fadeIns, (std::vector<float>{0.5f, 0.0f}));
  EXPECT_FALSE(device.muted[size_t(musicChannel)]);
  // Muted twice over, by its group and by its own flag. A channel is heard when both are off, so
  // the steps below clear them one at a time.
  EXPECT_TRUE(device.muted[size_t(soundChannel)]);

  sound().GetSoundGroup("Music")->SetMute(true);
  EXPECT_TRUE(device.muted[size_t(musicChannel)]);
  sound().GetSoundGroup("Music")->SetMute(false);
  EXPECT_FALSE(device.muted[size_t(musicChannel)]);
  sound().GetSoundGroup("Sound")->SetMute(false);
  EXPECT_TRUE(device.muted[size_t(soundChannel)]);  // the sound's own mute still holds
  sound().GetPlayingAgent(hit)->SetMuteInSoundGroup(false);
  EXPECT_FALSE(device.muted[size_t(soundChannel)]);

  EXPECT_TRUE(sound().StopSound(bgm, 1.5f));
  EXPECT_FLOAT_EQ(device.lastFadeOut, 1.5f);
  // The recorder is a local that dies before TearDown, so the manager is pointed back at the
  // fixture's device, which is still alive at shutdown.
  sound().SetAudio(&audio);
}

TEST_F(SoundFixture, BusyAgentsAreTakenByTheRulesOfTheirGroup) {
  // Each group has a single agent, so the second sound must take it or be dropped. A higher
  // priority wins (2 over 1), a lower one loses (1 against 2), and a tie goes to the newcomer
  // unless the group avoids replacing equals.
  struct Case {
    bool avoidSamePriority;
    int playing, incoming;
    bool replaced;
  } cases[] = {{false, 1, 1, true}, {true, 1, 1, false}, {true, 1, 2, true}, {false, 2, 1, false}};
  int n = 0;
  for (const auto& c : cases) {
    // A fresh group per case, G0 to G3, so loops left playing by earlier cases don't hold this
    // one's agent.
    std::string group = "G" + std::to_string(n++);
    sound().AddSoundGroup(group, c.avoidSamePriority, false, 1, 1);
    int first = PlayLoop(group.c_str(), c.playing);
    // Lets the first sound occupy the agent before the second one competes for it.
    Frame();
    fw::LogCapture capture;
    int second = PlayLoop(group.c_str(), c.incoming);
    Frame();
    EXPECT_EQ(sound().GetPlayingAgent(second) != nullptr, c.replaced) << group;
    EXPECT_EQ(sound().GetPlayingAgent(first) != nullptr, !c.replaced) << group;
    // A dropped sound leaves a debug message and no exception.
    EXPECT_EQ(capture.Contains(fw::LogLevel::Debug, "no available sound agent"), !c.replaced)
        << group;
  }
}

TEST_F(SoundFixture, StoppingWhileLoadingPlaysNothingAndBadRequestsAreLogged) {
  sound().AddSoundGroup("SFX", false, false, 1, 2);
  int serial = PlayLoop("SFX", 0);
  // Stopping succeeds for a serial that is still loading, and the clip's later arrival must not
  // start it.
  EXPECT_TRUE(sound().StopSound(serial));
  Frame();
  EXPECT_EQ(audio.playCount(), 0);

  fw::LogCapture capture;
  // An unknown group and a missing file are both reported as warnings; neither call throws.
  sound().PlaySound("Assets/GameMain/Sounds/hit.wav", "NoGroup");
  sound().PlaySound("Assets/GameMain/Sounds/none.wav", "SFX");
  Frame();
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Warning, "no such sound group"));
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Warning, "GameMain/Sounds/none.wav"));
  EXPECT_EQ(audio.playCount(), 0);
  // The group name is already taken, so the call is refused, although its other arguments differ.
  EXPECT_FALSE(sound().AddSoundGroup("SFX", true, true, 0, 1));
}

TEST_F(SoundFixture, ASoundBoundToAnObjectStopsWhenTheObjectGoes) {
  eng::World world;
  eng::GameObject* unit = world.CreateObject("Unit");
  sound().AddSoundGroup("SFX", false, false, 1, 2);
  fw::PlaySoundParams loop;
  // Looping rules out a natural end, so a sound that disappears was stopped because of its object.
  loop.Loop = true;
  int bound = sound().PlaySound("Assets/GameMain/Sounds/bgm.wav", "SFX", 0, &loop, unit);
  int gone = sound().PlaySound("Assets/GameMain/Sounds/bgm.wav", "SFX", 0, &loop,
                               world.CreateObject("Gone"));
  world.Destroy(world.FindObject("Gone"));
  world.FlushDestroyed();  // gone before its clip arrives: it never plays
  Frame();
  // Its object still exists, so this one plays although the other request, made with the same
  // params, was dropped.
  EXPECT_NE(sound().GetPlayingAgent(bound), nullptr);
  EXPECT_EQ(sound().GetPlayingAgent(gone), nullptr);
  world.Destroy(unit);
  world.FlushDestroyed();
  // The object is already gone from the world; this update gives the manager its turn to notice
  // and stop the sound.
  Frame();
  EXPECT_EQ(sound().GetPlayingAgent(bound), nullptr);
}

}  // namespace
