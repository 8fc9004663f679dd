#pragma once
// Row of the table "HeroLevel": one battle level and the experience to the next. In text, no
// comment cell.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRHeroLevel final : public DataRow<DRHeroLevel> {
 public:
  static constexpr std::string_view kTableName = "HeroLevel";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRHeroLevel, (Int, Exp))
};

}  // namespace Ombrel
