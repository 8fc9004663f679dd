#include <gtest/gtest.h>

#include "atlas_pack.h"

TEST(AtlasPack, PlacesEverySpriteInsideTheSheetWithoutOverlap) {
  std::vector<atlaspack::Item> items;
  for (int i = 0; i < 40; ++i) items.push_back({"s" + std::to_string(i), 10 + (i * 37) % 120, 8 + (i * 53) % 90});
  auto [w, h] = atlaspack::Pack(items, 1024, 2);
  EXPECT_EQ(w & (w - 1), 0) << "power of two";
  EXPECT_EQ(h & (h - 1), 0) << "power of two";
  for (size_t a = 0; a < items.size(); ++a) {
    const auto& i = items[a];
    EXPECT_GE(i.x, 2);
    EXPECT_GE(i.y, 2);
    EXPECT_LE(i.x + i.w + 2, w);
    EXPECT_LE(i.y + i.h + 2, h);
    for (size_t b = a + 1; b < items.size(); ++b) {
      const auto& j = items[b];
      bool apart = i.x + i.w + 2 <= j.x || j.x + j.w + 2 <= i.x || i.y + i.h + 2 <= j.y || j.y + j.h + 2 <= i.y;
      EXPECT_TRUE(apart) << i.name << " touches " << j.name;
    }
  }
}

TEST(AtlasPack, RefusesASpriteWiderThanTheSheet) {
  std::vector<atlaspack::Item> items{{"wide", 5000, 10}};
  EXPECT_THROW(atlaspack::Pack(items, 4096, 2), std::runtime_error);
}
