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
//     "GuideInfo": {"Battle": false, "FocusFire": false, "CaptainSkillLevelUp": false, "EquipLevelUp": false}
//   }
// Maps are JSON objects whose members come in the map's order; reading keeps that order. Number
// keys are written in decimal, currencies and tutorial steps by their names.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/player/user_data.h"

namespace Ombrel::Data {

nlohmann::ordered_json UserDataToJson(const UserData& userData);

// Reads a stored record over a first-run one:
// - a missing field keeps its first-run value, and a balance missing for Coin or Diamond is 0;
// - a field of the wrong kind (text for a number, a fraction for an int, a number key that is not
//   a number, ...) fails the whole read: false with `error` set, `out` untouched;
// - a currency or tutorial step name that the game does not know is dropped with a warning;
// - ints beyond the 32-bit range read as the nearest 32-bit value (ranges are checked against
//   the tables later).
bool UserDataFromJson(const nlohmann::ordered_json& json, UserData* out, std::string* error,
                      std::vector<std::string>* warnings);

}  // namespace Ombrel::Data
