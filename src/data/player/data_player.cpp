#include "data/player/data_player.h"

#include <algorithm>

#include "data/player/user_data_json.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/data_level.h"
#include "framework/file/paths.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

void DataPlayer::OnInit() {
  userData = UserData();
  tempLevelData = TempLevelData();
  LastLevelType = LevelType::MainLine;
}

void DataPlayer::LoadData() {
  saveFile_ = SaveFile(fw::Paths::UserDataFile(kSaveFileName));
  loaded_ = true;
  if (saveFile_.Path().empty()) {
    fw::Log::Error("The user data folder is not set; player progress can not be loaded or saved.");
    return;
  }
  SaveFile::Record record = saveFile_.Load(kSaveKey);
  switch (record.status) {
    case SaveFile::Status::Missing:
      fw::Log::Info("No saved player data in '{0}'; a new game starts.", saveFile_.Path());
      return;
    case SaveFile::Status::Damaged:  // the save file has logged the fault as an error already
      fw::Log::Warning("The saved player data in '{0}' is damaged; a new game starts.", saveFile_.Path());
      return;
    case SaveFile::Status::Found:
      break;
  }
  UserData loaded = userData;
  std::string error;
  std::vector<std::string> warnings;
  if (!UserDataFromJson(record.value, &loaded, &error, &warnings)) {
    fw::Log::Error("The saved player data in '{0}' can not be read: {1}; a new game starts.", saveFile_.Path(), error);
    saveFile_.MoveAside(error);
    return;
  }
  for (const std::string& w : warnings) fw::Log::Warning("Saved player data: {0}.", w);
  userData = std::move(loaded);
}

bool DataPlayer::SaveData() {
  if (!loaded_) {
    fw::Log::Error("Player data is not saved: the save file has not been read yet.");
    return false;
  }
  return saveFile_.Store(kSaveKey, UserDataToJson(userData));
}

void DataPlayer::CheckAgainstTables() {
  UserData& u = userData;

  const int maxStage = GetData<DataLevel>()->maxStage;
  const int stage = std::clamp(u.currentHighestStage, 1, std::max(1, maxStage));
  if (stage != u.currentHighestStage) {
    fw::Log::Warning("Saved player data: highest stage {0} is out of range, set to {1}.", u.currentHighestStage, stage);
    u.currentHighestStage = stage;
  }

  const DataEquip* equips = GetData<DataEquip>();
  const DataEquipLevel* levels = GetData<DataEquipLevel>();
  for (int id : u.currentEquipInfoDic.Keys()) {
    if (id == DataEquip::kBaseEquipId || !equips->GetEquipData(id)) {
      fw::Log::Warning("Saved player data: equipment {0} is not in the equipment table; dropped.", id);
      u.currentEquipInfoDic.Erase(id);
      continue;
    }
    // The family's own top level, where its level rows stop (the table's top when it has none).
    int own = 0;
    for (const EquipLevelData* row : levels->GetAllData())
      if (row->EquipId() == id) own = std::max(own, row->Level());
    const int top = std::max(1, own > 0 ? own : levels->maxLevel);
    CurrentEquipInfo& info = u.currentEquipInfoDic.At(id);
    const int level = std::clamp(info.level, 1, top);
    if (level != info.level) {
      fw::Log::Warning("Saved player data: equipment {0} level {1} is out of range, set to {2}.", id, info.level, level);
      info.level = level;
    }
  }

  const DataCaptainSkillTree* tree = GetData<DataCaptainSkillTree>();
  for (int id : u.captainSkillDic.Keys()) {
    if (!tree->GetCaptainSkillTreeData(id)) {
      fw::Log::Warning("Saved player data: skill-tree node {0} is not in the skill-tree table; dropped.", id);
      u.captainSkillDic.Erase(id);
    }
  }
}

void DataPlayer::InitPlayerData() {
  CheckAgainstTables();
  InitEquipData();
  InitCaptainSkillTree();
  SaveData();
}

void DataPlayer::InitEquipData() {
  // Completed by id, not by count: a save holding other ids than the table must still get an
  // entry for every family, or every battle start would miss one.
  for (const EquipData* equip : GetData<DataEquip>()->GetAllEquipDataWithoutBase()) {
    CurrentEquipInfo info;
    info.isUnlock = userData.currentHighestStage >= equip->UnlockCondition();
    userData.currentEquipInfoDic.TryAdd(equip->Id(), info);
  }
}

void DataPlayer::InitCaptainSkillTree() {
  if (!userData.captainSkillDic.empty()) return;
  for (const CaptainSkillTreeData* node : GetData<DataCaptainSkillTree>()->GetAllData().Values())
    userData.captainSkillDic.Set(node->Id(), false);
}

}  // namespace Ombrel::Data
