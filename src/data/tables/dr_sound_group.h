#pragma once
// Row of the table "SoundGroup": one sound group of the sound manager. In text, text cell 2 is a
// comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRSoundGroup final : public DataRow<DRSoundGroup> {
 public:
  static constexpr std::string_view kTableName = "SoundGroup";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRSoundGroup, (Text, Name), (Int, SoundAgentCount),
                  (Bool, AvoidBeingReplacedBySamePriority), (Bool, Mute), (Float, Volume))
};

}  // namespace Ombrel
