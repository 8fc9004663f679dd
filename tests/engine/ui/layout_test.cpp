/*
 * Checks how layout groups and ContentSizeFitter place and size children under a content rect.
 * Child adds elements with preferred sizes, then either ForceRebuildLayoutImmediate or the
 * fixture's UpdateCanvases runs the layout, and FromTopLeft turns the result into top-down
 * coordinates for comparison. Group settings are written straight to public fields, so the tests
 * set them before the first layout pass. Later changes to the tree, such as hiding, adding or
 * reordering a child, are expected to be picked up by UpdateCanvases alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

class LayoutTest : public UiFixture {
 protected:
  LayoutTest() {
    canvas = MakeCanvas("canvas");
    // A content rect hanging from the top-left of the screen, 300 wide.
    content =
        &MakeRect("content", &canvas->gameObject(), {0, 1}, {0, 1}, {0, 1}, {300, 10}, {0, 0});
  }
  // Makes a centred child whose own size is usually meant to be overridden by the group. The tests
  // pass -1 for an axis that has no preferred size.
  RectTransform& Child(const std::string& name, float prefW, float prefH, Vec2 size = {10, 10}) {
    RectTransform& rt =
        MakeRect(name, &content->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    auto* e = rt.gameObject().AddComponent<LayoutElement>();
    e->preferredW = prefW;
    e->preferredH = prefH;
    return rt;
  }
  // The child's rect relative to the content's top-left corner: x right, y down.
  Rect FromTopLeft(const RectTransform& rt) {
    // Corners run lower left, upper left, upper right, lower right. World units equal content
    // units only because the canvas is unscaled. Subtracting from the top edge flips y, so a child
    // 20 units below the top gives y = 20.
    auto c = rt.GetWorldCorners();
    auto top = content->GetWorldCorners();
    return {c[1].x - top[1].x, top[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
  }

  Canvas* canvas;
  RectTransform* content;
};

TEST_F(LayoutTest, VerticalGroupWithFitter) {
  auto* g = content->gameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom. Left and right take 20 of the 300 width, which leaves
  // each child 280.
  g->padding = {10, 10, 20, 20};
  g->spacing = 5;
  g->childControlHeight = true;
  g->childForceExpandHeight = false;
  auto* fit = content->gameObject().AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform& a = Child("a", -1, 50);
  RectTransform& b = Child("b", -1, 100);
  RectTransform& c = Child("c", -1, 30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);

  // The sum is 230. Each child starts where the last ended plus the spacing: a at 20, b at 20 + 50
  // + 5 = 75, c at 75 + 100 + 5 = 180.
  EXPECT_NEAR(content->size().y, 20 + 50 + 5 + 100 + 5 + 30 + 20, 1e-3f);
  ExpectRect(FromTopLeft(a), {10, 20, 280, 50});
  ExpectRect(FromTopLeft(b), {10, 75, 280, 100});
  ExpectRect(FromTopLeft(c), {10, 180, 280, 30});

  // Hiding a child closes the gap at the next canvas update, without a forced rebuild.
  b.gameObject().SetActive(false);
  ui->UpdateCanvases();
  ExpectRect(FromTopLeft(c), {10, 75, 280, 30});
  EXPECT_NEAR(content->size().y, 20 + 50 + 5 + 30 + 20, 1e-3f);
  // A child added later is laid out too.
  RectTransform& d = Child("d", -1, 40);
  ui->UpdateCanvases();
  // Below c, which now ends at 75 + 30 = 105, plus the spacing of 5.
  ExpectRect(FromTopLeft(d), {10, 110, 280, 40});
}

TEST_F(LayoutTest, ASettledLayoutIsNotRebuiltEveryFrame) {
  content->gameObject().AddComponent<VerticalLayoutGroup>();
  auto* fit = content->gameObject().AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Sizes that a float cannot hold exactly, so a layout that kept rewriting values over rounding
  // differences would show up as endless change.
  for (int i = 0; i < 5; ++i) Child("row" + std::to_string(i), 33.3f, 17.7f);
  ui->UpdateCanvases();
  ui->UpdateCanvases();
  // The epoch is shared by all rects, so only its difference from this stored value means
  // anything. Two updates come first to let the layout settle.
  uint64_t settled = RectTransform::LayoutEpoch();
  for (int i = 0; i < 3; ++i) ui->UpdateCanvases();
  EXPECT_EQ(RectTransform::LayoutEpoch(), settled);
}

TEST_F(LayoutTest, HorizontalGroupSharesTheSurplusAmongFlexibleChildren) {
  content->SetSizeDelta({400, 100});
  auto* g = content->gameObject().AddComponent<HorizontalLayoutGroup>();
  g->spacing = 10;
  g->childForceExpandWidth = true;
  g->childForceExpandHeight = true;
  RectTransform& a = Child("a", 50, -1);
  RectTransform& b = Child("b", 50, -1);
  RectTransform& c = Child("c", 50, -1);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  // Preferred widths and gaps take 3 x 50 + 2 x 10 = 170. The remaining 230 is split in three,
  // giving each child about 126.67, and the last one ends exactly at 400.
  float w = 50 + (400 - 170) / 3.0f;
  ExpectRect(FromTopLeft(a), {0, 0, w, 100});
  ExpectRect(FromTopLeft(b), {w + 10, 0, w, 100});
  ExpectRect(FromTopLeft(c), {2 * w + 20, 0, w, 100});
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndFollowTheAlignment) {
  content->SetSizeDelta({400, 100});
  auto* g = content->gameObject().AddComponent<HorizontalLayoutGroup>();
  // With control and expansion off on both axes the group only positions children; their 60 x 40
  // and 100 x 20 must survive.
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  g->childAlignment = TextAnchor::MiddleCenter;
  g->spacing = 20;
  RectTransform& a = Child("a", -1, -1, {60, 40});
  RectTransform& b = Child("b", -1, -1, {100, 20});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  // 180 wide in all, centred in 400: starts at 110.
  ExpectRect(FromTopLeft(a), {110, 30, 60, 40});
  // b follows at 110 + 60 + 20 = 190. Each child is centred vertically on its own: (100 - 40) / 2
  // = 30 and (100 - 20) / 2 = 40.
  ExpectRect(FromTopLeft(b), {190, 40, 100, 20});
}

TEST_F(LayoutTest, GridWithFixedColumnsAndFitter) {
  auto* g = content->gameObject().AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {10, 5};
  g->padding = {4, 0, 6, 0};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  auto* fit = content->gameObject().AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Child("cell" + std::to_string(i), -1, -1));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  // Three columns with two gaps: 4 + 300 + 20 = 324. Seven cells need three rows, so the height is
  // 6 + 240 + 10 = 256.
  EXPECT_NEAR(content->size().x, 4 + 3 * 110 - 10, 1e-3f);
  EXPECT_NEAR(content->size().y, 6 + 3 * 85 - 5, 1e-3f);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // The integer division picks the row. Cell 5 is in column 2, row 1, at x = 4 + 220 = 224 and y
    // = 6 + 85 = 91.
    ExpectRect(FromTopLeft(*cells[i]), {4 + 110.0f * (i % 3), 6 + 85.0f * (i / 3), 100, 80});
  }
  // Reordering the children reorders the cells.
  cells[6]->gameObject().SetSiblingIndex(0);
  ui->UpdateCanvases();
  ExpectRect(FromTopLeft(*cells[6]), {4, 6, 100, 80});
  // The former first cell moves one column to the right: 4 + 110 = 114.
  ExpectRect(FromTopLeft(*cells[0]), {114, 6, 100, 80});
}

TEST_F(LayoutTest, NestedGroupsSizeFromTheInsideOut) {
  // A column of rows; each row fits its two children's preferred widths.
  auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  auto* fit = content->gameObject().AddComponent<ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // The row has no LayoutElement, so the column can learn its preferred size only from the row's
  // own group. That is why the inner sizes must be known before the outer ones.
  RectTransform& row = MakeRect("row", &content->gameObject());
  auto* rg = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  rg->childControlWidth = rg->childControlHeight = true;
  rg->childForceExpandWidth = rg->childForceExpandHeight = false;
  rg->spacing = 4;
  for (const char* n : {"x", "y"}) {
    RectTransform& leaf = MakeRect(n, &row.gameObject());
    auto* e = leaf.gameObject().AddComponent<LayoutElement>();
    e->preferredW = 30;
    e->preferredH = 12;
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  // Widths add up along the row, 30 + 4 + 30 = 64, while the height is the larger of the two
  // children's, 12.
  ExpectVec(content->size(), {64, 12});
  ExpectRect(FromTopLeft(row), {0, 0, 64, 12});
}

}  // namespace
}  // namespace eng::ui::test
