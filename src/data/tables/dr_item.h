#pragma once
// Row of the table "Item": one item type: its template and its item group. In text, text cell 2 is
// a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRItem final : public DataRow<DRItem> {
 public:
  static constexpr std::string_view kTableName = "Item";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRItem, (Text, Name), (Int, AssetId), (Int, ItemGroupId))
};

}  // namespace Ombrel
