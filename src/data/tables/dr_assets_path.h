#pragma once
// Row of the table "AssetsPath": one asset id and the full path of its file. In text, text cell 2
// is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRAssetsPath final : public DataRow<DRAssetsPath> {
 public:
  static constexpr std::string_view kTableName = "AssetsPath";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRAssetsPath, (Text, AssetPath), (Text, ResourceGroupIndexs))
};

}  // namespace Ombrel
