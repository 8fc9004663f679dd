#pragma once
// Row of the table "CaptainSkill": one captain skill. In text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRCaptainSkill final : public DataRow<DRCaptainSkill> {
 public:
  static constexpr std::string_view kTableName = "CaptainSkill";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRCaptainSkill, (Text, Name), (Text, Icon), (Text, LockIcon), (Text, Desc),
                  (Int, Type), (Text, EffectType), (Float, Value))
};

}  // namespace Ombrel
