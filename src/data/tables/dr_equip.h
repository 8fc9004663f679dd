/*
 * Declares the weapon row, whose five numbered description columns can also be read as one group.
 */
#pragma once
// Row of the table "Equip": one weapon family. In text, text cell 3 is a comment.
#include <string_view>

#include "data/tables/data_row.h"
#include "data/tables/keyed_text_group.h"

namespace Ombrel {

class DREquip final : public DataRow<DREquip> {
 public:
  static constexpr std::string_view kTableName = "Equip";
  static constexpr int kSkippedTextCell = 3;

  OMBREL_DATA_ROW(DREquip, (Text, Name), (Text, ShowSkeletonName), (Text, BattleSkeletonName),
                  (Text, Icon), (Text, LockImg), (Text, Desc), (Int, UnlockCondition),
                  (Int, SortingOrder), (Int, BallisticEntityId), (Float, CD), (Int, Atk),
                  (Int, Range), (Int, Hp), (Int, ProjectileSpeed), (Int, ProjectileRotation),
                  (Int, Duration), (Int, DamageInterval), (Int, AttackType),
                  (IntArray, UnlockBuffLevel), (Text, UnlockBuffDesc1), (Text, UnlockBuffDesc2),
                  (Text, UnlockBuffDesc3), (Text, UnlockBuffDesc4), (Text, UnlockBuffDesc5),
                  (Text, EquipSFX), (Text, EquipValues))

  // Keyed column group: (1, UnlockBuffDesc1) to (5, UnlockBuffDesc5).
  int UnlockBuffDescCount() const { return m_UnlockBuffDescs.Count(); }
  // Ids run from 1 to 5 once the group is built; another id throws DataTableError.
  const std::string& GetUnlockBuffDesc(int id) const;
  // Positions start at 0, so 0 gives UnlockBuffDesc1 and 4 gives UnlockBuffDesc5, while 5 throws.
  const std::string& GetUnlockBuffDescAt(int index) const;

 private:
  // Has to run after the columns are filled, because the group holds copies: a column changed
  // later shows up there only after another run.
  void GeneratePropertyArray();
  KeyedTextGroup m_UnlockBuffDescs;
};

}  // namespace Ombrel
