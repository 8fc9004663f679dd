/*
 * Turns text into numbers, flags, lines and cells without throwing: a parse that does not match
 * the whole trimmed text gives nothing. TrimBlanks and the splitters return views into the
 * caller's text, which must outlive them.
 */
#include "framework/file/text_values.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace fw {

std::string_view TrimBlanks(std::string_view text) {
  // The cast matters: isspace is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

namespace {
// Drops one leading '+' (which the number readers below do not take); false when a second sign
// follows it ("+-5", "++5").
bool DropPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return text.empty() || (text.front() != '+' && text.front() != '-');
}
}  // namespace

std::optional<int> ParseIntText(std::string_view text) {
  text = TrimBlanks(text);
  if (!DropPlus(text)) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can not use, so the end check refuses "12x". A
  // number beyond the range of int, such as "2147483648", sets ec and is refused rather than
  // clamped.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloatText(std::string_view text) {
  text = TrimBlanks(text);
  if (!DropPlus(text)) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan" as floats, so the finite check is what keeps them out.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<bool> ParseBoolText(std::string_view text) {
  text = TrimBlanks(text);
  auto equalsNoCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equalsNoCase("true")) return true;
  if (equalsNoCase("false")) return false;
  return std::nullopt;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  // A final line break adds no empty line, but blank lines inside are kept: "a\n" gives one line,
  // "a\n\nb" gives three.
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
    // Skips the LF of a CR LF pair, which would otherwise show up as an extra empty line.
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

// The result always holds one cell more than there are separators: an empty line gives one empty
// cell, and "a\t" gives "a" and an empty one. Cells are not trimmed.
std::vector<std::string_view> SplitCells(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  size_t pos = 0;
  while (true) {
    size_t end = line.find(separator, pos);
    if (end == std::string_view::npos) {
      cells.push_back(line.substr(pos));
      return cells;
    }
    cells.push_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
}

}  // namespace fw
