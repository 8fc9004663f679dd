#pragma once
// Row of the table "EquipSlot", a table that no store loads (a file of it still loads by name). In
// text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DREquipSlot final : public DataRow<DREquipSlot> {
 public:
  static constexpr std::string_view kTableName = "EquipSlot";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DREquipSlot, (Int, UnlockChapter))
};

}  // namespace Ombrel
