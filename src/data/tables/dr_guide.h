#pragma once
// Row of the table "Guide": one step of the table-driven guide. In text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRGuide final : public DataRow<DRGuide> {
 public:
  static constexpr std::string_view kTableName = "Guide";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRGuide, (Int, Group), (Int, PrevGroup), (Int, GuideType), (Int, ToNext),
                  (Int, FinishMark), (Int, DialogId), (Text, GuideDes), (Int, GuideDesPositionY),
                  (Int, RectWidth), (Int, RectHeight), (Text, Form), (Int, FuncId),
                  (Float, DelayTime), (Int, Skip), (Int, FigerOffsetX))
};

}  // namespace Ombrel
