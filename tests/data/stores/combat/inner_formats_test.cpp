// The formats inside the gameplay tables' string cells, and the malformed cells that must raise.
#include "data/stores/combat/inner_formats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/tables/table_error.h"

namespace Ombrel::Data::InnerFormats {
namespace {

using Pairs = std::vector<IntPair>;

TEST(InnerFormats, WellFormedCells) {
  EXPECT_EQ(ParseFloatList("0.2"), (std::vector<float>{0.2f}));
  EXPECT_EQ(ParseFloatList("1|-0.1|2.5"), (std::vector<float>{1.0f, -0.1f, 2.5f}));
  // This cell stands for no pairs, so the result is an empty list and not one pair of zeros.
  EXPECT_EQ(ParseCountPairs("0_0"), Pairs{});
  EXPECT_EQ(ParseCountPairs("101_1|102_2"), (Pairs{{101, 1}, {102, 2}}));
  // Only the cell "0_0" alone means none; as one pair of several it is a pair.
  EXPECT_EQ(ParseCountPairs("0_0|5_1"), (Pairs{{0, 0}, {5, 1}}));
  EXPECT_EQ(ParseCountPairs("7_2_9"), (Pairs{{7, 2}}));  // the first two parts count
  // As with the pairs, a lone "0" means no ids.
  EXPECT_EQ(ParseIdList("0"), std::vector<int>{});
  EXPECT_EQ(ParseIdList("10101|10102"), (std::vector<int>{10101, 10102}));
  EXPECT_EQ(ParseRewardQuad("10_20_30_100"), (std::vector<int>{10, 20, 30, 100}));
  EXPECT_EQ(ParseSpawnPairs("1_5|2_3"), (Pairs{{1, 5}, {2, 3}}));
}

TEST(InnerFormats, FeatureTextWithAndWithoutABuffId) {
  struct Case {
    std::string cell;
    std::string text;
    int buffId;
  };
  // "Fire|0" and "a|1|2" both end with id 0, but the first loses its bar and the second keeps
  // both. The id alone therefore does not tell whether the cell was split.
  const Case cases[] = {
      {"Unlocks {0}|10105", "Unlocks {0}", 10105},
      {"Steady fire", "Steady fire", 0},
      {"Fire|0", "Fire", 0},
      {"a|1|2", "a|1|2", 0},  // more than one bar: shown whole
      {"", "", 0},
  };
  for (const auto& c : cases) {
    // The parser returns the text to show and the buff id together, with 0 when the cell names no
    // buff.
    auto [text, id] = ParseFeatureText(c.cell);
    EXPECT_EQ(text, c.text) << c.cell;
    EXPECT_EQ(id, c.buffId) << c.cell;
  }
}

TEST(InnerFormats, MalformedCellsRaise) {
  // Each call is wrapped in a function so that it runs inside the check below and not while the
  // table is built. An empty cell is an error for a float list, although feature text accepts one.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"float list with an empty piece", [] { ParseFloatList("1|"); }},
      {"float list with a word", [] { ParseFloatList("fast"); }},
      {"empty float list", [] { ParseFloatList(""); }},
      {"count pair without '_'", [] { ParseCountPairs("101"); }},
      {"count pair with a word", [] { ParseCountPairs("101_x"); }},
      {"id list with a word", [] { ParseIdList("10101|ten"); }},
      {"reward with a word", [] { ParseRewardQuad("10_20_x_100"); }},
      {"spawn pair without '_'", [] { ParseSpawnPairs("1_5|3"); }},
      {"feature text with a word for its buff", [] { ParseFeatureText("Unlocks {0}|fire"); }},
  };
  // The case name is printed on failure, since the loop gives every case the same source line.
  for (const auto& [name, parse] : cases) EXPECT_THROW(parse(), DataTableError) << name;
}

}  // namespace
}  // namespace Ombrel::Data::InnerFormats
