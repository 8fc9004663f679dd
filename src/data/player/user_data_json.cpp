/*
 * Converts the player record to and from its JSON object. Reading fills a working copy of the
 * caller's record and a separate set of kept entries, and hands both over only after the last
 * field has passed, so a BadField thrown by a helper leaves the caller's data as it was. Values
 * that can be adjusted give warnings through FieldReader, while values of the wrong kind throw.
 * Writing puts the game's own values first, then adds the kept entries whose names are still free.
 */
#include "data/player/user_data_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "framework/file/text_values.h"

namespace Ombrel::Data {
namespace {

using Json = nlohmann::ordered_json;

// A field that can not be read: fails the whole record.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writing and reading share these names. If one is changed, the old name in existing saves reads
// as an unknown currency and the balance starts again at 0.
constexpr std::array<std::pair<EnumRewardItem, std::string_view>, 2> kCurrencyNames{{
    {EnumRewardItem::Coin, "Coin"},
    {EnumRewardItem::Diamond, "Diamond"},
}};
constexpr std::array<std::pair<GuideStep, std::string_view>, 4> kGuideStepNames{{
    {GuideStep::Battle, "Battle"},
    {GuideStep::FocusFire, "FocusFire"},
    {GuideStep::CaptainSkillLevelUp, "CaptainSkillLevelUp"},
    {GuideStep::EquipLevelUp, "EquipLevelUp"},
}};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
  for (const auto& [v, n] : names)
    if (v == value) return n;
  // The empty view tells the writer that the value has no name, and it then writes the enum's
  // number as the key.
  return {};
}
template <class E, size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& names,
                         std::string_view name) {
  for (const auto& [v, n] : names)
    if (n == name) return v;
  return std::nullopt;
}

// Reads fields, collecting a warning for every value it has to change.
struct FieldReader {
  // May be null, in which case warnings are dropped and values are still adjusted.
  std::vector<std::string>* warnings;

  void Warn(std::string text) const {
    if (warnings) warnings->push_back(std::move(text));
  }

  // The whole number, saturated to 64 bits (beyond is set when it had to be).
  static int64_t Whole(const Json& j, const std::string& where, bool* beyond) {
    *beyond = false;
    // The library's is_number_integer is true for unsigned values too. Without the second test, a
    // number above the signed maximum would be converted here and come out wrong.
    if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<int64_t>();
    if (j.is_number_unsigned()) {
      const uint64_t u = j.get<uint64_t>();
      *beyond = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
      // 9223372036854775808 is one too many for int64_t, so it returns 9223372036854775807 with
      // beyond set.
      return *beyond ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(u);
    }
    // Fractions end up here, and so does 1.0, which the parser stores as a floating-point number.
    throw BadField(fmt::format("'{0}' is not a whole number", where));
  }

  template <class T>
  T Number(const Json& j, const std::string& where) const {
    bool beyond = false;
    const int64_t v = Whole(j, where, &beyond);
    const int64_t clamped =
        std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    // For a 64-bit field the clamp changes nothing, so only beyond reveals the saturation. For an
    // int, 3000000000 is clamped to 2147483647 and differs from v.
    if (beyond || clamped != v)
      Warn(fmt::format("'{0}' {1} is beyond the range it can hold; set to {2}", where, j.dump(),
                       clamped));
    return static_cast<T>(clamped);
  }
  int64_t Int64(const Json& j, const std::string& where) const { return Number<int64_t>(j, where); }
  int Int(const Json& j, const std::string& where) const { return Number<int>(j, where); }
};

bool ReadBool(const Json& j, const std::string& where) {
  if (!j.is_boolean()) throw BadField(fmt::format("'{0}' is not true or false", where));
  return j.get<bool>();
}

// Returns the same node, not a copy, so the result is valid only as long as j is.
const Json& ReadObject(const Json& j, const std::string& where) {
  if (!j.is_object()) throw BadField(fmt::format("'{0}' is not an object", where));
  return j;
}

// The members UserDataFromJson reads itself. A new field must be added here as well, or it would
// be reported as unknown and also put among the kept fields.
constexpr std::array<std::string_view, 9> kFieldNames{"userID",
                                                      "currentHighestStage",
                                                      "rewardItemDataDic",
                                                      "captainSkillDic",
                                                      "currentEquipInfoDic",
                                                      "isOpenAmbinence",
                                                      "isOpenSoundEffect",
                                                      "BattleCountNum",
                                                      "GuideInfo"};

