#pragma once
// Row of the table "CharacterCost", a table that no store loads (a file of it still loads by name).
// In text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRCharacterCost final : public DataRow<DRCharacterCost> {
 public:
  static constexpr std::string_view kTableName = "CharacterCost";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRCharacterCost, (Int, Quality1Card), (Int, Quality1Coin), (Int, Quality2Card),
                  (Int, Quality2Coin), (Int, Quality3Card), (Int, Quality3Coin),
                  (Int, Quality4Card), (Int, Quality4Coin))
};

}  // namespace Ombrel
