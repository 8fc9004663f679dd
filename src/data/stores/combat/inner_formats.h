#pragma once
// The formats inside the gameplay tables' string cells. Pieces are cut at "|" or "_" and are not
// trimmed; a piece that is not a number, or a pair without "_", throws DataTableError naming the
// cell.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ombrel::Data::InnerFormats {

using IntPair = std::pair<int, int>;

// "1|2.5|0.3": one float per piece, empty pieces kept (and then fail to parse).
std::vector<float> ParseFloatList(std::string_view cell);
// "101_1|102_2": (buff id, count) per piece, the first two parts of each piece; "0_0" alone is
// none.
std::vector<IntPair> ParseCountPairs(std::string_view cell);
// "10101|10102": one id per piece; "0" alone is none.
std::vector<int> ParseIdList(std::string_view cell);
// "10_20_30_100": one int per piece.
std::vector<int> ParseRewardQuad(std::string_view cell);
// "1_5|2_3": (position from 1, count) per piece.
std::vector<IntPair> ParseSpawnPairs(std::string_view cell);
// "Adds {0}|10105": a format and a buff id when the text splits into exactly two pieces at "|";
// any other text is (the whole text, 0).
std::pair<std::string, int> ParseFeatureText(const std::string& cell);

}  // namespace Ombrel::Data::InnerFormats
