/*
 * Plays music and sounds through SoundExtension with real sound data, and checks volumes, muting
 * and weighted choice. The fixture loads the data stores, adds the sound groups and keeps settings
 * in a temporary file. The serial id of the current music is shared by all tests, so each one has
 * to end with the music stopped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/data_module/data_component.h"
#include "data/stores/catalogue_stores.h"
#include "engine/core/world.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "framework/sound/sound_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"
#include "support/temp_dir.h"

namespace {

using Ombrel::EnumSound;
using Ombrel::SoundExtension;

// The sound store over the build's compiled tables, the three sound groups, settings in a temporary
// file.
class SoundExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::ModuleRegistry::Get<fw::SettingManager>().SetFilePath(settingsFile.string());
    Ombrel::Data::RegisterCatalogueStores();
    auto* root = world.CreateObject("Launcher");
    Ombrel::GameEntry::Data = root->AddComponent<fw::data::DataComponent>();
    sound = root->AddComponent<fw::SoundComponent>();
    Ombrel::GameEntry::Data->dataItems = {{true, "Ombrel.Data.DataAssetsPath"},
                                          {true, "Ombrel.Data.DataSound"}};
    // The order matters: the stores are created from dataItems, preloading is started, a few
    // frames let it proceed, and then the data is loaded. Sounds can be looked up by id only after
    // that.
    Ombrel::GameEntry::Data->CreateConfiguredData();
    Ombrel::GameEntry::Data->PreLoadAllData();
    for (int i = 0; i < 3; ++i) fw::ModuleRegistry::Update(0.016f, 0.016f);
    Ombrel::GameEntry::Data->LoadAllData();
    for (const char* g : {"Music", "SFX", "SFX/UI"})
      sound->Manager().AddSoundGroup(g, false, false, 1, 2);
  }
  void TearDown() override {
    // Stopped while the sound manager still exists; otherwise the next test would start with the
    // id of a sound from this one.
    SoundExtension::StopMusic(sound);
    fw::ModuleRegistry::ShutdownAll();
    Ombrel::GameEntry::Data = nullptr;
  }
  fw::SettingManager& settings() { return fw::ModuleRegistry::Get<fw::SettingManager>(); }

  TempDir dir{"ombrel_sound"};
  // Built from dir, so it must be declared after it.
  std::filesystem::path settingsFile = dir / "settings.json";
  eng::World world;
  fw::SoundComponent* sound = nullptr;
};

TEST_F(SoundExtensionTest, OneMusicAtATime) {
  auto battle = SoundExtension::PlayMusic(sound, EnumSound::BGM_Battle);
  ASSERT_TRUE(battle);
  auto main = SoundExtension::PlayMusic(sound, EnumSound::BGM_Main);
  ASSERT_TRUE(main);
  EXPECT_NE(*main, *battle);
  EXPECT_EQ(SoundExtension::MusicSerialId(), main);
  // No frame has run since the battle music was requested, so it may still be loading; starting
  // other music has to cancel that load as well.
  EXPECT_FALSE(sound->Manager().IsLoadingSound(*battle)) << "the battle music stopped at once";
  EXPECT_FALSE(SoundExtension::PlayMusic(sound, EnumSound::None));
  EXPECT_EQ(SoundExtension::MusicSerialId(), main) << "None leaves the music playing";
  SoundExtension::StopMusic(sound);
  EXPECT_FALSE(SoundExtension::MusicSerialId());
  SoundExtension::StopMusic(sound);  // nothing to stop
}

TEST_F(SoundExtensionTest, VolumeIsSetKeptAndSavedPerGroup) {
  SoundExtension::SetVolume(sound, "Music", 0);
  EXPECT_EQ(sound->GetSoundGroup("Music")->Volume(), 0);
  SoundExtension::SetVolume(sound, "SFX/UI", 0.5f);
  // A second manager that reads the same file shows that the volumes were written to disk. The
  // default of -1 would reveal a missing key, which matters for Music, whose saved value is 0.
  fw::SettingManager reread;
  reread.SetFilePath(settingsFile.string());
  EXPECT_FLOAT_EQ(reread.GetFloat("Setting.MusicVolume", -1), 0.f);
  EXPECT_FLOAT_EQ(reread.GetFloat("Setting.SFX/UIVolume", -1), 0.5f);

  fw::LogCapture log;
  SoundExtension::SetVolume(sound, "", 0.3f);
  SoundExtension::Mute(sound, "Voices", true);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Sound group is invalid."));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Sound group 'Voices' is invalid."));
  EXPECT_FALSE(settings().HasSetting("SettingVolume"));
  EXPECT_FALSE(settings().HasSetting("Setting.VoicesMuted"));
  // A group that does not exist reads as muted and with volume 0.
  EXPECT_TRUE(SoundExtension::IsMuted(sound, ""));
  EXPECT_EQ(SoundExtension::GetVolume(sound, "Voices"), 0.f);
}

TEST_F(SoundExtensionTest, AnIdWithoutARowPlaysNothing) {
  fw::LogCapture log;
  EXPECT_FALSE(SoundExtension::PlaySound(sound, 999));
  // The missing row is reported once, and the caller gets an empty result instead of a serial id.
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 1u);
  EXPECT_TRUE(SoundExtension::PlaySound(sound, EnumSound::Sound_UI_Button));
  EXPECT_FALSE(SoundExtension::PlaySound(sound, EnumSound::None));
}

TEST(RandomSound, WeightsPickInOrderAndTheEndGivesTheFirst) {
  Ombrel::RandomSound r;
  // Each item covers a stretch as long as its weight, in list order: draws from 0 up to 1 give the
  // first, from 1 up to 4 the second. A draw of exactly 4 lies past both and falls back to the
  // first item.
  r.weightedItems = {{EnumSound::Sound_GetGold, 1}, {EnumSound::Sound_GetHit, 3}};
  EXPECT_EQ(r.TotalWeight(), 4);
  struct Case {
    float draw;
    EnumSound expected;
  };
  for (Case c : {Case{0.f, EnumSound::Sound_GetGold}, Case{0.99f, EnumSound::Sound_GetGold},
                 Case{1.f, EnumSound::Sound_GetHit}, Case{3.99f, EnumSound::Sound_GetHit},
                 Case{4.f, EnumSound::Sound_GetGold}})
    EXPECT_EQ(r.Pick(c.draw), c.expected) << c.draw;
  // With no items there is no first one to fall back to, so the result is None.
  EXPECT_EQ(Ombrel::RandomSound().Pick(0), EnumSound::None);
}

}  // namespace