int ReadIntKey(const std::string& key, const std::string& where) {
  std::optional<int> id = fw::ParseIntText(key);
  if (!id) throw BadField(fmt::format("key '{0}' of '{1}' is not a number", key, where));
  return *id;
}

}  // namespace

Json UserDataToJson(const UserData& u, const KeptEntries* kept) {
  const KeptEntries none;
  // An empty set stands in for a null pointer, so the code below needs no null checks. It is a
  // named local because k refers to it until the return.
  const KeptEntries& k = kept ? *kept : none;
  Json j = Json::object();
  j["userID"] = u.userID;
  // Without a kept stage this is 0 and the player's own wins. With 20 in the record and 35 kept,
  // 35 is written.
  j["currentHighestStage"] = std::max(u.currentHighestStage, k.highestStage);
  Json rewards = Json::object();
  for (const auto& [type, num] : u.rewardItemDataDic) {
    std::string_view name = NameOf(kCurrencyNames, type);
    rewards[name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)] = num;
  }
  // A balance the game wrote itself wins over a kept one of the same name.
  for (const auto& [name, num] : k.currencies.items())
    if (!rewards.contains(name)) rewards[name] = num;
  j["rewardItemDataDic"] = std::move(rewards);
  Json skills = Json::object();
  for (const auto& [id, unlocked] : u.captainSkillDic) skills[std::to_string(id)] = unlocked;
  for (const auto& [id, unlocked] : k.skills)
    if (!u.captainSkillDic.Contains(id)) skills[std::to_string(id)] = unlocked;
  j["captainSkillDic"] = std::move(skills);
  Json equips = Json::object();
  auto equipJson = [](const CurrentEquipInfo& info, int level) {
    return Json{{"isUnlock", info.isUnlock}, {"level", level}, {"isNew", info.isNew}};
  };
  for (const auto& [id, info] : u.currentEquipInfoDic) {
    // A kept level of 12 over a current 10 writes 12. Once the family passes 12, its own level is
    // written.
    const int* keptLevel = k.levels.Find(id);
    equips[std::to_string(id)] =
        equipJson(info, keptLevel ? std::max(*keptLevel, info.level) : info.level);
  }
  // Kept levels are not consulted here, because a kept family carries its stored level in its own
  // record.
  for (const auto& [id, info] : k.equips)
    if (!u.currentEquipInfoDic.Contains(id))
      equips[std::to_string(id)] = equipJson(info, info.level);
  j["currentEquipInfoDic"] = std::move(equips);
  j["isOpenAmbinence"] = u.isOpenAmbinence;
  j["isOpenSoundEffect"] = u.isOpenSoundEffect;
  j["BattleCountNum"] = u.BattleCountNum;
  Json guide = Json::object();
  for (const auto& [step, finished] : u.GuideInfo) {
    std::string_view name = NameOf(kGuideStepNames, step);
    guide[name.empty() ? std::to_string(static_cast<int>(step)) : std::string(name)] = finished;
  }
  for (const auto& [name, finished] : k.guideSteps.items())
    if (!guide.contains(name)) guide[name] = finished;
  j["GuideInfo"] = std::move(guide);
  // Runs last so that the game's members are all present and a kept field can not replace one.
  for (const auto& [name, value] : k.fields.items())
    if (!j.contains(name)) j[name] = value;
  return j;
}

