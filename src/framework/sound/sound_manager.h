#pragma once
// The sound manager over eng::Audio: sound groups of agents (one mixer channel each, numbered
// group after group), PlaySound(asset, group, priority, params, binding object, user data)
// returning a serial id at once and playing on a later frame once the clip has loaded (a clip
// already loaded is cached by the resource manager), stop with a fade, group volume and mute.
// Failures (no such group, a missing clip) are logged as warnings; a sound that finds no agent it
// may take is dropped with a debug line.
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/resource/asset.h"
#include "framework/sound/play_sound_params.h"
#include "framework/sound/sound_group.h"

namespace fw {

class SoundManager : public FrameworkModule {
 public:
  static constexpr int kDefaultPriority = 0;

  SoundManager();
  ~SoundManager() override;
  int Priority() const override { return ModulePriority::Sound; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // The device (the world's eng::Audio service); a silent one until set. Set it before adding
  // groups.
  void SetAudio(eng::Audio* audio);
  eng::Audio& Audio() const { return audio_ ? *audio_ : *nullAudio_; }

  int SoundGroupCount() const { return int(groups_.size()); }
  bool HasSoundGroup(const std::string& name) const { return GetSoundGroup(name) != nullptr; }
  SoundGroup* GetSoundGroup(const std::string& name) const;
  std::vector<SoundGroup*> GetAllSoundGroups() const;
  // False when the group exists already.
  bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                     float volume, int soundAgentCount);

  std::vector<int> GetAllLoadingSoundSerialIds() const;
  bool IsLoadingSound(int serialId) const;

  // params may be null (defaults); a pooled one (PlaySoundParams::Create) goes back to the pool.
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                int priority = kDefaultPriority, PlaySoundParams* params = nullptr,
                eng::GameObject* bindingObject = nullptr, void* userData = nullptr);
  // False when nothing plays or loads under the serial id.
  bool StopSound(int serialId, float fadeOutSeconds = 0);
  void StopAllLoadedSounds(float fadeOutSeconds = 0);
  void StopAllLoadingSounds();
  // The agent playing the serial id, or null.
  SoundAgent* GetPlayingAgent(int serialId) const;

 private:
  struct Loading {
    std::string assetName;
    std::string groupName;
    PlaySoundParams params;
    eng::Ref<eng::GameObject> binding;
    bool bound;
  };
  void OnLoaded(int serialId, const AssetPtr& asset);
  void RebuildChannels();

  std::unique_ptr<eng::NullAudio> nullAudio_;
  eng::Audio* audio_ = nullptr;
  std::map<std::string, std::unique_ptr<SoundGroup>> groups_;
  std::vector<std::string> groupOrder_;
  std::map<int, Loading> loading_;
  std::unordered_set<int> releaseOnLoad_;
  int serial_ = 0;
};

// The engine side on the launcher scene (GameEntry::Sound).
class SoundComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "SoundComponent"; }
  SoundManager& Manager() const { return ModuleRegistry::Get<SoundManager>(); }

  int SoundGroupCount() const { return Manager().SoundGroupCount(); }
  bool HasSoundGroup(const std::string& name) const { return Manager().HasSoundGroup(name); }
  SoundGroup* GetSoundGroup(const std::string& name) const { return Manager().GetSoundGroup(name); }
  std::vector<SoundGroup*> GetAllSoundGroups() const { return Manager().GetAllSoundGroups(); }
  bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                     float volume, int soundAgentCount) {
    return Manager().AddSoundGroup(name, avoidBeingReplacedBySamePriority, mute, volume,
                                   soundAgentCount);
  }
  bool IsLoadingSound(int serialId) const { return Manager().IsLoadingSound(serialId); }
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                int priority = SoundManager::kDefaultPriority, PlaySoundParams* params = nullptr,
                eng::GameObject* bindingObject = nullptr, void* userData = nullptr) {
    return Manager().PlaySound(soundAssetName, soundGroupName, priority, params, bindingObject,
                               userData);
  }
  bool StopSound(int serialId, float fadeOutSeconds = 0) {
    return Manager().StopSound(serialId, fadeOutSeconds);
  }
  void StopAllLoadedSounds(float fadeOutSeconds = 0) {
    Manager().StopAllLoadedSounds(fadeOutSeconds);
  }
  void StopAllLoadingSounds() { Manager().StopAllLoadingSounds(); }

 protected:
  void Awake() override;
};

// Template type "SoundComponent" (no fields).
void RegisterSoundComponentType();

}  // namespace fw
