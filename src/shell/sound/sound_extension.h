#pragma once
// The one way the game plays sounds and music: by sound id through the sound table (asset, group,
// play parameters), the one piece of music it started, and group volume and mute kept in the
// settings ("Setting.{0}Volume", "Setting.{0}Muted").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "shell/sound/enum_sound.h"

namespace fw {
class SoundComponent;
class Entity;
}  // namespace fw

namespace Ombrel {

class SoundExtension {
 public:
  static constexpr float FadeVolumeDuration = 1.0f;
  static constexpr int kLoadPriority = 20;

  // The serial id of the sound; nothing for None or for an id the sound table has no row for
  // (logged as a warning).
  static std::optional<int> PlaySound(fw::SoundComponent* sound, int soundId,
                                      fw::Entity* bindingEntity = nullptr,
                                      void* userData = nullptr);
  static std::optional<int> PlaySound(fw::SoundComponent* sound, EnumSound enumSound,
                                      fw::Entity* bindingEntity = nullptr,
                                      void* userData = nullptr);
  // Stops the music this started, then plays this one; None plays nothing and leaves the music.
  static std::optional<int> PlayMusic(fw::SoundComponent* sound, EnumSound enumSound,
                                      void* userData = nullptr);
  static std::optional<int> PlayMusic(fw::SoundComponent* sound, int musicId,
                                      void* userData = nullptr);
  static void StopMusic(fw::SoundComponent* sound);
  static void SetVolume(fw::SoundComponent* sound, const std::string& soundGroupName, float volume);
  static float GetVolume(fw::SoundComponent* sound, const std::string& soundGroupName);
  static void Mute(fw::SoundComponent* sound, const std::string& soundGroupName, bool mute);
  static bool IsMuted(fw::SoundComponent* sound, const std::string& soundGroupName);

  static std::optional<int> MusicSerialId() { return s_MusicSerialId; }

  // Told of every sound and piece of music started by id (the probe's status and the tests listen).
  using StartListener = std::function<void(int soundId, bool isMusic)>;
  static void SetStartListener(StartListener listener) { s_StartListener = std::move(listener); }

 private:
  static inline std::optional<int> s_MusicSerialId;
  static inline StartListener s_StartListener;
  static inline bool s_StartingMusic = false;
};

struct WeightedSound {
  EnumSound sound = EnumSound::None;
  int weight = 1;
};

// Picks a sound id by weight (a scene component; nothing asks it for one).
class RandomSound : public eng::Component {
 public:
  std::string_view TypeName() const override { return "RandomSound"; }
  std::vector<WeightedSound> weightedItems;
  int TotalWeight() const;
  EnumSound GetRandomSound() const;
  // The pick for a draw r in [0, TotalWeight]; an empty list gives None.
  EnumSound Pick(float r) const;
};

// "RandomSound" for templates and scenes: "weightedItems": [{"sound": 32, "weight": 1}, ...].
void RegisterRandomSoundComponent();

}  // namespace Ombrel
