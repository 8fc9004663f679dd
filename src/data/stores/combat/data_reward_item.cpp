/*
 * Loads reward items by id and also finds them by type and sub id, scanning all records and
 * accepting only an unambiguous match.
 */
#include "data/stores/combat/data_reward_item.h"

#include "framework/log/log.h"

namespace Ombrel::Data {

RewardItemData* DataRewardItem::GetRewardItemData(int type, int subId) const {
  const auto t = static_cast<RewardItemType>(type);
  // For a type not listed here subId is ignored, so two GiftBag rows make any GiftBag lookup fail,
  // while two Currency rows with different sub ids stay distinct.
  const bool bySubId = t == RewardItemType::Currency || t == RewardItemType::RandomEquipment ||
                       t == RewardItemType::Key;
  RewardItemData* found = nullptr;
  int matches = 0;
  for (RewardItemData* item : dicRewardItemData.Values()) {
    if (item->Type() != type || (bySubId && item->SubId() != subId)) continue;
    found = item;
    // Counting on past the first hit is what reveals duplicates.
    ++matches;
  }
  if (matches != 1) {
    fw::Log::Error("MyError: 未找到所需数据, Type:{0}, subId:{1}", type, subId);
    return nullptr;
  }
  return found;
}

void DataRewardItem::OnPreload() { LoadDataTable("RewardItem"); }

void DataRewardItem::OnLoad() {
  dtRewardItem = GetLoadedTable<DRRewardItem>();
  dicRewardItemData.Clear();
  for (DRRewardItem* row : dtRewardItem.GetAllDataRows())
    dicRewardItemData.Add(row->Id(), std::make_unique<RewardItemData>(row));
}

void DataRewardItem::OnUnload() {
  Tables().DestroyDataTable<DRRewardItem>();
  dtRewardItem = {};
  dicRewardItemData.Clear();
}

}  // namespace Ombrel::Data
