#pragma once
// The framing of a whole table file: binary rows each led by their 7-bit byte length, or
// text lines. Used by the table tools, which read files without the running framework.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Ombrel::TableFile {

// Calls onRow(start, length) for every row of a binary table file, in order. Throws
// DataTableError for a bad length prefix or a row that runs past the end of the file.
void ForEachBinaryRow(const uint8_t* bytes, size_t size, const std::function<void(size_t, size_t)>& onRow);

// The rows of a text table: lines cut at CR, LF or CR LF; empty lines and lines that start
// with '#' are skipped. `lineNumbers` (optional) receives each row's 1-based line number.
std::vector<std::string_view> SplitTextRows(std::string_view text, std::vector<int>* lineNumbers = nullptr);

}  // namespace Ombrel::TableFile
