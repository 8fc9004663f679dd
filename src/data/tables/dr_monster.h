#pragma once
// Row of the table "Monster": one monster. In text, text cell 2 is a comment.
#include <string_view>

#include "data/tables/data_row.h"

namespace Ombrel {

class DRMonster final : public DataRow<DRMonster> {
 public:
  static constexpr std::string_view kTableName = "Monster";
  static constexpr int kSkippedTextCell = 2;

  OMBREL_DATA_ROW(DRMonster, (Int, Type), (Text, Icon), (Text, Name), (Text, Introduction),
                  (Int, MonsterEntityId), (Int, Atk), (Int, ProjectileEntityId),
                  (Int, ProjectileSpeed), (Int, ProjectileRotation), (Int, Range), (Int, HP),
                  (Int, MoveSpd), (Int, AtkSpd), (IntArray, Buff), (Int, Exp))
};

}  // namespace Ombrel
