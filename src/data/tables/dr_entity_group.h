#pragma once
// Row of the table "EntityGroup": one entity group and its pool parameters. In text, text cell 2 is
// a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DREntityGroup final : public DataRow<DREntityGroup> {
 public:
  static constexpr std::string_view kTableName = "EntityGroup";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DREntityGroup, (Text, Name), (Int, PoolParamId))
};

}  // namespace Ombrel
