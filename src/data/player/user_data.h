#pragma once
// The player's saved progress (UserData) and the small records kept beside it. Only UserData is
// written to the save file; its JSON form is in user_data_json.h.
#include <cstdint>
#include <string>
#include <vector>

#include "base/events/game_enums.h"
#include "data/player/ordered_map.h"

namespace Ombrel::Data {

// One weapon family's saved progress.
struct CurrentEquipInfo {
  bool isUnlock = false;
  int level = 1;
  bool isNew = true;  // not looked at since the family was added

  void Upgrade() { ++level; }
  // Clears isNew and fires RefreshArmyEventArgs (this record as sender) when it was set.
  void Viewed();
  void Unlock() { isUnlock = true; }

  bool operator==(const CurrentEquipInfo&) const = default;
};

// The saved record. A default-constructed one is the first-run record.
struct UserData {
  UserData();
  explicit UserData(int /*ignored*/) : UserData() {}

  std::string userID;  // a new random GUID, hyphenated, 36 characters
  int currentHighestStage = 1;
  OrderedMap<EnumRewardItem, int64_t> rewardItemDataDic;  // Coin 0, Diamond 0
  OrderedMap<int, bool> captainSkillDic;                  // skill-tree node id -> unlocked
  OrderedMap<int, CurrentEquipInfo> currentEquipInfoDic;  // equipment id (101..110) -> progress
  bool isOpenAmbinence = true;                            // music on
  bool isOpenSoundEffect = true;
  int BattleCountNum = 0;
  OrderedMap<GuideStep, bool> GuideInfo;  // every step, in value order -> finished

  bool operator==(const UserData&) const = default;
};

// Buffs taken in the current battle, in the order taken. Never saved.
struct TempLevelData {
  std::vector<int> SelectedBuffList;
};

struct RewardItemInfo {
  RewardItemInfo() = default;
  RewardItemInfo(int type, int subId, int num, int weight)
      : type(type), subId(subId), num(num), weight(weight) {}
  int type = 0;
  int subId = 0;
  int num = 0;
  int weight = 0;
  // "type:{0}, subId:{1}, num:{2}, weight:{3}"
  std::string ToString() const;
};

// A new random version-4 GUID in its hyphenated text form ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
std::string NewGuidText();

}  // namespace Ombrel::Data
