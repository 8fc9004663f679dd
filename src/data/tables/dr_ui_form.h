#pragma once
// Row of the table "UIForm": one form: its template and its form group. In text, text cell 2 is a
// comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRUIForm final : public DataRow<DRUIForm> {
 public:
  static constexpr std::string_view kTableName = "UIForm";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRUIForm, (Text, Name), (Int, UIGroupId), (Int, AssetId),
                  (Bool, AllowMultiInstance), (Bool, PauseCoveredUIForm))
};

}  // namespace Ombrel
