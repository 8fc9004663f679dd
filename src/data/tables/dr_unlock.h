#pragma once
// Row of the table "Unlock", a table that no store loads (a file of it still loads by name). In
// text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRUnlock final : public DataRow<DRUnlock> {
 public:
  static constexpr std::string_view kTableName = "Unlock";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRUnlock, (Text, Function), (Text, Unlock), (Text, Desc))
};

}  // namespace Ombrel
