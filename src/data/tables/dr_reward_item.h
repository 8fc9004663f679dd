#pragma once
// Row of the table "RewardItem": one reward item. In text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRRewardItem final : public DataRow<DRRewardItem> {
 public:
  static constexpr std::string_view kTableName = "RewardItem";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRRewardItem, (Int, Type), (Text, EnemKey), (Int, SubId), (Text, Name),
                  (Text, Icon))
};

}  // namespace Ombrel
