#pragma once
// Sounds by id, each with its clip, its shared group record and its shared play parameters.
// Only groups and play-parameter sets that some sound names get a record.
#include <vector>

#include "data/stores/data_base.h"
#include "data/stores/record_map.h"
#include "data/stores/sound_data.h"

namespace Ombrel::Data {

class DataSound : public DataBase {
 public:
  SoundData* GetSoundDataBySoundId(int soundId) const { return dicSoundData.Find(soundId); }
  // The group or play parameters of a sound; nullptr when the sound is absent.
  Ombrel::Data::SoundGroupData* GetSoundGroupDataBySoundId(int soundId) const;
  SoundPlayParamData* GetSoundPlayParamDataBySoundId(int soundId) const;
  Ombrel::Data::SoundGroupData* GetSoundGroupDataById(int id) const {
    return dicSoundGroupData.Find(id);
  }
  SoundPlayParamData* GetSoundPlayParamDataById(int id) const {
    return dicSoundPlayParamData.Find(id);
  }
  std::vector<SoundData*> GetAllSoundData() const { return dicSoundData.Values(); }
  std::vector<Ombrel::Data::SoundGroupData*> GetAllSoundGroupData() const {
    return dicSoundGroupData.Values();
  }
  std::vector<SoundPlayParamData*> GetAllSoundPlayParamData() const {
    return dicSoundPlayParamData.Values();
  }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRSound> dtSound;
  fw::DataTable<DRSoundGroup> dtSoundGroup;
  fw::DataTable<DRSoundPlayParam> dtSoundPlayParam;
  RecordMap<SoundData> dicSoundData;
  RecordMap<Ombrel::Data::SoundGroupData> dicSoundGroupData;
  RecordMap<SoundPlayParamData> dicSoundPlayParamData;
};

}  // namespace Ombrel::Data
