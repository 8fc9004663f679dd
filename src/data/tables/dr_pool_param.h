#pragma once
// Row of the table "PoolParam": one set of instance-pool parameters. In text, text cell 2 is a
// comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRPoolParam final : public DataRow<DRPoolParam> {
 public:
  static constexpr std::string_view kTableName = "PoolParam";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRPoolParam, (Text, GroupName), (Float, InstanceAutoReleaseInterval),
                  (Int, InstanceCapacity), (Float, InstanceExpireTime), (Int, InstancePriority))
};

}  // namespace Ombrel
