#pragma once
// Compiles one table from its text encoding to its binary encoding with the game's own row
// classes: each text row is parsed by the row class, written back by its binary writer, and
// read again to check that both encodings hold the same row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrel::Tablec {

struct CompileResult {
  std::vector<uint8_t> bytes;       // the table file, framed rows
  std::vector<std::string> errors;  // "<source>: Line <n> ..." from the reader; empty on success
  int rowCount = 0;
  bool ok() const { return errors.empty(); }
};

// `tableName` chooses the row class ("Buff" for DRBuff); `source` names the text in errors.
CompileResult CompileTable(std::string_view tableName, std::string_view text,
                           std::string_view source);

}  // namespace Ombrel::Tablec
