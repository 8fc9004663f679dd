/*
 * Joins a sound row with its asset path, group and play parameters behind read-only getters. No
 * row value is copied: each is read through a pointer to its table row at the time of the call.
 * The records delete none of the rows or linked records they point to, so those must outlive them.
 */
#pragma once
// The records of the sound tables. Group and play-parameter records are shared by every sound
// that names them.
#include <string>

#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_sound.h"
#include "data/tables/dr_sound_group.h"
#include "data/tables/dr_sound_play_param.h"

namespace Ombrel::Data {

class SoundGroupData {
 public:
  explicit SoundGroupData(const DRSoundGroup* row) : dRSoundGroup(row) {}
  int Id() const { return dRSoundGroup->Id(); }
  const std::string& Name() const { return dRSoundGroup->Name(); }
  int SoundAgentCount() const { return dRSoundGroup->SoundAgentCount(); }
  bool AvoidBeingReplacedBySamePriority() const {
    return dRSoundGroup->AvoidBeingReplacedBySamePriority();
  }
  bool Mute() const { return dRSoundGroup->Mute(); }
  float Volume() const { return dRSoundGroup->Volume(); }

 private:
  // Borrowed from the sound group table and dereferenced by the getters without a null test, so it
  // must point to a live row.
  const DRSoundGroup* dRSoundGroup;
};

class SoundPlayParamData {
 public:
  explicit SoundPlayParamData(const DRSoundPlayParam* row) : dRSoundPlayParam(row) {}
  int Id() const { return dRSoundPlayParam->Id(); }
  float Time() const { return dRSoundPlayParam->Time(); }
  bool Mute() const { return dRSoundPlayParam->Mute(); }
  bool Loop() const { return dRSoundPlayParam->Loop(); }
  int Priority() const { return dRSoundPlayParam->Priority(); }
  float Volume() const { return dRSoundPlayParam->Volume(); }
  float FadeInSeconds() const { return dRSoundPlayParam->FadeInSeconds(); }
  float Pitch() const { return dRSoundPlayParam->Pitch(); }
  float PanStereo() const { return dRSoundPlayParam->PanStereo(); }
  float SpatialBlend() const { return dRSoundPlayParam->SpatialBlend(); }
  float MaxDistance() const { return dRSoundPlayParam->MaxDistance(); }
  float DopplerLevel() const { return dRSoundPlayParam->DopplerLevel(); }

 private:
  const DRSoundPlayParam* dRSoundPlayParam;
};

class SoundData {
 public:
  // Only stores the four pointers. The caller has to resolve the row's ids first, and passes the
  // same group or play-parameter pointer for each sound that shares it.
  SoundData(const DRSound* sound, const DRAssetsPath* assetsPath, Data::SoundGroupData* group,
            SoundPlayParamData* playParam)
      : dRSound(sound),
        dRAssetsPath(assetsPath),
        soundGroupData_(group),
        soundPlayParam_(playParam) {}
  // The Sound row id.
  int id() const { return dRSound->Id(); }
  // The reference points into the asset path row, so it is valid only while that row lives.
  const std::string& AssetPath() const { return dRAssetsPath->AssetPath(); }
  // The getter has the same name as the type and hides it inside this class, which is why the type
  // is written with Data:: here, in the constructor and in the field.
  Data::SoundGroupData* SoundGroupData() const { return soundGroupData_; }
  SoundPlayParamData* SoundPlayParam() const { return soundPlayParam_; }

 private:
  const DRSound* dRSound;
  const DRAssetsPath* dRAssetsPath;
  Data::SoundGroupData* soundGroupData_;
  SoundPlayParamData* soundPlayParam_;
};

}  // namespace Ombrel::Data
