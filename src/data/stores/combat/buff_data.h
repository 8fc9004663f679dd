#pragma once
// One buff: plain columns read from the row, the value list, prerequisites and conflicts parsed
// once.
#include <string>
#include <utility>
#include <vector>

#include "data/tables/dr_buff.h"

namespace Ombrel::Data {

class BuffData {
 public:
  // Parses BuffValue, PreBuff and ConflictBuff; a malformed cell throws DataTableError.
  explicit BuffData(const DRBuff* row);

  int Id() const { return dRBuff->Id(); }
  const std::string& Icon() const { return dRBuff->Icon(); }
  const std::string& Name() const { return dRBuff->Name(); }
  const std::string& Desc() const { return dRBuff->Desc(); }
  // 2 keeps the buff out of the level-up pool.
  int Type() const { return dRBuff->Type(); }
  // A family buff: the family level needed; a captain buff: the skill-tree node needed.
  int UnlockLevel() const { return dRBuff->UnlockLevel(); }
  // The owning equipment (100 for the captain).
  int BuffEquipment() const { return dRBuff->BuffEquipment(); }
  int BuffWeight() const { return dRBuff->BuffWeight(); }
  int NumLimit() const { return dRBuff->NumLimit(); }
  int ReplaceBuffId() const { return dRBuff->ReplaceBuffId(); }
  int AddCarriageType() const { return dRBuff->AddCarriageType(); }
  int AddCarriageNum() const { return dRBuff->AddCarriageNum(); }

  const std::vector<float>& BuffValue() const { return buffValue_; }
  // BuffValue[index]; a missing entry logs an error naming the buff and reads as 0.
  float GetBuffValue(int index) const;
  // (buff id, times taken) that must already have been taken in this battle.
  const std::vector<std::pair<int, int>>& PreBuff() const { return preBuff_; }
  // Buff ids that, once taken, exclude this buff.
  const std::vector<int>& ConflictBuff() const { return conflictBuff_; }

  const DRBuff* dRBuff;

 private:
  std::vector<float> buffValue_;
  std::vector<std::pair<int, int>> preBuff_;
  std::vector<int> conflictBuff_;
};

}  // namespace Ombrel::Data
