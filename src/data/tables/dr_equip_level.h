#pragma once
// Row of the table "EquipLevel": one level of one weapon family. In text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DREquipLevel final : public DataRow<DREquipLevel> {
 public:
  static constexpr std::string_view kTableName = "EquipLevel";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DREquipLevel, (Int, EquipId), (Int, Level), (Int, UnlockCost), (Float, CD),
                  (Int, Atk), (Int, Hp))
};

}  // namespace Ombrel
