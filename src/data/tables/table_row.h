#pragma once
// What every row class offers beyond parsing: the binary writer and the text form, so that
// the table compiler and the dump tool work over any table through one interface.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/binary_row_writer.h"
#include "framework/datatable/data_row_base.h"

namespace Ombrel {

// The framework's row contract (Id and the two parsers) plus the game's tools interface.
class TableRow : public fw::DataRowBase {
 public:
  virtual std::string_view TableName() const = 0;
  // Writes Id and every column in the binary row encoding (without the length prefix).
  virtual void WriteDataRow(BinaryRowWriter& writer) const = 0;
  // The row as text cells: an empty cell 0, Id, the columns, and an empty comment cell
  // where the table has one.
  virtual std::vector<std::string> ToTextCells() const = 0;
  // Column names in the same cell order ("" for cell 0, "#" for the comment cell).
  virtual std::vector<std::string> TextHeader() const = 0;
};

}  // namespace Ombrel
