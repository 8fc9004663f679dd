/*
 * Checks the meshes that Image and a hand-written Graphic build, and what a Canvas sends to the
 * renderer. Tests put graphics on the canvas made by the GraphicTest constructor, change their
 * settings and read Mesh() back, often through MeshArea, which reduces a mesh to the area of its
 * triangles. The fill cases share one parameterised test. The drawing tests hand a FakeRenderer to
 * a RenderContext and inspect the recorded calls, so the canvas has to be drawn before those are
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/render/render_context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_mask_2d.h"
#include "fake_renderer.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Adds up half the absolute cross product of two edges for each indexed triangle. The absolute
// value makes winding irrelevant, and overlapping triangles count twice, so a matching total also
// speaks against overlaps. An empty mesh gives 0.
float MeshArea(const VertexHelper& vh) {
  float area = 0;
  auto& v = vh.vertices();
  auto& idx = vh.indices();
  // Comparing i + 2 with the size avoids subtracting from an unsigned size, which would wrap
  // around on an empty index list.
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    area += std::fabs(Vec2::Cross(v[idx[i + 1]].position - v[idx[i]].position,
                                  v[idx[i + 2]].position - v[idx[i]].position)) /
            2;
  return area;
}

// A rectangle with a rectangular hole, as the tutorial mask draws it, that takes pointer hits
// only outside the hole.
class HollowFrame : public Graphic, public IRaycastFilter {
 public:
  Rect hole;  // local
  // False inside the hole passes the hit on to whatever lies below. A point that cannot be
  // converted to local space counts as valid, so the frame still takes it.
  bool IsRaycastLocationValid(Vec2 screenPoint) const override {
    Vec2 local;
    return !rectTransform().ScreenPointToLocal(screenPoint, local) || !hole.Contains(local);
  }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    Rect o = rectTransform().rect();
    Vec2 ol{o.x, o.y}, orr{o.x + o.w, o.y + o.h}, il{hole.x, hole.y},
        ir{hole.x + hole.w, hole.y + hole.h};
    // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, both running lower left, upper
    // left, upper right, lower right, so outer corner n faces hole corner n + 4.
    Vec2 p[8] = {ol, {ol.x, orr.y}, orr, {orr.x, ol.y}, il, {il.x, ir.y}, ir, {ir.x, il.y}};
    for (Vec2 q : p) vh.AddVert(q, color());
    // Two triangles for each side of the frame: left, top, right, bottom. The hole has to lie
    // within the rect, or the sides would overlap or stick out.
    int t[24] = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
    for (int i = 0; i < 24; i += 3) vh.AddTriangle(t[i], t[i + 1], t[i + 2]);
  }
};

class GraphicTest : public UiFixture {
 protected:
  GraphicTest() { canvas = MakeCanvas("canvas"); }
  SpritePtr MakeSprite(float w, float h, float ppu = 100, SpriteBorder border = {}) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::make_shared<FakeTexture>("atlas", 512, 512);
    s->rect = {0, 0, w, h};
    s->pixelsPerUnit = ppu;
    s->border = border;
    return s;
  }
  Canvas* canvas;
};

// One row of the fill table. areaShare is the expected part of the rect's area, which for a radial
// fill need not equal amount.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float areaShare;
};
// A case prints as what it is in test listings and failures.
inline void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Full-circle shares are worked out on a unit square. At 0.875 the sweep leaves out 45 degrees, a
// triangle of 0.5 x 0.5 / 2 = 0.125, so share and amount agree. At 0.9 the missing wedge is about
// 0.0908, so the share is 0.9092.
const FillCase kFills[] = {
    {"horizontal half", Image::FillMethod::Horizontal, 0, true, 0.5f, 0.5f},
    {"vertical third", Image::FillMethod::Vertical, 1, true, 0.3f, 0.3f},
    {"radial360 quarter", Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},
    {"radial360 seven eighths", Image::FillMethod::Radial360, 2, false, 0.875f, 0.875f},
    // angles, not areas: 324 degrees from the top leave out a 36 degree wedge of 0.125 x cot 54
    {"radial360 by angle", Image::FillMethod::Radial360, 2, false, 0.9f, 1 - 0.125f * 0.7265425f},
    {"radial360 full", Image::FillMethod::Radial360, 1, true, 1, 1},
    {"radial180 half", Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
    {"radial90 half", Image::FillMethod::Radial90, 3, false, 0.5f, 0.5f},
    {"empty", Image::FillMethod::Radial360, 0, true, 0, 0},
};

class FillTable : public GraphicTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTable, CoversItsShareOfTheRect) {
  const FillCase& c = GetParam();
  Image& img = MakeImage("img", &canvas->gameObject(), {0, 0, 200, 100});
  img.SetSprite(MakeSprite(64, 64));
  img.SetType(Image::Type::Filled);
  img.SetFillMethod(c.method);
  img.SetFillOrigin(c.origin);
  img.SetFillClockwise(c.clockwise);
  img.SetFillAmount(c.amount);
  // The rect is deliberately not square in effect: for the 0.9 case the missing wedge must be
  // about 1816 of 20000 units, whereas 36 degrees measured on the stretched rect itself would cut
  // only about 908.
  EXPECT_NEAR(MeshArea(img.Mesh()), 200 * 100 * c.areaShare, 1);
}

INSTANTIATE_TEST_SUITE_P(Fill, FillTable, ::testing::ValuesIn(kFills), [](const auto& info) {
  std::string n = info.param.name;
  // GoogleTest accepts only letters, digits and underscores here, so "horizontal half" becomes
  // "horizontal_half". Names must still differ after the replacement. The cast matters because
  // isalnum is undefined for negative char values.
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(GraphicTest, HorizontalFillFromTheRightKeepsTheRightPart) {
  Image& img = MakeImage("img", &canvas->gameObject(), {0, 0, 200, 100});
  img.SetType(Image::Type::Filled);
  img.SetFillMethod(Image::FillMethod::Horizontal);
  img.SetFillOrigin(1);
  img.SetFillAmount(0.25f);
  // Starts far to the right so that an empty mesh fails the check. A quarter of 200 is 50, so the
  // part kept runs from 150 to 200.
  float minX = 1e9f;
  for (auto& v : img.Mesh().vertices()) minX = std::min(minX, v.position.x);
  EXPECT_NEAR(minX, 150, 1e-3f);
}

TEST_F(GraphicTest, SlicedKeepsTheBordersAndStretchesTheMiddle) {
  Image& img = MakeImage("img", &canvas->gameObject(), {0, 0, 300, 200});
  img.SetSprite(MakeSprite(60, 60, 100, {10, 20, 10, 20}));
  img.SetType(Image::Type::Sliced);
  const VertexHelper& vh = img.Mesh();
  // Nine pieces with four vertices of their own; none are shared between neighbours. Index 2 is
  // the upper-right vertex of the first piece.
  EXPECT_EQ(vh.vertexCount(), 9u * 4u);
  // The lower-left piece is exactly the border size.
  EXPECT_NEAR(vh.vertices()[2].position.x, 10, 1e-3f);
  EXPECT_NEAR(vh.vertices()[2].position.y, 20, 1e-3f);
  EXPECT_NEAR(MeshArea(vh), 300 * 200, 1e-2f);
  // A rect smaller than the borders shrinks them together.
  RectTransform::Of(img.gameObject()).SetSizeDelta({10, 200});
  // The side borders want 10 + 10 = 20 units in a width of 10. Unshrunk pieces would overlap, and
  // MeshArea would then report more than 2000.
  EXPECT_NEAR(MeshArea(img.Mesh()), 10 * 200, 1e-2f);
}

TEST_F(GraphicTest, NativeSizeAndAspect) {
  Image& img = MakeImage("img", &canvas->gameObject(), {0, 0, 10, 10});
  img.SetSprite(MakeSprite(128, 64, 200));
  img.SetNativeSize();
  // At 200 pixels per unit a sprite pixel takes half a canvas unit, so 128 x 64 becomes 64 x 32.
  ExpectVec(RectTransform::Of(img.gameObject()).sizeDelta(), {64, 32});
  EXPECT_NEAR(img.preferredWidth(), 64, 1e-4f);
  RectTransform::Of(img.gameObject()).SetSizeDelta({100, 100});
  img.SetPreserveAspect(true);
  // The 2 to 1 sprite fits the 100 x 100 rect at full width and half height.
  EXPECT_NEAR(MeshArea(img.Mesh()), 100 * 50, 1e-2f);
}

TEST_F(GraphicTest, MeshIsRebuiltOnlyWhenSomethingChanged) {
  Image& img = MakeImage("img", &canvas->gameObject(), {0, 0, 100, 100});
  img.Mesh();
  // Read after a first Mesh() call, so the initial build is not counted. Setting the same colour
  // again must not mark the mesh as changed.
  uint64_t builds = img.meshBuilds();
  img.Mesh();
  img.SetColor(img.color());
  img.Mesh();
  EXPECT_EQ(img.meshBuilds(), builds);
  img.SetColor(Color::Black());
  img.Mesh();
  EXPECT_EQ(img.meshBuilds(), builds + 1);
  RectTransform::Of(img.gameObject()).SetSizeDelta({50, 50});
  img.Mesh();
  EXPECT_EQ(img.meshBuilds(), builds + 2);
}

TEST_F(GraphicTest, CustomMeshWithAHoleAndItsRaycastFilter) {
  int below = 0;
  Image& under = MakeImage("under", &canvas->gameObject(), {0, 0, 1080, 2340});
  (void)under;
  // With the pivot at the lower-left corner and an unscaled canvas, local coordinates equal screen
  // pixels, so the hole covers 100 to 300 on both axes.
  RectTransform& rt = MakeRect("mask", &canvas->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* frame = rt.gameObject().AddComponent<HollowFrame>();
  frame->hole = {100, 100, 200, 200};
  // hole is a plain field, so assigning it tells the graphic nothing; the mesh has to be marked
  // dirty by hand.
  frame->SetVerticesDirty();
  EXPECT_NEAR(MeshArea(frame->Mesh()), 1080.0f * 2340 - 200 * 200, 1);
  EXPECT_EQ(ui->RaycastTopmost({50, 50}), &rt.gameObject());
  EXPECT_EQ(ui->RaycastTopmost({150, 150}), &under.gameObject());
  (void)below;
}

TEST_F(GraphicTest, CanvasDrawsInTreeOrderWithClipsAndGroupAlpha) {
  FakeRenderer renderer;
  RenderContext ctx(renderer, nullptr, screen);
  Image& back = MakeImage("back", &canvas->gameObject(), {0, 0, 1080, 2340});
  Image& panel = MakeImage("panel", &canvas->gameObject(), {100, 100, 200, 200});
  panel.gameObject().AddComponent<RectMask2D>();
  panel.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image& inside = MakeImage("inside", &panel.gameObject(), {0, 0, 400, 400});
  inside.SetColor({1, 0, 0, 1});
  Image& hidden = MakeImage("hidden", &canvas->gameObject(), {0, 0, 10, 10});
  hidden.gameObject().SetActive(false);
  ui->UpdateCanvases();

  ASSERT_TRUE(canvas->IsVisible());
  canvas->Draw(ctx);
  // Three draws for four images, because the inactive one is skipped. The assertion also guards
  // the indexing below.
  ASSERT_EQ(renderer.calls.size(), 3u);
  EXPECT_TRUE(renderer.calls[0].clips.empty());                     // back
  EXPECT_NEAR(renderer.calls[1].vertices[0].color.a, 0.5f, 1e-5f);  // panel, faded
  const auto& in = renderer.calls[2];
  ASSERT_EQ(in.clips.size(), 1u);
  ExpectRect(in.clips[0], {100, 100, 200, 200});
  EXPECT_NEAR(in.vertices[0].color.a, 0.5f, 1e-5f);
  EXPECT_EQ(in.vertices[0].color.r, 1);
  // The vertex lies beyond the clip, which ends at 300: clipping is left to the renderer and does
  // not cut the mesh.
  ExpectVec(in.vertices[2].position, {500, 500});  // screen pixels: panel at 100 + 400
  // Each clip pushed while drawing must have been popped again, or it would leak into later draws.
  EXPECT_TRUE(renderer.clipStack.empty());

  // A steady frame rebuilds no mesh.
  uint64_t builds = back.meshBuilds() + panel.meshBuilds() + inside.meshBuilds();
  // Emptied so that the count below covers the second frame alone: cached meshes are still drawn,
  // just not rebuilt.
  renderer.calls.clear();
  ui->UpdateCanvases();
  canvas->Draw(ctx);
  EXPECT_EQ(back.meshBuilds() + panel.meshBuilds() + inside.meshBuilds(), builds);
  EXPECT_EQ(renderer.calls.size(), 3u);
}

TEST_F(GraphicTest, GreyMaterialDrawsTheGreyVariant) {
  FakeRenderer renderer;
  RenderContext ctx(renderer, nullptr, screen);
  Image& img = MakeImage("img", &canvas->gameObject(), {0, 0, 100, 100});
  img.SetSprite(MakeSprite(32, 32));
  img.SetMaterial(Material::Create("UIGray"));
  canvas->Draw(ctx);
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].variant, TextureVariant::Grey);
  // The renderer gets the sprite's own texture; greyness travels only in the variant.
  EXPECT_EQ(renderer.calls[0].texture, img.sprite()->texture.get());
}

}  // namespace
}  // namespace eng::ui::test
