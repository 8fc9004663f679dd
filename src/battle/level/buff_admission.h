#pragma once
// Which buffs may be offered at a level-up: the seven admission rules, asked in order; the first
// rule that fails keeps the buff out of the pool.
#include <functional>
#include <map>
#include <utility>

#include "data/player/user_data.h"

namespace Ombrel {

namespace Data {
class BuffData;
}

// The rules, in the order they are asked.
enum class BuffAdmissionRule {
  Admitted = 0,
  NeverOffered,     // Type 2
  CaptainLocked,    // the captain's skill node is locked, or the replacing buff's is unlocked
  WeaponLocked,     // the family is locked, below UnlockLevel, or the replacing buff is reached
  CarriagesFull,    // 5 carriage kinds or 8 carriages already added
  NumLimitReached,  // taken NumLimit times
  PreBuffMissing,   // a PreBuff taken fewer times than it asks
  Conflicting,      // a ConflictBuff has been taken
};

struct BuffAdmissionContext {
  static constexpr int kCaptainEquipId = 100;
  static constexpr int kCarriageTypeLimit = 5;
  static constexpr int kCarriageLimit = 8;

  const Data::OrderedMap<int, bool>* captainSkillDic = nullptr;
  const Data::OrderedMap<int, Data::CurrentEquipInfo>* currentEquipInfoDic = nullptr;
  const std::map<int, std::pair<Data::BuffData*, int>>* gainedBuffDic = nullptr;
  int buffCarriageTypeNum = 0;
  int buffCarriageNum = 0;
  std::function<const Data::BuffData*(int buffId)> getBuff;
};

// The first rule the buff fails, or Admitted. A weapon family the player record lacks counts as
// locked; a ReplaceBuffId that names no buff withdraws nothing (both logged).
BuffAdmissionRule FirstFailedAdmissionRule(const Data::BuffData& buff,
                                           const BuffAdmissionContext& context);

}  // namespace Ombrel
