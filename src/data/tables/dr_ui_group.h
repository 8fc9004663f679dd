#pragma once
// Row of the table "UIGroup": one form group and its depth. In text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRUIGroup final : public DataRow<DRUIGroup> {
 public:
  static constexpr std::string_view kTableName = "UIGroup";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRUIGroup, (Text, Name), (Int, Depth))
};

}  // namespace Ombrel
