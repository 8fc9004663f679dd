#pragma once
// Reward items by id, and by type and sub id.
#include <vector>

#include "data/stores/combat/reward_item_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataRewardItem : public DataBase {
 public:
  enum class RewardItemType {
    Currency = 1,
    SpecificEquipment = 3,
    RandomEquipment = 4,
    Key = 5,
    GiftBag = 6,
    RightsAndInterests = 7,
  };

  RewardItemData* GetRewardItemData(int id) const { return dicRewardItemData.Find(id); }
  // Currency, RandomEquipment and Key rows are told apart by sub id, other types by type alone.
  // Exactly one match is the result; none or several log an error and give nullptr.
  RewardItemData* GetRewardItemData(int type, int subId) const;
  std::vector<RewardItemData*> GetAllRewardItemData() const { return dicRewardItemData.Values(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRRewardItem> dtRewardItem;
  RecordMap<RewardItemData> dicRewardItemData;
};

}  // namespace Ombrel::Data
