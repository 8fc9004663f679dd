#pragma once
// Row of the table "Character", a table that no store loads (a file of it still loads by name). In
// text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRCharacter final : public DataRow<DRCharacter> {
 public:
  static constexpr std::string_view kTableName = "Character";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRCharacter, (Text, Name), (Text, EnumKey), (Text, CharacterFormImage),
                  (Int, Quality), (Int, Atk), (Int, Hp), (Int, AtkAdd), (Int, HpAdd),
                  (Text, CharacterIcon), (Text, Awake), (Text, SkillIcon), (Text, SkillName),
                  (Text, SkillDesc), (Text, SkillValue))
};

}  // namespace Ombrel
