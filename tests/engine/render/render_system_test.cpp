/*
 * Runs whole frames through the frame loop and checks what reaches a recording renderer: the draw
 * order across layers and cameras, and the pixel positions of sprites and lines. Marker components
 * log their object's name when drawn, which turns ordering into a list comparison. The geometry
 * tests read the recorded quads and vertices instead. The last two tests call the render context
 * and the camera lookup directly, without a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/recording_renderer.h"

namespace {

// A world drawable that records its name when drawn.
class Marker final : public eng::Component, public eng::Drawable {
 public:
  // The log is borrowed, so the vector has to outlive any drawing of this marker.
  Marker(std::vector<std::string>* log, int layer, int order,
         eng::DrawSpace space = eng::DrawSpace::World)
      : log_(log), layer_(layer), order_(order), space_(space) {}
  eng::DrawSpace drawSpace() const override { return space_; }
  int sortingLayer() const override { return layer_; }
  int sortingOrder() const override { return order_; }
  void Draw(eng::RenderContext&) override { log_->push_back(gameObject().name()); }

 private:
  std::vector<std::string>* log_;
  int layer_, order_;
  eng::DrawSpace space_;
};

// The system is hooked into the world, so a tick of the loop is what triggers drawing. Names pile
// up in drawn across frames, because nothing here empties it.
class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() : system(world, renderer, screen) {
    world.CreateScene("Main");
    world.SetService<eng::Screen>(&screen);
    world.AddHook(&system);
  }
  eng::GameObject* Add(const std::string& name, int layer, int order,
                       eng::DrawSpace space = eng::DrawSpace::World,
                       eng::GameObject* parent = nullptr) {
    auto* o = world.CreateObject(name, parent);
    o->AddComponent<Marker>(&drawn, layer, order, space);
    return o;
  }
  eng::Camera* AddCamera(const std::string& name, float depth) {
    auto* cam = world.CreateObject(name)->AddComponent<eng::Camera>();
    cam->depth = depth;
    return cam;
  }
  // Time is moved on by a sixtieth of a second before the tick, as the virtual clock is advanced
  // by hand.
  void Frame() {
    clock.Advance(1.0 / 60);
    loop.Tick();
  }

  eng::World world;
  eng::Screen screen;
  RecordingRenderer renderer;
  // Has to follow world, renderer and screen, since members are built in declaration order and the
  // constructor is given all three.
  eng::RenderSystem system;
  eng::VirtualClock clock;
  eng::FrameLoop loop{world, clock};
  std::vector<std::string> drawn;
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenTreeAndDrawsScreenLast) {
  AddCamera("cam", 0);
  // The order of -100 would put this first among world drawables; it must still come last because
  // it is in screen space.
  Add("ui", 0, -100, eng::DrawSpace::Screen);
  Add("front", 1, 0);
  Add("back_b", 0, 5);
  Add("back_a", 0, 5);  // same keys as back_b: tree order decides
  auto* parent = Add("low", 0, -1);
  Add("inactive", 0, 0, eng::DrawSpace::World, parent)->SetActive(false);
  auto* disabled = Add("disabled", 0, 0);
  // Switches off the component alone, whereas the line for "inactive" switches off the whole
  // object. Both must keep a marker from drawing.
  disabled->GetComponent<Marker>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(drawn, (std::vector<std::string>{"low", "back_b", "back_a", "front", "ui"}));
  EXPECT_EQ(renderer.frames, 1);
}

TEST_F(RenderSystemTest, EachCameraDrawsItsLayersInDepthOrder) {
  auto* top = AddCamera("top", 5);
  // Bit n of the mask stands for object layer n, so this camera sees only the overlay, which is
  // put on layer 5.
  top->cullingMask = 1u << 5;
  top->clearFlags = eng::CameraClear::Nothing;
  // Created second but with the lower depth, so it must draw first. Both markers have equal
  // sorting keys, which leaves camera depth to decide the order.
  auto* main = AddCamera("main", -1);
  main->cullingMask = 1u << 0;
  main->backgroundColor = {0, 0, 1, 1};
  Add("ground", 0, 0);
  Add("overlay", 0, 0)->SetLayer(5);
  Frame();
  EXPECT_EQ(drawn, (std::vector<std::string>{"ground", "overlay"}));
  // The frame's own clear, then the clearing camera's background only.
  ASSERT_EQ(renderer.clears.size(), 1u);
  EXPECT_EQ(renderer.clears[0], (eng::Color{0, 0, 1, 1}));
}

TEST_F(RenderSystemTest, SpriteLandsWhereTheCameraSeesIt) {
  auto* cam = AddCamera("cam", 0);
  // The size is half the visible height: 2 * 11.7 = 23.4 units over 2340 pixels.
  cam->orthographicSize = 11.7f;  // 100 pixels per unit on a 2340-pixel-high screen
  cam->transform().SetPosition({1, 0});
  auto tex = std::make_shared<FakeTexture>(100, 50);
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->texture = tex;
  sprite->rect = {0, 0, 100, 50};
  // A pivot of (0, 0) puts the image's lower-left corner at the object's position, so corner 0 can
  // be predicted directly.
  sprite->pivot = {0, 0};
  auto* o = world.CreateObject("s");
  o->transform().SetPosition({2, 3});
  o->AddComponent<eng::SpriteRenderer>()->sprite = sprite;
  Frame();
  ASSERT_EQ(renderer.quads.size(), 1u);
  const RecordedQuad& q = renderer.quads[0];
  // Lower-left corner: screen centre (540, 1170) + (2 - 1, 3) * 100.
  EXPECT_NEAR(q.corners[0].x, 640, 1e-3);
  EXPECT_NEAR(q.corners[0].y, 1470, 1e-3);
  // The 100 x 50 image covers 1 x 0.5 units, so the opposite corner is 100 pixels right and 50 up.
  EXPECT_NEAR(q.corners[2].x, 740, 1e-3);
  EXPECT_NEAR(q.corners[2].y, 1520, 1e-3);
  // UV v runs down from the top of the image: the lower-left corner samples v = 1.
  EXPECT_FLOAT_EQ(q.uvs[0].y, 1);
  EXPECT_FLOAT_EQ(q.uvs[2].y, 0);
  // Round trip through the camera.
  eng::Vec2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({2, 3}));
  EXPECT_NEAR(back.x, 2, 1e-4);
  EXPECT_NEAR(back.y, 3, 1e-4);
}

TEST_F(RenderSystemTest, LineRendererDrawsAQuadPerSegmentWithColoursAlongItsLength) {
  auto* cam = AddCamera("cam", 0);
  cam->orthographicSize = 11.7f;  // 100 pixels per unit
  auto* line = world.CreateObject("line")->AddComponent<eng::LineRenderer>();
  const eng::Vec2 points[3] = {{0, 0}, {1, 0}, {1, 1}};
  line->SetPositions(points);
  line->startWidth = line->endWidth = 0.1f;
  line->startColor = {0, 0, 1, 1};
  line->endColor = {1, 0, 0, 1};
  Frame();
  // Three points make two segments of four vertices each; corners are not shared between segments.
  ASSERT_EQ(renderer.meshes.size(), 8u);
  // The first segment runs along x from the screen centre, 5 pixels either side.
  EXPECT_NEAR(renderer.meshes[0].position.x, 540, 1e-3);
  EXPECT_NEAR(renderer.meshes[0].position.y, 1165, 1e-3);
  EXPECT_NEAR(renderer.meshes[2].position.x, 640, 1e-3);
  EXPECT_NEAR(renderer.meshes[2].position.y, 1175, 1e-3);
  EXPECT_EQ(renderer.meshes[0].color, (eng::Color{0, 0, 1, 1}));
  // Vertex 1 ends the first segment, 1 unit along a line of total length 2, so the colour is an
  // even mix of blue and red.
  EXPECT_NEAR(renderer.meshes[1].color.r, 0.5f, 1e-5);  // halfway along the whole line
  EXPECT_EQ(renderer.meshes[6].color, (eng::Color{1, 0, 0, 1}));

  const eng::Vec2 one[1] = {{0, 0}};
  line->SetPositions(one);  // a single point draws nothing
  Frame();
  // The recorder drops the previous frame's vertices when a frame begins, so an empty list shows
  // that this frame added none.
  EXPECT_TRUE(renderer.meshes.empty());
}

TEST(RenderContext, SlicedSpriteKeepsItsCornersAndStretchesTheMiddle) {
  RecordingRenderer renderer;
  eng::Screen screen;
  eng::RenderContext ctx(renderer, nullptr, screen);
  auto tex = std::make_shared<FakeTexture>(100, 100);
  eng::Sprite s;
  s.texture = tex;
  s.rect = {0, 0, 100, 100};
  s.pivot = {0, 0};
  // The borders are left 10, bottom 20, right 30 and top 40. At 300 x 200 the middle cell
  // therefore stretches to 260 x 140 while the corners keep their size.
  s.border = {10, 20, 30, 40};
  ctx.DrawSprite(s, eng::Affine{}, eng::Color::White(), nullptr, false, false, {300, 200}, 1.0f);
  ASSERT_EQ(renderer.quads.size(), 9u);
  // Lower-left cell: 10 x 20 pixels at the origin, sampling the image's bottom-left corner.
  const RecordedQuad& ll = renderer.quads[0];
  EXPECT_FLOAT_EQ(ll.corners[2].x, 10);
  EXPECT_FLOAT_EQ(ll.corners[2].y, 20);
  EXPECT_FLOAT_EQ(ll.uvs[0].y, 1.0f);
  EXPECT_FLOAT_EQ(ll.uvs[2].x, 0.1f);
  // The texture is 100 pixels high and v runs downwards, so the top of the 20-pixel bottom border
  // is at 1 - 0.2 = 0.8.
  EXPECT_FLOAT_EQ(ll.uvs[2].y, 0.8f);
  // Upper-right cell: 30 x 40 in the far corner.
  const RecordedQuad& ur = renderer.quads[8];
  // The right border starts at 300 - 30 = 270 and the top one at 200 - 40 = 160; in the image the
  // right border starts at 0.7.
  EXPECT_FLOAT_EQ(ur.corners[0].x, 270);
  EXPECT_FLOAT_EQ(ur.corners[0].y, 160);
  EXPECT_FLOAT_EQ(ur.uvs[0].x, 0.7f);
  EXPECT_FLOAT_EQ(ur.uvs[2].y, 0.0f);
}

TEST(Camera, MainPrefersTheTaggedCamera) {
  eng::World world;
  world.CreateScene("s");
  EXPECT_EQ(eng::Camera::Main(world), nullptr);
  auto* a = world.CreateObject("a")->AddComponent<eng::Camera>();
  a->depth = -5;
  auto* b = world.CreateObject("b")->AddComponent<eng::Camera>();
  // With no tagged camera the lookup still returns one, here the camera with depth -5.
  EXPECT_EQ(eng::Camera::Main(world), a);
  b->gameObject().SetTag("MainCamera");
  EXPECT_EQ(eng::Camera::Main(world), b);
  b->gameObject().SetActive(false);
  // An inactive object loses its claim despite the tag, and the lookup falls back to the untagged
  // camera.
  EXPECT_EQ(eng::Camera::Main(world), a);
}

}  // namespace
