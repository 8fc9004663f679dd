#pragma once
// Row of the table "Buff": one buff offered at level-ups. In text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRBuff final : public DataRow<DRBuff> {
 public:
  static constexpr std::string_view kTableName = "Buff";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRBuff, (Text, Icon), (Text, Name), (Text, Desc), (Int, Type), (Int, UnlockLevel),
                  (Int, BuffEquipment), (Int, BuffWeight), (Text, BuffValue), (Text, PreBuff),
                  (Text, ConflictBuff), (Int, NumLimit), (Int, ReplaceBuffId),
                  (Int, AddCarriageType), (Int, AddCarriageNum))
};

}  // namespace Ombrel
