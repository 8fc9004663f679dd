#pragma once
// The JSON form of UserData in the save file, field by field in declaration order:
//   {
//     "userID": "3f2c9a1e-7b4d-4e0a-9c61-2d8f5e7a1b30",
//     "currentHighestStage": 1,
//     "rewardItemDataDic": {"Coin": 0, "Diamond": 0},
//     "captainSkillDic": {"102": false, "103": true},
//     "currentEquipInfoDic": {"101": {"isUnlock": true, "level": 1, "isNew": true}},
//     "isOpenAmbinence": true,
//     "isOpenSoundEffect": true,
//     "BattleCountNum": 0,
//     "GuideInfo": {"Battle": false, "FocusFire": false, "CaptainSkillLevelUp": false,
//     "EquipLevelUp": false}
//   }
// Maps are JSON objects whose members come in the map's order; reading keeps that order. Number
// keys are written in decimal, currencies and tutorial steps by their names.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/player/user_data.h"

namespace Ombrel::Data {

// What a stored record holds that the game does not use now: kept so that every save writes it
// back, so that nothing is lost to an older game or a damaged or shorter installed table.
struct KeptEntries {
  nlohmann::ordered_json fields =
      nlohmann::ordered_json::object();  // members the game does not know
  nlohmann::ordered_json currencies =
      nlohmann::ordered_json::object();  // balances of unknown currencies
  nlohmann::ordered_json guideSteps = nlohmann::ordered_json::object();  // unknown tutorial steps
  OrderedMap<int, CurrentEquipInfo> equips;  // families the equipment table does not hold
  OrderedMap<int, bool> skills;              // nodes the skill-tree table does not hold
  int highestStage = 0;         // the stored highest stage, when above the table's stages
  OrderedMap<int, int> levels;  // a family's stored level, when above its level rows

  bool operator==(const KeptEntries&) const = default;
};

// The record, with the kept entries (when given) after the game's own: kept members at the end,
// kept map entries after the map's own, and a kept stage or level where it is higher.
nlohmann::ordered_json UserDataToJson(const UserData& userData, const KeptEntries* kept = nullptr);

// Reads a stored record over a first-run one:
// - a missing field keeps its first-run value, and a balance missing for Coin or Diamond is 0;
// - a field of the wrong kind (text for a number, a fraction for an int, a number key that is not
//   a number, ...) fails the whole read: false with `error` set, `out` untouched;
// - members, currencies and tutorial steps that the game does not know go to `kept` (when given)
//   with a warning;
// - a whole number beyond its field's range reads as the nearest value it can hold, with a warning
//   naming the field; a negative balance is read as it is, with a warning (ranges are checked
//   against the tables later).
bool UserDataFromJson(const nlohmann::ordered_json& json, UserData* out, std::string* error,
                      std::vector<std::string>* warnings, KeptEntries* kept = nullptr);

}  // namespace Ombrel::Data
