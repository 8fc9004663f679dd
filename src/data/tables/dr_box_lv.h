#pragma once
// Row of the table "BoxLv", a table that no store loads (a file of it still loads by name). In
// text, no comment cell.
#include <string_view>

#include "data/tables/data_row.h"
#include "data/tables/keyed_text_group.h"

namespace Ombrel {

class DRBoxLv final : public DataRow<DRBoxLv> {
 public:
  static constexpr std::string_view kTableName = "BoxLv";
  static constexpr int kSkippedTextCell = kNoSkippedCell;

  OMBREL_DATA_ROW(DRBoxLv, (Int, Exp), (Text, Box1), (Text, Box2), (Text, Box3))

  // Keyed column group: (1, Box1), (2, Box2), (3, Box3).
  int BoxCount() const { return m_Boxes.Count(); }
  const std::string& GetBox(int id) const;
  const std::string& GetBoxAt(int index) const;

 private:
  void GeneratePropertyArray();
  KeyedTextGroup m_Boxes;
};

}  // namespace Ombrel
