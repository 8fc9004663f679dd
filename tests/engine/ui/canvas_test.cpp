/*
 * Checks how canvases turn screen pixels into canvas units and in which order they are drawn and
 * hit. A table of cases runs through CanvasScaler to pin down the scale, and further tests place
 * rectangles and compare their screen rectangles after a resize, under a moved parent or with a
 * camera. The sorting tests put overlapping images on several canvases and ask UiSystem for the
 * topmost one at a point. The world finds the Screen through a service pointer, so a test that
 * installs a local Screen puts the fixture's one back before it returns.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>
#include <ostream>

#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// One row of the table: screen is in pixels, weight goes to matchWidthOrHeight, and scale is the
// expected number of pixels per canvas unit.
struct ScalerCase {
  const char* name;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float weight;
  Vec2 screen;
  float scale;
};
// A case prints as what it is in test listings and failures.
inline void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }

// The reference size is 750 x 1560, so a 1080 x 2340 screen has a width ratio of 1.44 and a height
// ratio of 1.5. Expand takes the smaller and Shrink the larger. The weight blends canvas sizes,
// not scales: halfway between widths 750 and 720 is 735, giving about 1.4694. Averaging the two
// ratios would give 1.47, which the test's tolerance of 1e-4 rejects.
const ScalerCase kScalerCases[] = {
    {"match width",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0,
     {1080, 2340},
     1.44f},
    {"match height",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     1,
     {1080, 2340},
     1.5f},
    // halfway: canvas 735 x 1592.5 units, as the safe-area adapter computes it
    {"halfway",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0.5f,
     {1080, 2340},
     1080.0f / 735.0f},
    {"reference screen",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0.3f,
     {750, 1560},
     1},
    {"wide screen height",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     1,
     {1536, 2048},
     2048.0f / 1560.0f},
    {"expand",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::Expand,
     0,
     {1080, 2340},
     1.44f},
    {"shrink",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::Shrink,
     0,
     {1080, 2340},
     1.5f},
    {"constant pixels",
     CanvasScaler::ScaleMode::ConstantPixelSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     1,
     {1080, 2340},
     2},
};

class ScalerTable : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTable, ScaleAndCanvasSize) {
  const ScalerCase& c = GetParam();
  Screen s(int(c.screen.x), int(c.screen.y));
  // The service now points at a local, so the last line of the test must undo this before s goes
  // away.
  world.SetService<Screen>(&s);
  Canvas* canvas = MakeCanvas("canvas");
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = c.mode;
  scaler->screenMatchMode = c.match;
  scaler->matchWidthOrHeight = c.weight;
  // Set in every case, though only the constant pixel row expects 2; the rows that scale with the
  // screen must ignore it.
  scaler->scaleFactor = 2;
  // The scaler's own answer and the factor that reached the canvas are checked apart, so a failure
  // shows which of them is off.
  EXPECT_NEAR(scaler->ScaleFor(c.screen), c.scale, 1e-4f);
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  // Brings the rectangles up to date before their size is read. For the first row the size is 1080
  // / 1.44 = 750 by 2340 / 1.44 = 1625 units.
  canvas->rectTransform().SyncTree();
  Vec2 size = canvas->rectTransform().size();
  EXPECT_NEAR(size.x, c.screen.x / c.scale, 1e-2f);
  EXPECT_NEAR(size.y, c.screen.y / c.scale, 1e-2f);
  // The canvas covers the screen exactly.
  ExpectRect(canvas->rectTransform().ScreenRect(), {0, 0, c.screen.x, c.screen.y}, 1e-2f);
  world.SetService<Screen>(&screen);
}

INSTANTIATE_TEST_SUITE_P(Scaler, ScalerTable, ::testing::ValuesIn(kScalerCases),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "match width" becomes "match_width". The results must also
                           // stay distinct.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

using CanvasTest = UiFixture;

TEST_F(CanvasTest, RootCanvasFollowsAScreenResize) {
  Canvas* canvas = MakeCanvas("canvas");
  // A weight of 1 scales by height alone: 2340 / 1560 = 1.5, so the 100 unit corner is 150 pixels
  // wide and ends at the top right of the screen.
  canvas->gameObject().AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  RectTransform& corner =
      MakeRect("corner", &canvas->gameObject(), {1, 1}, {1, 1}, {1, 1}, {100, 100});
  ui->UpdateCanvases();
  ExpectRect(corner.ScreenRect(), {1080 - 150, 2340 - 150, 150, 150});
  Screen wide(1560, 1560);  // 1 pixel per unit by height
  world.SetService<Screen>(&wide);
  // No canvas was touched since the swap; this update alone must notice the new screen and lay out
  // the corner again.
  ui->UpdateCanvases();
  ExpectRect(corner.ScreenRect(), {1460, 1460, 100, 100});
  world.SetService<Screen>(&screen);
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenWhateverObjectHoldsIt) {
  GameObject* holder = world.CreateObject("framework");
  // An offset and a scale that would shift and double the canvas if a root canvas took them over
  // from its parent.
  holder->transform().SetLocalPosition({-300, 80});
  holder->transform().SetLocalScale({2, 2});
  Canvas* canvas = MakeCanvas("canvas", 0, holder);
  canvas->rectTransform().SyncTree();
  ExpectRect(canvas->rectTransform().ScreenRect(), {0, 0, 1080, 2340});
  Image& img = MakeImage("img", &canvas->gameObject(), {10, 20, 30, 40});
  // There is no scaler here, so one unit is one pixel and the image keeps its numbers.
  ExpectRect(RectTransform::Of(img.gameObject()).ScreenRect(), {10, 20, 30, 40});
}

TEST_F(CanvasTest, NestedCanvasesDrawAndHitInSortingOrder) {
  // a (0) holds b (overrides, 10) and c (does not override); d is another root at 5.
  Canvas* a = MakeCanvas("a", 0);
  Canvas* d = MakeCanvas("d", 5);
  GameObject* bo = world.CreateObject("b", &a->gameObject());
  Canvas* b = bo->AddComponent<Canvas>();
  b->SetSortingOrder(10);
  b->SetOverrideSorting(true);
  GameObject* co = world.CreateObject("c", &a->gameObject());
  Canvas* c = co->AddComponent<Canvas>();
  c->SetSortingOrder(99);  // ignored: c draws with a
  // Stretches both nested canvases over their parent: anchors at its corners and no extra size.
  // The images inside then cover the same area as the others.
  for (Canvas* nested : {b, c}) {
    nested->rectTransform().SetAnchors({0, 0}, {1, 1});
    nested->rectTransform().SetSizeDelta({0, 0});
  }
  Rect full{0, 0, 1080, 2340};
  Image& ia = MakeImage("ia", &a->gameObject(), full);
  Image& ib = MakeImage("ib", bo, full);
  Image& ic = MakeImage("ic", co, full);
  Image& id = MakeImage("id", &d->gameObject(), full);
  ui->UpdateCanvases();

  std::vector<Canvas*> roots;
  // Roots come back lowest order first: a at 0, d at 5, b at 10. c is missing because it does not
  // sort on its own.
  ui->SortingRoots(roots);
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0], a);
  EXPECT_EQ(roots[1], d);
  EXPECT_EQ(roots[2], b);
  EXPECT_EQ(&c->sortingRoot(), a);
  // c is enabled, yet it does not count as visible by itself and reports the order of a instead of
  // its own 99.
  EXPECT_FALSE(c->IsVisible());
  EXPECT_EQ(c->renderOrder(), 0);
  EXPECT_EQ(b->renderOrder(), 10);

  EXPECT_EQ(ui->RaycastTopmost({500, 500}), &ib.gameObject());
  // The roots are now a at 0 and d at 5, so d wins although b still holds the number 10.
  b->SetOverrideSorting(false);  // b now draws inside a, under d
  EXPECT_EQ(ui->RaycastTopmost({500, 500}), &id.gameObject());
  d->SetSortingOrder(-1);  // a on top again; inside a, ia (its last child) is drawn over b and c
  EXPECT_EQ(ui->RaycastTopmost({500, 500}), &ia.gameObject());
  ia.raycastTarget = false;
  // With ia out of the way the later sibling wins: c was created after b.
  EXPECT_EQ(ui->RaycastTopmost({500, 500}), &ic.gameObject());
  c->SetEnabled(false);  // a switched-off canvas hides and unhits its subtree
  EXPECT_EQ(ui->RaycastTopmost({500, 500}), &ib.gameObject());
}

TEST_F(CanvasTest, AUiSystemMadeLaterFindsTheCanvasesThatExist) {
  // Removes the fixture's system first, so that the canvas and image come into being while none
  // exists.
  ui.reset();
  Canvas* early = MakeCanvas("early");
  Image& img = MakeImage("img", &early->gameObject(), {0, 0, 100, 100});
  ui = std::make_unique<UiSystem>(world);
  EXPECT_EQ(ui->RaycastTopmost({50, 50}), &img.gameObject());
  // Hiding and showing again must be noticed by the same system, with no explicit canvas update in
  // between.
  early->gameObject().SetActive(false);
  EXPECT_EQ(ui->RaycastTopmost({50, 50}), nullptr);
  early->gameObject().SetActive(true);
  EXPECT_EQ(ui->RaycastTopmost({50, 50}), &img.gameObject());
}

TEST_F(CanvasTest, EqualSortingOrdersGoByTreeOrder) {
  Canvas* first = MakeCanvas("first", 3);
  Canvas* second = MakeCanvas("second", 3);
  MakeImage("i1", &first->gameObject(), {0, 0, 100, 100});
  Image& i2 = MakeImage("i2", &second->gameObject(), {0, 0, 100, 100});
  EXPECT_EQ(ui->RaycastTopmost({50, 50}), &i2.gameObject());
  // Moves second in front of first in the tree, so it is now drawn below and i1 takes the hit. The
  // order must not be remembered from the earlier raycast.
  second->gameObject().SetSiblingIndex(0);
  EXPECT_NE(ui->RaycastTopmost({50, 50}), &i2.gameObject());
}

}  // namespace
}  // namespace eng::ui::test

namespace eng::ui::test {
namespace {

TEST_F(CanvasTest, CameraCanvasMapsToTheSameScreenPixels) {
  GameObject* camObj = world.CreateObject("camera");
  // An off-centre camera, so a mapping that ignored the camera's position would miss the expected
  // pixels.
  camObj->transform().SetLocalPosition({3, -2});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 5;
  Canvas* canvas = MakeCanvas("canvas");
  canvas->gameObject().AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  Image& img = MakeImage("img", &canvas->gameObject(), {100, 200, 100, 100});
  ui->UpdateCanvases();
  // Canvas units are 1.5 screen pixels, whatever space the canvas lives in.
  ExpectRect(RectTransform::Of(img.gameObject()).ScreenRect(), {150, 300, 150, 150}, 1e-2f);
  // The canvas has moved to the camera's own position, unlike its screen rectangle, which stays in
  // pixels.
  ExpectVec(canvas->gameObject().transform().position(), {3, -2}, 1e-4f);
  // The image spans x 150 to 300 and y 300 to 450 on the screen: x 200 is inside it, x 100 is left
  // of it.
  EXPECT_EQ(ui->RaycastTopmost({200, 350}), &img.gameObject());
  EXPECT_EQ(ui->RaycastTopmost({100, 350}), nullptr);
}

}  // namespace
}  // namespace eng::ui::test
