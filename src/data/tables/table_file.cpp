/*
 * Cuts a whole table file into rows, either length-prefixed binary ones or lines of text, without
 * decoding their cells.
 */
#include "data/tables/table_file.h"

#include <string>

#include "data/tables/binary_row_reader.h"
#include "data/tables/table_error.h"

namespace Ombrel::TableFile {

void ForEachBinaryRow(const uint8_t* bytes, size_t size, const std::function<void(size_t, size_t)>& onRow) {
  size_t pos = 0;
  while (pos < size) {
    size_t rowStart = pos;
    // Moves pos past the length prefix, so the remaining size below counts row bytes only.
    int32_t length = BinaryRowReader::Decode7BitInt(bytes, size, pos);
    // The sign is tested before the cast, and subtracting from size avoids an overflow in pos +
    // length. With 9 bytes left, a length of 9 passes and 10 throws; earlier rows have already
    // reached onRow.
    if (length < 0 || static_cast<size_t>(length) > size - pos) {
      throw DataTableError("Row at byte " + std::to_string(rowStart) + " states " + std::to_string(length) +
                           " bytes, " + std::to_string(size - pos) + " remain in the file.");
    }
    onRow(pos, static_cast<size_t>(length));
    pos += static_cast<size_t>(length);
  }
}

// Rows are views into text, which must outlive them. Skipped lines still count: "a\r\n#b\nc" gives
// rows "a" and "c" with line numbers 1 and 3.
std::vector<std::string_view> SplitTextRows(std::string_view text, std::vector<int>* lineNumbers) {
  std::vector<std::string_view> rows;
  size_t pos = 0;
  int line = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(pos, end - pos);
    ++line;
    if (!row.empty() && row.front() != '#') {
      rows.push_back(row);
      if (lineNumbers) lineNumbers->push_back(line);
    }
    pos = end;
    if (pos < text.size() && text[pos] == '\r') {
      ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    } else if (pos < text.size()) {
      ++pos;
    }
  }
  return rows;
}

}  // namespace Ombrel::TableFile
