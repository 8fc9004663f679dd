/*
 * Turns text rows into framed binary rows, then parses those bytes again and compares the two
 * tables cell by cell. One manager holds both tables, and the result collects the errors that
 * decide success. Row classes must be registered before the lookup and table creation that follow.
 */
#include "table_compiler.h"

#include <fmt/format.h>

#include "data/tables/data_table_extension.h"
#include "data/tables/row_classes.h"
#include "data/tables/table_row.h"
#include "framework/datatable/data_table_manager.h"

namespace Ombrel::Tablec {

CompileResult CompileTable(std::string_view tableName, std::string_view text,
                           std::string_view source) {
  CompileResult result;
  RegisterDataRowClasses();
  const RowClassInfo* rowClass = FindRowClass(tableName);
  if (!rowClass) {
    result.errors.push_back(fmt::format("{}: no row class for table '{}'", source, tableName));
    return result;
  }
  // For table "Buff" this gives "DRBuff", the name under which the manager is asked for the row
  // class.
  const std::string rowClassName =
      std::string(DataTableExtension::DataRowClassPrefixName) + std::string(rowClass->tableName);
  // The framework's own reader frames and parses the text, as the game would read it.
  fw::DataTableManager manager;
  // The empty name here and "Check" below keep two tables of one row class apart in the same
  // manager.
  fw::DataTableBase* table = manager.CreateDataTable(rowClassName, "");
  std::string error;
  if (!table->ParseData(text, false, nullptr, &error)) {
    result.errors.push_back(fmt::format("{}: {}", source, error));
    return result;
  }
  for (const auto& row : table->Rows()) {
    BinaryRowWriter writer;
    static_cast<const TableRow&>(*row).WriteDataRow(writer);
    AppendFramedRow(result.bytes, writer.Bytes());
  }
  // Read the written file back with the binary reader: both encodings must hold the same rows.
  fw::DataTableBase* check = manager.CreateDataTable(rowClassName, "Check");
  std::string_view bytes(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size());
  if (!check->ParseData(bytes, true, nullptr, &error) || check->Count() != table->Count()) {
    result.errors.push_back(
        fmt::format("{}: the compiled table does not read back: {}", source, error));
    return result;
  }
  // Equal counts were established above, so one index serves both tables. A mismatch doesn't end
  // the loop, so each differing row gets its own error.
  for (int i = 0; i < table->Count(); ++i) {
    const auto& a = static_cast<const TableRow&>(*table->Rows()[i]);
    const auto& b = static_cast<const TableRow&>(*check->Rows()[i]);
    if (a.ToTextCells() != b.ToTextCells()) {
      result.errors.push_back(fmt::format(
          "{}: row {} does not read back the same from its binary form", source, a.Id()));
    }
  }
  result.rowCount = table->Count();
  // Row mismatches reach this point with bytes already filled, so they are dropped here.
  if (!result.ok()) result.bytes.clear();
  return result;
}

}  // namespace Ombrel::Tablec