bool UserDataFromJson(const Json& json, UserData* out, std::string* error,
                      std::vector<std::string>* warnings, KeptEntries* kept) {
  const FieldReader read{warnings};
  auto warn = [&](std::string text) { read.Warn(std::move(text)); };
  try {
    const Json& j = ReadObject(json, "userData");
    // Starting from the caller's record is what lets a missing field keep its first-run value.
    UserData u = *out;
    KeptEntries k;
    for (const auto& [name, value] : j.items()) {
      if (std::find(kFieldNames.begin(), kFieldNames.end(), name) != kFieldNames.end()) continue;
      warn(fmt::format("unknown field '{0}' kept and not used", name));
      k.fields[name] = value;
    }
    if (auto it = j.find("userID"); it != j.end()) {
      if (!it->is_string()) throw BadField("'userID' is not a text");
      u.userID = it->get<std::string>();
    }
    if (auto it = j.find("currentHighestStage"); it != j.end())
      u.currentHighestStage = read.Int(*it, "currentHighestStage");
    if (auto it = j.find("rewardItemDataDic"); it != j.end()) {
      // Built from empty, not merged into the first-run map, so the entries take the order of the
      // file.
      OrderedMap<EnumRewardItem, int64_t> rewards;
      for (const auto& [key, value] : ReadObject(*it, "rewardItemDataDic").items()) {
        const std::string where = "rewardItemDataDic." + key;
        // Read before the name is looked up, so a balance of the wrong kind fails the record even
        // for an unknown currency.
        int64_t num = read.Int64(value, where);
        if (auto type = ValueOf(kCurrencyNames, key)) {
          if (num < 0) warn(fmt::format("'{0}' is negative ({1}); kept as it is", where, num));
          rewards.Set(*type, num);
        } else {
          warn(fmt::format("unknown currency '{0}' kept and not used", key));
          k.currencies[key] = num;
        }
      }
      // Fills gaps only when the object itself is present. If all of rewardItemDataDic is missing,
      // the balances of the working copy stay, without a warning.
      for (const auto& [type, name] : kCurrencyNames)
        if (rewards.TryAdd(type, 0)) warn(fmt::format("missing balance '{0}' set to 0", name));
      u.rewardItemDataDic = std::move(rewards);
    }
    if (auto it = j.find("captainSkillDic"); it != j.end()) {
      OrderedMap<int, bool> skills;
      for (const auto& [key, value] : ReadObject(*it, "captainSkillDic").items())
        skills.Set(ReadIntKey(key, "captainSkillDic"), ReadBool(value, "captainSkillDic." + key));
      u.captainSkillDic = std::move(skills);
    }
    if (auto it = j.find("currentEquipInfoDic"); it != j.end()) {
      OrderedMap<int, CurrentEquipInfo> equips;
      for (const auto& [key, value] : ReadObject(*it, "currentEquipInfoDic").items()) {
        const std::string where = "currentEquipInfoDic." + key;
        const Json& e = ReadObject(value, where);
        // Members missing from the stored entry keep these defaults: locked, level 1, new.
        CurrentEquipInfo info;
        if (auto f = e.find("isUnlock"); f != e.end())
          info.isUnlock = ReadBool(*f, where + ".isUnlock");
        if (auto f = e.find("level"); f != e.end()) info.level = read.Int(*f, where + ".level");
        if (auto f = e.find("isNew"); f != e.end()) info.isNew = ReadBool(*f, where + ".isNew");
        equips.Set(ReadIntKey(key, "currentEquipInfoDic"), info);
      }
      u.currentEquipInfoDic = std::move(equips);
    }
    if (auto it = j.find("isOpenAmbinence"); it != j.end())
      u.isOpenAmbinence = ReadBool(*it, "isOpenAmbinence");
    if (auto it = j.find("isOpenSoundEffect"); it != j.end())
      u.isOpenSoundEffect = ReadBool(*it, "isOpenSoundEffect");
    if (auto it = j.find("BattleCountNum"); it != j.end())
      u.BattleCountNum = read.Int(*it, "BattleCountNum");
    if (auto it = j.find("GuideInfo"); it != j.end()) {
      OrderedMap<GuideStep, bool> guide;
      for (const auto& [key, value] : ReadObject(*it, "GuideInfo").items()) {
        bool finished = ReadBool(value, "GuideInfo." + key);
        if (auto step = ValueOf(kGuideStepNames, key)) {
          guide.Set(*step, finished);
        } else {
          warn(fmt::format("unknown tutorial step '{0}' kept and not used", key));
          k.guideSteps[key] = finished;
        }
      }
      u.GuideInfo = std::move(guide);
    }
    *out = std::move(u);
    // Replaces all earlier contents of kept. Only fields, currencies and guideSteps are filled
    // here; equips, skills, levels and highestStage come back empty or 0.
    if (kept) *kept = std::move(k);
    return true;
  } catch (const BadField& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace Ombrel::Data
