#pragma once
// The text encoding of one cell: splitting a row into cells and parsing a cell by type, over the
// framework's strict text parsers. Every parse that fails throws DataTableError naming the cell
// text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrel::TextCells {

// Splits a row at every TAB (empty cells kept) and trims every '"' from both ends of each cell.
std::vector<std::string_view> SplitRow(std::string_view line);
// Splits at every `separator`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Decimal integer, optional sign, surrounding white space allowed.
int32_t ParseInt(std::string_view cell);
// Decimal number such as 0.5 or -1e3, surrounding white space allowed; not infinite or NaN.
float ParseFloat(std::string_view cell);
// "True" or "False" in any letter case, surrounding white space allowed.
bool ParseBool(std::string_view cell);

// Writes the text form that the parsers above read back exactly.
std::string FormatFloat(float value);
std::string FormatBool(bool value);
std::string FormatIntArray(const std::vector<int32_t>& values);

}  // namespace Ombrel::TextCells
