#pragma once
// Row of the table "Waves": one wave of a stage. In text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRWaves final : public DataRow<DRWaves> {
 public:
  static constexpr std::string_view kTableName = "Waves";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRWaves, (Text, SpawnConfig), (Float, WaveDifficulty))
};

}  // namespace Ombrel
