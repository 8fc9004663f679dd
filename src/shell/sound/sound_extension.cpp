/*
 * Plays sounds by table id, tracks the current music, stores group volume and mute, and picks
 * random sounds by weight. The enum overloads filter out None and pass the number on to the id
 * overloads, and music goes through the same PlaySound as other sounds. The music's serial id, the
 * start listener and the music flag are static, so they are shared by all callers whichever
 * SoundComponent they pass.
 */
#include "shell/sound/sound_extension.h"

#include "base/data_module/data_component.h"
#include "data/stores/data_sound.h"
#include "engine/core/game_object.h"
#include "engine/random/random_streams.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/entity/entity.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "framework/sound/play_sound_params.h"
#include "framework/sound/sound_manager.h"
#include "shell/entry/game_entry.h"

namespace Ombrel {

std::optional<int> SoundExtension::PlaySound(fw::SoundComponent* sound, int soundId,
                                             fw::Entity* bindingEntity, void* userData) {
  Data::SoundData* row =
      GameEntry::Data->GetData<Data::DataSound>()->GetSoundDataBySoundId(soundId);
  if (!row) {
    fw::Log::Warning("Can not play sound id '{0}': the sound table has no such row.", soundId);
    return std::nullopt;
  }
  // The listener runs before the sound component is asked to play, so it hears of a start even if
  // that call then returns no serial id. Ids without a table row never reach it.
  if (s_StartListener) s_StartListener(soundId, s_StartingMusic);
  fw::PlaySoundParams* params = fw::PlaySoundParams::Create();
  // A row without play parameters uses the params as Create returned them.
  if (Data::SoundPlayParamData* p = row->SoundPlayParam()) {
    params->Time = p->Time();
    params->MuteInSoundGroup = p->Mute();
    params->Loop = p->Loop();
    params->Priority = p->Priority();
    params->VolumeInSoundGroup = p->Volume();
    params->FadeInSeconds = p->FadeInSeconds();
    params->Pitch = p->Pitch();
    params->PanStereo = p->PanStereo();
    params->SpatialBlend = p->SpatialBlend();
    params->MaxDistance = p->MaxDistance();
    params->DopplerLevel = p->DopplerLevel();
  }
  return sound->PlaySound(row->AssetPath(), row->SoundGroupData()->Name(), kLoadPriority, params,
                          bindingEntity ? bindingEntity->Handle() : nullptr, userData);
}

std::optional<int> SoundExtension::PlaySound(fw::SoundComponent* sound, EnumSound enumSound,
                                             fw::Entity* bindingEntity, void* userData) {
  if (enumSound == EnumSound::None) return std::nullopt;
  // The enum's values are the sound table's ids.
  return PlaySound(sound, static_cast<int>(enumSound), bindingEntity, userData);
}

std::optional<int> SoundExtension::PlayMusic(fw::SoundComponent* sound, EnumSound enumSound,
                                             void* userData) {
  // Tested before the id overload runs, because that one stops the current music first.
  if (enumSound == EnumSound::None) return std::nullopt;
  return PlayMusic(sound, static_cast<int>(enumSound), userData);
}

std::optional<int> SoundExtension::PlayMusic(fw::SoundComponent* sound, int musicId,
                                             void* userData) {
  // The old music stops before the new id is looked up, so an id without a row ends in silence
  // with no serial id stored.
  StopMusic(sound);
  // Raised just around the call, so that the listener gets isMusic as true for this start and
  // false for ordinary sounds.
  s_StartingMusic = true;
  s_MusicSerialId = PlaySound(sound, musicId, nullptr, userData);
  s_StartingMusic = false;
  return s_MusicSerialId;
}

void SoundExtension::StopMusic(fw::SoundComponent* sound) {
  if (!s_MusicSerialId) return;
  sound->StopSound(*s_MusicSerialId, 0);
  // Forgetting the id makes a second StopMusic do nothing until music is started again.
  s_MusicSerialId.reset();
}

namespace {
// Shared lookup for the four volume and mute methods. A null return has already been logged, so
// they just fall back or leave.
fw::SoundGroup* GroupOrWarn(fw::SoundComponent* sound, const std::string& name) {
  if (name.empty()) {
    fw::Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  fw::SoundGroup* group = sound->GetSoundGroup(name);
  if (!group) fw::Log::Warning("Sound group '{0}' is invalid.", name);
  return group;
}
fw::SettingManager& Settings() { return fw::ModuleRegistry::Get<fw::SettingManager>(); }
}  // namespace

void SoundExtension::SetVolume(fw::SoundComponent* sound, const std::string& soundGroupName,
                               float volume) {
  fw::SoundGroup* group = GroupOrWarn(sound, soundGroupName);
  if (!group) return;
  group->SetVolume(volume);
  // The group's name is part of the key: "Music" is stored under "Setting.MusicVolume". Renaming a
  // group therefore loses its stored value. An unknown group stores nothing, as the method has
  // returned by now.
  Settings().SetFloat(fw::Log::Format("Setting.{0}Volume", soundGroupName), volume);
  Settings().Save();
}

float SoundExtension::GetVolume(fw::SoundComponent* sound, const std::string& soundGroupName) {
  fw::SoundGroup* group = GroupOrWarn(sound, soundGroupName);
  return group ? group->Volume() : 0.f;
}

void SoundExtension::Mute(fw::SoundComponent* sound, const std::string& soundGroupName, bool mute) {
  fw::SoundGroup* group = GroupOrWarn(sound, soundGroupName);
  if (!group) return;
  group->SetMute(mute);
  Settings().SetBool(fw::Log::Format("Setting.{0}Muted", soundGroupName), mute);
  Settings().Save();
}

bool SoundExtension::IsMuted(fw::SoundComponent* sound, const std::string& soundGroupName) {
  fw::SoundGroup* group = GroupOrWarn(sound, soundGroupName);
  // An unknown group counts as muted, in line with GetVolume giving 0 for it.
  return group ? group->Mute() : true;
}

int RandomSound::TotalWeight() const {
  int total = 0;
  for (const auto& w : weightedItems) total += w.weight;
  return total;
}

// Walks the running sum and takes the first item whose sum exceeds r. With weights 1 and 3 the
// sums are 1 and 4: r = 0.5 gives the first item, r = 1 the second. An item of weight 0 doesn't
// raise the sum, so this loop passes it over.
EnumSound RandomSound::Pick(float r) const {
  if (weightedItems.empty()) return EnumSound::None;
  float sum = 0;
  for (const auto& w : weightedItems) {
    sum += static_cast<float>(w.weight);
    if (r < sum) return w.sound;
  }
  // Reached when r equals the total, or when every weight is 0 and the total is 0 too. In the
  // example, r = 4 gives the first item.
  return weightedItems.front().sound;
}

EnumSound RandomSound::GetRandomSound() const {
  float total = static_cast<float>(TotalWeight());
  return Pick(eng::RandomStreams::Get("sound.random").Range(0.f, total));
}

void RegisterRandomSoundComponent() {
  eng::ComponentRegistry::Register(
      "RandomSound", [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* random = owner.AddComponent<RandomSound>();
        const nlohmann::json* it = read.Find("weightedItems");
        // The list is optional: without it the component stays empty and Pick answers None.
        if (!it) return random;
        if (!it->is_array()) {
          read.ReportWrongType("weightedItems", "a list of {sound, weight}", *it);
          return random;
        }
        for (const nlohmann::json& entry : *it) {
          if (!entry.is_object()) {
            read.ReportWrongType("weightedItems", "a list of {sound, weight}", entry);
            // A wrong entry is reported and skipped, and the rest of the list still loads.
            continue;
          }
          eng::FieldReader fields(entry, read.context());
          WeightedSound item;
          int sound = 0;
          fields("sound", sound);
          fields("weight", item.weight);
          fields.Finish();
          item.sound = static_cast<EnumSound>(sound);
          random->weightedItems.push_back(item);
        }
        return random;
      });
}

}  // namespace Ombrel
