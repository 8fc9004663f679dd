#pragma once
// Row of the table "BattleRandom", a table that no store loads (a file of it still loads by name).
// In text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRBattleRandom final : public DataRow<DRBattleRandom> {
 public:
  static constexpr std::string_view kTableName = "BattleRandom";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRBattleRandom, (Int, Type), (Int, Index), (Int, Tier), (Int, Weight))
};

}  // namespace Ombrel
