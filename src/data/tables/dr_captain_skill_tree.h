#pragma once
// Row of the table "CaptainSkillTree": one node of the captain's skill tree. In text, no comment
// cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRCaptainSkillTree final : public DataRow<DRCaptainSkillTree> {
 public:
  static constexpr std::string_view kTableName = "CaptainSkillTree";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRCaptainSkillTree, (Int, Type), (Int, RowIdx), (Int, ColumnIdx),
                  (IntArray, PreSkills), (Int, UnlockCost))
};

}  // namespace Ombrel
