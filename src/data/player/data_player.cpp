/*
 * Turns the stored record into progress the installed tables can serve, and writes it back.
 * LoadData fills userData and lets SaveData write; InitPlayerData runs later, because its checks
 * need the tables. Entries that the tables lack move from userData to kept_, which parsing and
 * every save also use, so the rest of the code meets only ids with table rows. A failed load
 * leaves userData as OnInit made it.
 */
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
  // Cleared first, so that a second load does not write back entries kept from an earlier one.
  kept_ = KeptEntries();
  saveFile_ = SaveFile(fw::Paths::UserDataFile(kSaveFileName));
  // Set before the outcome is known: a missing or damaged save must still let the new game be
  // saved. With an empty path, Store itself refuses.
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
      fw::Log::Warning("The saved player data in '{0}' is damaged; a new game starts.",
                       saveFile_.Path());
      return;
    case SaveFile::Status::Found:
      break;
  }
  // Parsed into a copy, so a parse that fails halfway leaves userData as it was.
  UserData loaded = userData;
  std::string error;
  std::vector<std::string> warnings;
  if (!UserDataFromJson(record.value, &loaded, &error, &warnings, &kept_)) {
    fw::Log::Error("The saved player data in '{0}' can not be read: {1}; a new game starts.",
                   saveFile_.Path(), error);
    // Load vouches only for the JSON and the key; a record whose content does not fit is found
    // here, so this is where the file has to be set aside.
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
  return saveFile_.Store(kSaveKey, UserDataToJson(userData, &kept_));
}

void DataPlayer::CheckAgainstTables() {
  // What the installed tables do not reach is kept aside: played without, written back at every
  // save, so that a damaged or older install never costs the player progress.
  UserData& u = userData;

  // At least 1, so an empty stage table still leaves a playable stage. With a top of 40, a saved
  // 45 is played as 40 and 45 goes to kept_.
  const int maxStage = std::max(1, GetData<DataLevel>()->maxStage);
  if (u.currentHighestStage > maxStage) {
    fw::Log::Warning(
        "Saved player data: 'currentHighestStage' {0} is beyond the stage table's {1}; played as "
        "{1}, kept in the save.",
        u.currentHighestStage, maxStage);
    kept_.highestStage = u.currentHighestStage;
    u.currentHighestStage = maxStage;
  } else if (u.currentHighestStage < 1) {
    fw::Log::Warning("Saved player data: 'currentHighestStage' {0} is below 1; set to 1.",
                     u.currentHighestStage);
    u.currentHighestStage = 1;
  }

  const DataEquip* equips = GetData<DataEquip>();
  const DataEquipLevel* levels = GetData<DataEquipLevel>();
  // Keys returns a copy of the ids, so erasing entries inside the loop does not disturb the walk.
  for (int id : u.currentEquipInfoDic.Keys()) {
    if (id == DataEquip::kBaseEquipId || !equips->GetEquipData(id)) {
      fw::Log::Warning(
          "Saved player data: equipment {0} is not in the equipment table; kept in the save, not "
          "used.",
          id);
      // Copied before the erase, which destroys the entry that At refers to.
      kept_.equips.Set(id, u.currentEquipInfoDic.At(id));
      u.currentEquipInfoDic.Erase(id);
      continue;
    }
    // The family's own top level, where its level rows stop (the table's top when it has none).
    int own = 0;
    // Rows of all families are scanned and the highest level of this one wins. If its rows end at
    // 30 while the table's top is 50, a saved 35 is played as 30.
    for (const EquipLevelData* row : levels->GetAllData())
      if (row->EquipId() == id) own = std::max(own, row->Level());
    const int top = std::max(1, own > 0 ? own : levels->maxLevel);
    CurrentEquipInfo& info = u.currentEquipInfoDic.At(id);
    if (info.level > top) {
      fw::Log::Warning(
          "Saved player data: 'currentEquipInfoDic.{0}.level' {1} is beyond the family's level "
          "rows; played as {2}, kept in "
          "the save.",
          id, info.level, top);
      kept_.levels.Set(id, info.level);
      info.level = top;
    } else if (info.level < 1) {
      fw::Log::Warning(
          "Saved player data: 'currentEquipInfoDic.{0}.level' {1} is below 1; set to 1.", id,
          info.level);
      info.level = 1;
    }
  }

  const DataCaptainSkillTree* tree = GetData<DataCaptainSkillTree>();
  for (int id : u.captainSkillDic.Keys()) {
    if (!tree->GetCaptainSkillTreeData(id)) {
      fw::Log::Warning(
          "Saved player data: skill-tree node {0} is not in the skill-tree table; kept in the "
          "save, not used.",
          id);
      kept_.skills.Set(id, u.captainSkillDic.At(id));
      u.captainSkillDic.Erase(id);
    }
  }
}

// The check has to come first: it may empty the skill map, which InitCaptainSkillTree fills only
// when empty, and it bounds the stage that InitEquipData compares with unlock conditions.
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
    // TryAdd leaves an existing entry alone, so the unlock state worked out here counts only for
    // families new to the record; UnlockEquip updates the others.
    userData.currentEquipInfoDic.TryAdd(equip->Id(), info);
  }
}

void DataPlayer::InitCaptainSkillTree() {
  if (!userData.captainSkillDic.empty()) return;
  for (const CaptainSkillTreeData* node : GetData<DataCaptainSkillTree>()->GetAllData().Values())
    userData.captainSkillDic.Set(node->Id(), false);
}

}  // namespace Ombrel::Data
