#pragma once
// Row of the table "Dungeon", a table that no store loads (a file of it still loads by name). In
// text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRDungeon final : public DataRow<DRDungeon> {
 public:
  static constexpr std::string_view kTableName = "Dungeon";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRDungeon, (Text, DungeonKey), (Text, Name), (Int, StageId), (Text, RewardShow),
                  (Int, EnterFree), (Int, Stamina), (IntArray, Buff), (IntArray, Debuff),
                  (Text, Rule))
};

}  // namespace Ombrel
