/*
 * Checks atlaspack::Pack, which takes the items, a largest sheet side and a padding, writes each
 * item's x and y in place and returns the sheet's width and height.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "atlas_pack.h"

TEST(AtlasPack, PlacesEverySpriteInsideTheSheetWithoutOverlap) {
  std::vector<atlaspack::Item> items;
  // Mixed sizes that are the same on each run: widths within 10 to 129, heights within 8 to 97.
  // For i = 3 the sprite is 121 by 77.
  for (int i = 0; i < 40; ++i)
    items.push_back({"s" + std::to_string(i), 10 + (i * 37) % 120, 8 + (i * 53) % 90});
  auto [w, h] = atlaspack::Pack(items, 1024, 2);
  EXPECT_LE(w, 1024);
  EXPECT_LE(h, 1024);
  for (size_t a = 0; a < items.size(); ++a) {
    const auto& i = items[a];
    EXPECT_GE(i.x, 2);
    EXPECT_GE(i.y, 2);
    EXPECT_LE(i.x + i.w + 2, w);
    EXPECT_LE(i.y + i.h + 2, h);
    for (size_t b = a + 1; b < items.size(); ++b) {
      // A gap of 2 on one side is enough: a sprite at x 2 of width 10 clears any whose x is 14 or
      // more.
      const auto& j = items[b];
      bool apart = i.x + i.w + 2 <= j.x || j.x + j.w + 2 <= i.x || i.y + i.h + 2 <= j.y ||
                   j.y + j.h + 2 <= i.y;
      EXPECT_TRUE(apart) << i.name << " touches " << j.name;
    }
  }
}

TEST(AtlasPack, TheSheetIsNoLargerThanItsSprites) {
  // Shelves of equal squares fill the sheet exactly: no power-of-two rounding is left over.
  std::vector<atlaspack::Item> items;
  for (int i = 0; i < 6; ++i) items.push_back({"s" + std::to_string(i), 96, 96});
  auto [w, h] = atlaspack::Pack(items, 2048, 2);
  // Each square takes 96 + 2 + 2 = 100 a side, so 300 by 200 passes here and below, while 600 by
  // 100 passes only here.
  EXPECT_EQ(long(w) * h, 6L * 100 * 100);
  EXPECT_EQ(std::max(w, h), 300) << "the squarer of the sheets that fit as tightly";
  // One sprite: the sheet is that sprite and its padding.
  std::vector<atlaspack::Item> one{{"one", 300, 20}};
  EXPECT_EQ(atlaspack::Pack(one, 2048, 2), (std::pair<int, int>{304, 24}));
}

TEST(AtlasPack, RefusesASpriteWiderThanTheSheet) {
  std::vector<atlaspack::Item> items{{"wide", 5000, 10}};
  EXPECT_THROW(atlaspack::Pack(items, 4096, 2), std::runtime_error);
}
