#include "table_compiler.h"

#include <fmt/format.h>

#include <exception>
#include <map>

#include "data/tables/row_classes.h"
#include "data/tables/table_file.h"

namespace Ombrel::Tablec {

CompileResult CompileTable(std::string_view tableName, std::string_view text, std::string_view source) {
  CompileResult result;
  const RowClassInfo* rowClass = FindRowClass(tableName);
  if (!rowClass) {
    result.errors.push_back(fmt::format("{}: no row class for table '{}'", source, tableName));
    return result;
  }
  std::vector<int> lines;
  auto rows = TableFile::SplitTextRows(text, &lines);
  std::map<int32_t, int> idLines;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int line = lines[i];
    auto row = rowClass->create();
    try {
      if (!row->ParseDataRow(rows[i], nullptr)) {
        result.errors.push_back(fmt::format("{}:{}: the row does not parse", source, line));
        continue;
      }
    } catch (const std::exception& e) {
      result.errors.push_back(fmt::format("{}:{}: {}", source, line, e.what()));
      continue;
    }
    auto [it, added] = idLines.emplace(row->Id(), line);
    if (!added) {
      result.errors.push_back(
          fmt::format("{}:{}: id {} is already used on line {}", source, line, row->Id(), it->second));
      continue;
    }
    BinaryRowWriter writer;
    row->WriteDataRow(writer);
    auto check = rowClass->create();
    const auto& bytes = writer.Bytes();
    if (!check->ParseDataRow(bytes.data(), 0, bytes.size(), nullptr) || check->ToTextCells() != row->ToTextCells()) {
      result.errors.push_back(fmt::format("{}:{}: the row does not read back the same from its binary form", source, line));
      continue;
    }
    AppendFramedRow(result.bytes, bytes);
    ++result.rowCount;
  }
  return result;
}

}  // namespace Ombrel::Tablec
