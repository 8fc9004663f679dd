#include "data/tables/text_cells.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "data/tables/table_error.h"

namespace Ombrel::TextCells {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

[[noreturn]] void Fail(std::string_view kind, std::string_view cell) {
  throw DataTableError(fmt::format("Input string '{}' was not in a correct format for {}.", cell, kind));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(separator, begin);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(begin));
      return pieces;
    }
    pieces.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

std::vector<std::string_view> SplitRow(std::string_view line) {
  std::vector<std::string_view> cells = Split(line, '\t');
  for (auto& cell : cells) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  }
  return cells;
}

int32_t ParseInt(std::string_view cell) {
  std::string_view s = TrimSpace(cell);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') Fail("an int", cell);
  int32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) Fail("an int", cell);
  return value;
}

float ParseFloat(std::string_view cell) {
  std::string_view s = TrimSpace(cell);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() == '+' || s.front() == '-') Fail("a float", cell);
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size()) Fail("a float", cell);
  return negative ? -value : value;
}

bool ParseBool(std::string_view cell) {
  std::string_view s = TrimSpace(cell);
  if (EqualsIgnoreCase(s, "true")) return true;
  if (EqualsIgnoreCase(s, "false")) return false;
  Fail("a bool", cell);
}

std::string FormatFloat(float value) { return fmt::format("{}", value); }

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatIntArray(const std::vector<int32_t>& values) { return fmt::format("{}", fmt::join(values, ",")); }

}  // namespace Ombrel::TextCells
