/*
 * Splits table text into cells and converts single cells to and from typed values. The framework's
 * parsers do the reading and return an empty optional for bad text; the code here turns that into
 * a DataTableError quoting the cell, so no caller ever gets a default value in place of a
 * malformed one.
 */
#include "data/tables/text_cells.h"

#include <fmt/format.h>

#include <optional>

#include "data/tables/table_error.h"
#include "framework/file/text_values.h"

namespace Ombrel::TextCells {

namespace {

[[noreturn]] void Fail(std::string_view kind, std::string_view cell) {
  throw DataTableError(
      fmt::format("Input string '{}' was not in a correct format for {}.", cell, kind));
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  return fw::SplitCells(text, separator);
}

std::vector<std::string_view> SplitRow(std::string_view line) {
  std::vector<std::string_view> cells = Split(line, '\t');
  // A string_view trim only moves the ends. A quote inside stays: "a"b" becomes a"b, and a cell of
  // nothing but quotes ends up empty.
  for (auto& cell : cells) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  }
  return cells;
}

int32_t ParseInt(std::string_view cell) {
  // The test is on the optional and not on the number, so a cell of "0" is a valid 0.
  if (std::optional<int> value = fw::ParseIntText(cell)) return *value;
  Fail("an int", cell);
}

float ParseFloat(std::string_view cell) {
  if (std::optional<float> value = fw::ParseFloatText(cell)) return *value;
  Fail("a float", cell);
}

bool ParseBool(std::string_view cell) {
  if (std::optional<bool> value = fw::ParseBoolText(cell)) return *value;
  Fail("a bool", cell);
}

std::string FormatFloat(float value) { return fmt::format("{}", value); }

std::string FormatBool(bool value) { return value ? "True" : "False"; }

// {1, 2, 3} gives "1,2,3"; an empty vector gives an empty string.
std::string FormatIntArray(const std::vector<int32_t>& values) {
  return fmt::format("{}", fmt::join(values, ","));
}

}  // namespace Ombrel::TextCells
