#pragma once
// Row of the table "ItemGroup": one item group and its pool parameters. In text, text cell 2 is a
// comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRItemGroup final : public DataRow<DRItemGroup> {
 public:
  static constexpr std::string_view kTableName = "ItemGroup";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRItemGroup, (Text, Name), (Int, PoolParamId))
};

}  // namespace Ombrel
