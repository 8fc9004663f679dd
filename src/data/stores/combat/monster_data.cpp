/*
 * Maps a monster's type to its tier text and background name through two maps stored in the
 * record.
 */
#include "data/stores/combat/monster_data.h"

#include "framework/core/framework_exception.h"

namespace Ombrel::Data {
namespace {

// The result refers into the given map, so it lives only as long as the monster record.
const std::string& ByType(const std::map<int, std::string>& map, int type) {
  auto it = map.find(type);
  if (it == map.end())
    throw fw::FrameworkException("The given key '{0}' was not present in the dictionary.", type);
  return it->second;
}

}  // namespace

// Both maps need the same keys, or a type could have a text but no background.
MonsterData::MonsterData(const DRMonster* row)
    : dRMonster(row),
      MonsterType2Text{{1, "normal"}, {2, "elite"}, {3, "boss"}},
      MonsterType2BgSprite{{1, "normal_bg"}, {2, "elite_bg"}, {3, "boss_bg"}} {}

const std::string& MonsterData::TierText() const { return ByType(MonsterType2Text, Type()); }
const std::string& MonsterData::BgSprite() const { return ByType(MonsterType2BgSprite, Type()); }

}  // namespace Ombrel::Data
