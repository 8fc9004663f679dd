#pragma once
// Row of the table "Attribute", a table that no store loads (a file of it still loads by name). In
// text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRAttribute final : public DataRow<DRAttribute> {
 public:
  static constexpr std::string_view kTableName = "Attribute";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRAttribute, (Text, Name), (Text, Des), (Text, Icon), (Text, Atlas))
};

}  // namespace Ombrel
