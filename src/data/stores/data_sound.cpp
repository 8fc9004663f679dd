/*
 * Joins three sound tables and the asset paths into records by sound id. Groups and play
 * parameters are built on the way, as sound rows name them, and shared between sounds. The asset
 * path store must be loaded first.
 */
#include "data/stores/data_sound.h"

#include "data/stores/data_assets_path.h"
#include "data/stores/shared_group_record.h"

namespace Ombrel::Data {

void DataSound::OnPreload() {
  LoadDataTable("Sound");
  LoadDataTable("SoundGroup");
  LoadDataTable("SoundPlayParam");
}

void DataSound::OnLoad() {
  dtSound = GetLoadedTable<DRSound>();
  dtSoundGroup = GetLoadedTable<DRSoundGroup>();
  dtSoundPlayParam = GetLoadedTable<DRSoundPlayParam>();

  // All three maps are emptied together, since sound records point at group and play records.
  dicSoundData.Clear();
  dicSoundGroupData.Clear();
  dicSoundPlayParamData.Clear();
  for (DRSound* row : dtSound.GetAllDataRows()) {
    auto* group = SharedGroupRecord(
        dicSoundGroupData, dtSoundGroup, row->SoundGroupId(),
        [](const DRSoundGroup* g) { return std::make_unique<Ombrel::Data::SoundGroupData>(g); });
    // Sounds naming the same parameter id, say 3 and 3, receive one common record, so a change to
    // it would reach both.
    auto* play = SharedGroupRecord(
        dicSoundPlayParamData, dtSoundPlayParam, row->SoundPlayParamId(),
        [](const DRSoundPlayParam* p) { return std::make_unique<SoundPlayParamData>(p); });
    const DRAssetsPath& asset =
        GetData<DataAssetsPath>()->GetDRAssetsPathByAssetsId(row->AssetId());
    dicSoundData.Add(row->Id(), std::make_unique<SoundData>(row, &asset, group, play));
  }
}

// Goes through the sound's record, so the argument is a sound id and not a group id.
Data::SoundGroupData* DataSound::GetSoundGroupDataBySoundId(int soundId) const {
  SoundData* sound = dicSoundData.Find(soundId);
  return sound ? sound->SoundGroupData() : nullptr;
}

SoundPlayParamData* DataSound::GetSoundPlayParamDataBySoundId(int soundId) const {
  SoundData* sound = dicSoundData.Find(soundId);
  return sound ? sound->SoundPlayParam() : nullptr;
}

// Tables go first and records after; nothing here reads a record in between.
void DataSound::OnUnload() {
  Tables().DestroyDataTable<DRSound>();
  Tables().DestroyDataTable<DRSoundGroup>();
  Tables().DestroyDataTable<DRSoundPlayParam>();
  dtSound = {};
  dtSoundGroup = {};
  dtSoundPlayParam = {};
  dicSoundData.Clear();
  dicSoundGroupData.Clear();
  dicSoundPlayParamData.Clear();
}

}  // namespace Ombrel::Data
