/*
 * Splits packed table cells into numbers, pairs and texts. The list parsers cut at one separator
 * and convert the pieces in order, and the two pair formats share ParsePair, so they fail alike.
 */
#include "data/stores/combat/inner_formats.h"

#include "data/tables/table_error.h"
#include "data/tables/text_cells.h"

namespace Ombrel::Data::InnerFormats {
namespace {

// The first two "_" parts of `piece` as ints; fewer than two parts throw.
IntPair ParsePair(std::string_view piece, std::string_view cell) {
  // Further parts are ignored: "101_1_7" gives (101, 1).
  auto parts = TextCells::Split(piece, '_');
  if (parts.size() < 2) {
    throw DataTableError("Pair '" + std::string(piece) + "' of '" + std::string(cell) +
                         "' has no '_'");
  }
  return {TextCells::ParseInt(parts[0]), TextCells::ParseInt(parts[1])};
}

}  // namespace

std::vector<float> ParseFloatList(std::string_view cell) {
  std::vector<float> out;
  for (auto piece : TextCells::Split(cell, '|')) out.push_back(TextCells::ParseFloat(piece));
  return out;
}

std::vector<IntPair> ParseCountPairs(std::string_view cell) {
  std::vector<IntPair> out;
  // The marker counts only as the whole cell: "0_0|101_1" gives (0, 0) and (101, 1).
  if (cell == "0_0") return out;
  for (auto piece : TextCells::Split(cell, '|')) out.push_back(ParsePair(piece, cell));
  return out;
}

std::vector<int> ParseIdList(std::string_view cell) {
  std::vector<int> out;
  // Likewise "0|10101" keeps the 0 as an id.
  if (cell == "0") return out;
  for (auto piece : TextCells::Split(cell, '|')) out.push_back(TextCells::ParseInt(piece));
  return out;
}

// The number of pieces is not checked, so "10_20" gives two values and readers must check their
// index.
std::vector<int> ParseRewardQuad(std::string_view cell) {
  std::vector<int> out;
  for (auto piece : TextCells::Split(cell, '_')) out.push_back(TextCells::ParseInt(piece));
  return out;
}

// There is no marker for none here: "0_0" gives the pair (0, 0).
std::vector<IntPair> ParseSpawnPairs(std::string_view cell) {
  std::vector<IntPair> out;
  for (auto piece : TextCells::Split(cell, '|')) out.push_back(ParsePair(piece, cell));
  return out;
}

std::pair<std::string, int> ParseFeatureText(const std::string& cell) {
  auto pieces = TextCells::Split(cell, '|');
  // "a|b|c" has three pieces and comes back whole with id 0, whereas "a|b" throws because b is not
  // a number.
  if (pieces.size() != 2) return {cell, 0};
  return {std::string(pieces[0]), TextCells::ParseInt(pieces[1])};
}

}  // namespace Ombrel::Data::InnerFormats
