#pragma once
// Row of the table "Entity": one entity type: its template and its entity group. In text, text cell
// 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DREntity final : public DataRow<DREntity> {
 public:
  static constexpr std::string_view kTableName = "Entity";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DREntity, (Text, Name), (Int, AssetId), (Int, EntityGroupId))
};

}  // namespace Ombrel
