/*
 * Checks that plat::MatchRect recognises two index triangles that make up one upright rectangle,
 * and refuses near misses built by altering a fresh copy of that rectangle or by picking other
 * indices.
 */
#include <gtest/gtest.h>

#include "platform/sdl_video/rect_triangles.h"

namespace {

// Corners of a 10 x 20 rectangle at (0, 0) as a UI image lays them: lower-left, upper-left,
// upper-right, lower-right, with the texture's top at the top.
std::vector<eng::Vertex> Rectangle() {
  return {{{0, 0}, {0, 1}}, {{0, 20}, {0, 0}}, {{10, 20}, {1, 0}}, {{10, 0}, {1, 1}}};
}

TEST(MatchRect, FindsTheRectangleOfTwoTrianglesSharingADiagonal) {
  auto v = Rectangle();
  // Vertices 0 and 2 appear in both triangles: they are the ends of the shared diagonal, from
  // lower-left to upper-right.
  const int a[3] = {0, 1, 2}, b[3] = {2, 3, 0};
  plat::RectQuad q;
  ASSERT_TRUE(plat::MatchRect(v, a, b, q));
  EXPECT_EQ(q.corners[0].x, 0);
  EXPECT_EQ(q.corners[2].x, 10);
  EXPECT_EQ(q.corners[2].y, 20);
  EXPECT_EQ(q.uvs[0].y, 1);  // lower-left keeps its own uv
  EXPECT_EQ(q.uvs[2].x, 1);
}

TEST(MatchRect, LeavesEverythingElseToTheTriangles) {
  struct Case {
    const char* what;
    void (*change)(std::vector<eng::Vertex>&);
    int a[3], b[3];
  };
  const Case cases[] = {
      {"rotated", [](std::vector<eng::Vertex>& v) { v[1].position.x = 1; }, {0, 1, 2}, {2, 3, 0}},
      {"uv turned a quarter",
       [](std::vector<eng::Vertex>& v) {
         v[1].uv = {1, 1};
       },
       {0, 1, 2},
       {2, 3, 0}},
      {"corners of two colours",
       [](std::vector<eng::Vertex>& v) {
         v[3].color = {1, 0, 0, 1};
       },
       {0, 1, 2},
       {2, 3, 0}},
      {"triangles overlapping on an edge", [](std::vector<eng::Vertex>&) {}, {0, 1, 2}, {0, 1, 3}},
      {"the same triangle twice", [](std::vector<eng::Vertex>&) {}, {0, 1, 2}, {2, 1, 0}},
      {"no shared vertex",
       [](std::vector<eng::Vertex>& v) {
         // The copies get indices 4 and 5, so triangle {4, 3, 5} lies exactly where {0, 3, 2}
         // would. It shares no index with {0, 1, 2}, though, and the match goes by index, not by
         // position.
         v.push_back(v[0]);
         v.push_back(v[2]);
       },
       {0, 1, 2},
       {4, 3, 5}},
      {"flat",
       [](std::vector<eng::Vertex>& v) {
         for (auto& x : v) x.position.y = 0;
       },
       {0, 1, 2},
       {2, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto v = Rectangle();
    c.change(v);
    plat::RectQuad q;
    EXPECT_FALSE(plat::MatchRect(v, c.a, c.b, q));
  }
}

}  // namespace
