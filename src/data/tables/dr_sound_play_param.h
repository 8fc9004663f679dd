#pragma once
// Row of the table "SoundPlayParam": one set of sound play parameters. In text, text cell 2 is a
// comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRSoundPlayParam final : public DataRow<DRSoundPlayParam> {
 public:
  static constexpr std::string_view kTableName = "SoundPlayParam";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRSoundPlayParam, (Float, Time), (Bool, Mute), (Bool, Loop), (Int, Priority),
                  (Float, Volume), (Float, FadeInSeconds), (Float, Pitch), (Float, PanStereo),
                  (Float, SpatialBlend), (Float, MaxDistance), (Float, DopplerLevel))
};

}  // namespace Ombrel
