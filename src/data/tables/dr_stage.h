#pragma once
// Row of the table "Stage": one stage with its waves and monsters. In text, text cell 5 is a
// comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRStage final : public DataRow<DRStage> {
 public:
  static constexpr std::string_view kTableName = "Stage";
  static constexpr int kSkippedTextCell = 5;

  OMBREL_DATA_ROW(DRStage, (Int, Type), (IntArray, WaveId), (Text, Name), (Text, Reward),
                  (Text, BattleMap), (Text, StageIcon), (IntArray, Monsters), (IntArray, Elites),
                  (IntArray, Bosses), (Float, Difficulty))
};

}  // namespace Ombrel
