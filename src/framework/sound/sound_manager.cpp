/*
 * Takes a sound from request to mixer channel. PlaySound files a record in loading_ under a new
 * serial id and starts the load; OnLoaded takes the record out, asks the group for an agent and
 * starts the clip on that agent's channel. Stopping a sound that still loads moves its id to
 * releaseOnLoad_, so the late clip is handed back instead of played. Update ends sounds whose
 * bound object is gone.
 */
#include "framework/sound/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/core/guard.h"
#include "framework/log/log.h"
#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_manager.h"

namespace fw {

SoundManager::SoundManager() : nullAudio_(std::make_unique<eng::NullAudio>()) {}
SoundManager::~SoundManager() = default;

// Each group holds its own device pointer, so all are switched before RebuildChannels pushes
// volumes and mutes to the new device. Null goes back to the silent one.
void SoundManager::SetAudio(eng::Audio* audio) {
  audio_ = audio;
  for (auto& [name, g] : groups_) g->audio_ = &Audio();
  RebuildChannels();
}

// Numbers channels in the order groups were added, not in the map's name order, so a later group
// leaves earlier numbers alone. Groups of 2 and 3 agents get channels 0 to 1 and 2 to 4, and the
// device is told 5. The count is set before Refresh writes to those channels.
void SoundManager::RebuildChannels() {
  int channel = 0;
  for (const std::string& name : groupOrder_)
    for (auto& agent : groups_.at(name)->agents_) agent.channel_ = channel++;
  Audio().SetChannelCount(channel);
  for (auto& [name, g] : groups_)
    for (auto& agent : g->agents_) agent.Refresh();
}

SoundGroup* SoundManager::GetSoundGroup(const std::string& name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : it->second.get();
}

std::vector<SoundGroup*> SoundManager::GetAllSoundGroups() const {
  std::vector<SoundGroup*> out;
  for (const std::string& name : groupOrder_) out.push_back(groups_.at(name).get());
  return out;
}

bool SoundManager::AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority,
                                 bool mute, float volume, int soundAgentCount) {
  if (name.empty()) {
    Log::Warning("Sound group name is invalid.");
    return false;
  }
  // A second call with the same name keeps the first group's settings and agents.
  if (HasSoundGroup(name)) return false;
  auto group =
      std::make_unique<SoundGroup>(name, Audio(), avoidBeingReplacedBySamePriority, mute, volume);
  // Agents keep a pointer to their group, which holds because the group lives on the heap and only
  // its owner pointer moves into the map. Channel 0 is a placeholder until RebuildChannels numbers
  // them.
  for (int i = 0; i < soundAgentCount; ++i) group->agents_.emplace_back(*group, 0);
  groups_[name] = std::move(group);
  groupOrder_.push_back(name);
  RebuildChannels();
  return true;
}

std::vector<int> SoundManager::GetAllLoadingSoundSerialIds() const {
  std::vector<int> out;
  for (const auto& [serial, l] : loading_) out.push_back(serial);
  return out;
}

bool SoundManager::IsLoadingSound(int serialId) const { return loading_.count(serialId) > 0; }

int SoundManager::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                            int priority, PlaySoundParams* params, eng::GameObject* bindingObject,
                            void* userData) {
  // Ids start at 1, which leaves 0 to mean a free agent. A call that fails still uses up an id and
  // returns it.
  int serialId = ++serial_;
  PlaySoundParams copy;
  // Copied and released before the checks below, so a pooled object goes back even when the
  // request is turned down.
  if (params) {
    copy = *params;
    if (params->Referenced()) ReferencePool::Release(params);
  }
  if (soundAssetName.empty() || !HasSoundGroup(soundGroupName)) {
    Log::Warning("Play sound failure, asset name '{0}', sound group '{1}': {2}", soundAssetName,
                 soundGroupName,
                 soundAssetName.empty() ? "the asset name is empty." : "no such sound group.");
    return serialId;
  }
  // Filed before the load starts, because OnLoaded drops a clip that has no record here.
  loading_[serialId] = Loading{soundAssetName, soundGroupName, copy,
                               eng::Ref<eng::GameObject>(bindingObject), bindingObject != nullptr};
  LoadAssetCallbacks callbacks;
  callbacks.success = [this, serialId](const std::string&, const AssetPtr& asset, float, void*) {
    OnLoaded(serialId, asset);
  };
  callbacks.failure = [this, serialId](const std::string& name, LoadResourceStatus,
                                       const std::string& error, void*) {
    // A sound stopped while loading, or forgotten by Shutdown, fails without a warning. The first
    // erase also clears the stopped id, so it does not linger in the set.
    if (releaseOnLoad_.erase(serialId) || !loading_.erase(serialId)) return;
    Log::Warning("Play sound failure, asset name '{0}': {1}", name, error);
  };
  ModuleRegistry::Get<ResourceManager>().LoadAsset(soundAssetName, priority, callbacks, userData,
                                                   AssetKind::Sound);
  return serialId;
}

