#pragma once
// Row of the table "Scene": one scene and the procedure that runs once it has loaded. In text, text
// cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRScene final : public DataRow<DRScene> {
 public:
  static constexpr std::string_view kTableName = "Scene";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRScene, (Text, Name), (Int, AssetId), (Text, Procedure))
};

}  // namespace Ombrel
