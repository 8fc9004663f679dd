/*
 * Exposes one reward item row through a pointer it does not own, so the table must outlive the
 * record. DataRewardItem matches on Type and SubId.
 */
#pragma once
// One reward item.
#include <string>

#include "data/tables/dr_reward_item.h"

namespace Ombrel::Data {

class RewardItemData {
 public:
  explicit RewardItemData(const DRRewardItem* row) : dRRewardItem(row) {}
  int Id() const { return dRRewardItem->Id(); }
  int Type() const { return dRRewardItem->Type(); }
  int SubId() const { return dRRewardItem->SubId(); }
  const std::string& Name() const { return dRRewardItem->Name(); }
  const std::string& Icon() const { return dRRewardItem->Icon(); }

  const DRRewardItem* dRRewardItem;
};

}  // namespace Ombrel::Data
