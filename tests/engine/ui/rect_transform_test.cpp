/*
 * Checks how anchors, pivot, size delta and anchored position turn into a local rect, world
 * corners and screen coordinates. A table covers the basic placement under a scaled parent, and
 * the remaining tests change a parent, a Transform or the hierarchy and then read the results
 * back. Most of those reads come with no explicit sync in between, since rects and transforms are
 * expected to agree as soon as they are asked. Expected values follow from the parent's rect,
 * whose origin is its pivot.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Size is the parent's size times the anchor span, plus sizeDelta. The pivot lands at the point
// between the anchors that the pivot fractions pick, plus anchoredPosition. For "uneven anchors":
// width 400 x 0.5 + 0 = 200, height 300 x 0.5 + 10 = 160, pivot at (0 + 5, -150 + 0), so the
// corners are (-95, -150) and (105, 10).
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // Measured from the rect's own pivot, so anchoredPosition does not show in it; it shows in the
  // corners.
  Rect rect;       // local
  Vec2 lowerLeft;  // corners inside the parent's space
  Vec2 upperRight;
};
// A case prints as what it is in test listings and failures.
inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Parent rect is 400 x 300 around its centre: (-200, -150) to (200, 150).
const LayoutCase kCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {0, 0},
     {-50, -25, 100, 50},
     {-50, -25},
     {50, 25}},
    {"stretched",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-200, -150, 400, 300},
     {-200, -150},
     {200, 150}},
    {"stretched inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -40},
     {0, 0},
     {-190, -130, 380, 260},
     {-190, -130},
     {190, 130}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {80, 40},
     {10, -5},
     {0, -40, 80, 40},
     {-190, 105},
     {-110, 145}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     {50, 50},
     {-10, 10},
     {-50, 0, 50, 50},
     {140, -140},
     {190, -90}},
    {"horizontal band",
     {0, 0.5f},
     {1, 0.5f},
     {0.5f, 0.5f},
     {-100, 60},
     {0, 20},
     {-150, -30, 300, 60},
     {-150, -10},
     {150, 50}},
    {"pivot lower-left",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 100},
     {0, 0},
     {0, 0, 100, 100},
     {0, 0},
     {100, 100}},
    {"uneven anchors",
     {0.25f, 0},
     {0.75f, 0.5f},
     {0.5f, 0},
     {0, 10},
     {5, 0},
     {-100, 0, 200, 160},
     {-95, -150},
     {105, 10}},
};

class RectLayoutTable : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTable, RectAndWorldCorners) {
  const LayoutCase& c = GetParam();
  // The parent sits at (1000, 500), scaled by 2: world = (1000, 500) + 2 * parent-local.
  RectTransform& parent = MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {400, 300}, {1000, 500});
  parent.gameObject().transform().SetLocalScale({2, 2});
  RectTransform& child = MakeRect("child", &parent.gameObject(), c.anchorMin, c.anchorMax, c.pivot,
                                  c.sizeDelta, c.anchoredPosition);
  // The parent's scale must not leak into the local rect; only the world corners below are
  // doubled. The "centred" case keeps width 100 here, while its lower-left corner goes to (1000 -
  // 100, 500 - 50) = (900, 450).
  ExpectRect(child.rect(), c.rect);
  auto w = child.GetWorldCorners();
  ExpectVec(w[0], Vec2{1000, 500} + c.lowerLeft * 2);
  ExpectVec(w[2], Vec2{1000, 500} + c.upperRight * 2);
  // Corner 1 is the upper left, so it takes x from one expected corner and y from the other. That
  // pins down the corner order as well.
  ExpectVec(w[1], Vec2{1000 + c.lowerLeft.x * 2, 500 + c.upperRight.y * 2});
  // Computing the layout must leave the stored anchored position as it was given.
  ExpectVec(child.anchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RectLayoutTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names may hold only letters, digits and underscores, so spaces
                           // and hyphens are replaced: "top-left corner" becomes
                           // "top_left_corner".
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentRectChanges) {
  RectTransform& parent =
      MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
  RectTransform& stretched =
      MakeRect("stretched", &parent.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  RectTransform& corner =
      MakeRect("corner", &stretched.gameObject(), {1, 1}, {1, 1}, {1, 1}, {10, 10});
  // Only the parent is touched. The stretched child must take the new 600 x 100, and its
  // upper-right corner at (300, 50) must carry the grandchild along.
  parent.SetSizeDelta({600, 100});
  ExpectRect(stretched.rect(), {-300, -50, 600, 100});
  // The grandchild's Transform moved with the new corner, without anyone asking it.
  ExpectVec(corner.gameObject().transform().position(), {300, 50});
}

TEST_F(RectTransformTest, AnOutsideMoveOfTheTransformBecomesTheAnchoredPosition) {
  RectTransform& parent =
      MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
  RectTransform& child =
      MakeRect("child", &parent.gameObject(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10});
  child.gameObject().transform().SetLocalPosition({-150, -100});  // a tween, say
  // The anchor is the parent's lower-left corner at (-200, -150), so a local position of (-150,
  // -100) lies (50, 50) away from it.
  ExpectVec(child.anchoredPosition(), {50, 50});
  // and it stays put relative to its anchor when the parent grows
  parent.SetSizeDelta({600, 500});
  // The corner moves to (-300, -250), and the adopted offset of (50, 50) is added to it. Had the
  // move not been taken over as an anchored position, the offset would be lost here.
  ExpectVec(child.gameObject().transform().localPosition(), {-250, -200});
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  RectTransform& parent =
      MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
  RectTransform& child =
      MakeRect("child", &parent.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  child.SetOffsetMin({0, 0});
  child.SetOffsetMax({-20, -40});  // the top and right edges move in
  // The rect shrinks to 380 x 260 and is still centred on its pivot. The pivot itself has moved by
  // (-10, -20), which is why the world corners below are not symmetric.
  ExpectRect(child.rect(), {-190, -130, 380, 260});
  auto w = child.GetWorldCorners();
  ExpectVec(w[0], {-200, -150});
  ExpectVec(w[2], {180, 110});

  // The top edge goes 30 below the parent's top at 150, and the bottom edge 30 + 50 = 80 below it.
  child.SetInsetAndSizeFromParentEdge(Edge::Top, 30, 50);
  w = child.GetWorldCorners();
  EXPECT_NEAR(w[2].y, 150 - 30, 1e-3f);
  EXPECT_NEAR(w[0].y, 150 - 80, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsThroughAScaledCanvas) {
  Canvas* canvas = MakeCanvas("canvas");
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 1;  // 1.5 screen pixels per canvas unit on 1080 x 2340
  // The scaler's field is assigned directly, so the canvas tree is synced before anything under it
  // is measured.
  canvas->rectTransform().SyncTree();
  RectTransform& box =
      MakeRect("box", &canvas->gameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 200});
  // Position and size are both multiplied by 1.5: (100, 200) becomes (150, 300), and 100 becomes
  // 150.
  ExpectRect(box.ScreenRect(), {150, 300, 150, 150});
  // The three points lie one pixel to either side of edges at 150 and 300, or 300 and 450, so a
  // wrong scale or offset shows at once.
  EXPECT_TRUE(box.ContainsScreenPoint({151, 301}));
  EXPECT_TRUE(box.ContainsScreenPoint({299, 449}));
  EXPECT_FALSE(box.ContainsScreenPoint({149, 301}));
  Vec2 local;
  ASSERT_TRUE(box.ScreenPointToLocal({225, 375}, local));
  // Back to canvas units from the box's lower-left pivot: (225 - 150) / 1.5 = 50 and (375 - 300) /
  // 1.5 = 50.
  ExpectVec(local, {50, 50});
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionUnderTheNewParent) {
  RectTransform& a = MakeRect("a", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  RectTransform& b =
      MakeRect("b", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {1000, 0});
  RectTransform& child = MakeRect("child", &a.gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {10, 10});
  // The world position is not preserved. The child sat on a's upper-right corner at (50, 50) and
  // must now sit on b's, at (1000 + 200, 0 + 200).
  child.gameObject().SetParent(&b.gameObject());
  auto w = child.GetWorldCorners();
  // The midpoint of opposite corners is the centre, which is also the child's pivot.
  ExpectVec((w[0] + w[2]) * 0.5f, {1200, 200});
}

TEST_F(RectTransformTest, ARectMovedUnderABiggerParentIsResizedAtOnce) {
  RectTransform& small =
      MakeRect("small", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  RectTransform& big =
      MakeRect("big", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600});
  RectTransform& panel =
      MakeRect("panel", &small.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  // Two stretched levels below the parent that is swapped, so the new size has to pass through the
  // panel to reach it: 100 - 10 = 90 before, 800 - 10 = 790 after.
  RectTransform& leaf =
      MakeRect("leaf", &panel.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10});
  EXPECT_NEAR(leaf.rect().w, 90, 1e-3f);
  panel.gameObject().SetParent(&big.gameObject());
  EXPECT_NEAR(leaf.rect().w, 790, 1e-3f);  // asked of the grandchild, before anything else
  EXPECT_NEAR(leaf.rect().h, 590, 1e-3f);
}

TEST_F(RectTransformTest, BoundsOfAnotherRectInThisOnesSpace) {
  // A full-screen mask and a target deep in another branch: the hole lands on the target.
  Canvas* canvas = MakeCanvas("canvas");
  RectTransform& mask =
      MakeRect("mask", &canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  RectTransform& panel =
      MakeRect("panel", &canvas->gameObject(), {0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100});
  // The scale makes the test cover a target whose units differ from the mask's: its offset (20,
  // 40) and size 100 x 60 are halved on screen.
  panel.gameObject().transform().SetLocalScale({0.5f, 0.5f});
  RectTransform& target =
      MakeRect("target", &panel.gameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 60}, {20, 40});
  // target on screen: (100 + 10, 100 + 20), 50 x 30; the mask's centre is (540, 1170).
  ExpectRect(mask.RelativeBoundsOf(target), {110 - 540, 120 - 1170, 50, 30});
}

TEST_F(RectTransformTest, AGraphicOnAPlainObjectGetsARectAndKeepsItsPlace) {
  RectTransform& parent =
      MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  // Created without a rect. Adding the Image has to supply one without moving the object.
  GameObject* o = world.CreateObject("line", &parent.gameObject());
  o->transform().SetLocalPosition({30, 40});
  o->AddComponent<Image>();
  ASSERT_NE(RectTransform::Find(*o), nullptr);
  // The parent's pivot is its lower-left corner, so its centre is at (200, 150). Anchored there,
  // the unchanged position (30, 40) reads as (30 - 200, 40 - 150).
  ExpectVec(o->transform().localPosition(), {30, 40});
  ExpectVec(RectTransform::Find(*o)->anchoredPosition(), {-170, -110});  // from the parent's centre
}

}  // namespace
}  // namespace eng::ui::test