void SoundManager::OnLoaded(int serialId, const AssetPtr& asset) {
  auto& resources = ModuleRegistry::Get<ResourceManager>();
  // Stopped while loading: the clip is given back unplayed.
  if (releaseOnLoad_.erase(serialId)) return resources.UnloadAsset(asset);
  auto it = loading_.find(serialId);
  // No record is left after Shutdown has cleared the map, so the clip is given back here too.
  if (it == loading_.end()) return resources.UnloadAsset(asset);
  // The record is taken out first, so the id no longer counts as loading whichever way the rest
  // goes.
  Loading l = std::move(it->second);
  loading_.erase(it);
  // The clip stays cached for the run: sounds repeat, and the resource manager keeps one copy.
  auto* clip = asset->As<SoundAsset>();
  SoundGroup* group = GetSoundGroup(l.groupName);
  if (!clip || !group) {
    Log::Warning(
        "Play sound failure, asset name '{0}': the asset is not a sound or its group is gone.",
        l.assetName);
    return;
  }
  // The bound flag tells a sound that never had an object from one whose object died; the
  // reference alone is empty in both cases.
  if (l.bound && !l.binding.Alive()) return;  // its object went away meanwhile
  SoundAgent* agent = group->PickAgent(l.params.Priority);
  if (!agent) {
    // Normal in a busy battle: every agent plays something at least as important.
    Log::Debug(
        "Play sound failure, asset name '{0}': sound group '{1}' has no available sound agent.",
        l.assetName, l.groupName);
    return;
  }
  // Ends the sound being replaced without a fade and clears its name and binding; on a free agent
  // it does nothing.
  agent->Stop(0);
  agent->serialId_ = serialId;
  agent->assetName_ = l.assetName;
  agent->params_ = l.params;
  agent->binding_ = l.binding.Get();
  agent->bound_ = l.bound;
  // Must come before Play, which is given volume 1: the channel has to carry this sound's volume
  // and mute from the start.
  agent->Refresh();
  eng::PlayParams play;
  play.volume = 1;  // the channel carries group volume x volume in group
  play.loop = l.params.Loop;
  play.pitch = l.params.Pitch;
  play.priority = l.params.Priority;
  play.fadeInSeconds = l.params.FadeInSeconds;
  if (Audio().Play(agent->Channel(), *clip->value(), play) < 0) {
    // Frees the agent again, so the next request can pick it and Update skips it.
    agent->serialId_ = 0;
    Log::Warning("Play sound failure, asset name '{0}': the mixer refused it.", l.assetName);
  }
}

// A sound still loading is cancelled and the fade is ignored, as nothing is heard yet. One that
// has already ended gives false.
bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
  if (loading_.erase(serialId)) {
    releaseOnLoad_.insert(serialId);
    return true;
  }
  if (SoundAgent* agent = GetPlayingAgent(serialId)) {
    agent->Stop(fadeOutSeconds);
    return true;
  }
  return false;
}

// Id 0 finds nothing, since IsPlaying is false for a free agent.
SoundAgent* SoundManager::GetPlayingAgent(int serialId) const {
  for (const auto& [name, g] : groups_)
    for (auto& a : g->agents_)
      if (a.serialId_ == serialId && a.IsPlaying()) return &a;
  return nullptr;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& [name, g] : groups_) g->StopAllLoadedSounds(fadeOutSeconds);
}

void SoundManager::StopAllLoadingSounds() {
  // Each id is remembered before the records go, so that OnLoaded gives the clips back.
  for (const auto& [serial, l] : loading_) releaseOnLoad_.insert(serial);
  loading_.clear();
}

void SoundManager::Update(float, float) {
  // A sound bound to an object stops when the object goes.
  for (auto& [name, g] : groups_)
    for (auto& a : g->agents_)
      if (a.bound_ && a.serialId_ != 0 && !a.binding_.Alive()) a.Stop(0);
}

// Sounds are stopped while the groups and the device pointer are still there. With both load
// tables empty, a load that finishes later is unloaded by OnLoaded. Audio() falls back to the
// silent device afterwards.
void SoundManager::Shutdown() {
  Guard("Sound manager shutdown", [&] { StopAllLoadedSounds(0); });
  loading_.clear();
  releaseOnLoad_.clear();
  groups_.clear();
  groupOrder_.clear();
  audio_ = nullptr;
}

void SoundComponent::Awake() {
  if (auto* audio = world().Service<eng::Audio>()) Manager().SetAudio(audio);
}

}  // namespace fw

namespace fw {

void RegisterSoundComponentType() {
  eng::ComponentRegistry::Register(
      "SoundComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<SoundComponent>();
      });
}

}  // namespace fw
