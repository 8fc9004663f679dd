#pragma once
// Row of the table "Level", a table that no store loads (a file of it still loads by name). In
// text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRLevel final : public DataRow<DRLevel> {
 public:
  static constexpr std::string_view kTableName = "Level";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRLevel, (Text, Name), (Text, Description), (Int, Timeline), (Int, Age),
                  (Text, AgeIcon), (IntArray, Units), (Text, Map), (Text, FrontIcon),
                  (Text, BackendIcon), (Int, WaveConfig), (Int, InitFood), (IntArray, UnitFood),
                  (Int, EnemyBaseCoin))
};

}  // namespace Ombrel
