#pragma once
// Row of the table "Sound": one sound or music clip, its group and its play parameters. In text,
// text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRSound final : public DataRow<DRSound> {
 public:
  static constexpr std::string_view kTableName = "Sound";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRSound, (Text, Name), (Int, AssetId), (Int, SoundGroupId),
                  (Int, SoundPlayParamId))
};

}  // namespace Ombrel
