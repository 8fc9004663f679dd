/*
 * Tests a full-screen mask with a rectangular hole over a room. SetInnerRect names the room,
 * CalcBounds turns its collider into a rectangle on screen, and the mesh is then built around that
 * rectangle. With realtimeRefresh on, a frame measures the room again; otherwise the hole stays
 * where it was made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/devtools/hollow_out_room.h"

namespace {

// A 1080 x 2340 screen, a camera at the origin with 100 pixels a unit, a 2 x 1 room at (1, 0)
// and a full-screen room mask on a canvas without scaler.
class HollowOutRoomTest : public ::testing::Test {
 protected:
  HollowOutRoomTest() : screen(1080, 2340) {
    world.SetService<eng::Screen>(&screen);
    // Half the view height is 11.7 units, so 2340 pixels cover 23.4 units, which is 100 pixels a
    // unit.
    world.CreateObject("cam")->AddComponent<eng::Camera>()->orthographicSize = 11.7f;
    room = world.CreateObject("room");
    room->transform().SetPosition({1, 0});
    room->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    auto* maskObject = world.CreateObject("mask", canvas);
    auto& rect = eng::ui::RectTransform::Of(*maskObject);
    // Anchors at opposite corners with no extra size stretch the mask over the whole canvas.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    mask = maskObject->AddComponent<Ombrel::HollowOutRoom>();
  }
  void Frame() {
    clock.Advance(1.0 / 60);
    loop.Tick();
  }
  std::vector<eng::Vec2> Positions() {
    std::vector<eng::Vec2> out;
    for (const auto& v : mask->Mesh().vertices()) out.push_back(v.position);
    return out;
  }

  eng::World world;
  eng::Screen screen;
  eng::VirtualClock clock;
  // Declared after the world and the clock because it is built from both, and members are
  // initialised in the order of their declaration.
  eng::FrameLoop loop{world, clock};
  eng::GameObject* room = nullptr;
  Ombrel::HollowOutRoom* mask = nullptr;
};

TEST_F(HollowOutRoomTest, WithoutARoomItIsAPlainRectangle) {
  Frame();
  EXPECT_EQ(mask->Mesh().vertexCount(), 4u);
  EXPECT_EQ(mask->Mesh().indices().size(), 6u);
}

TEST_F(HollowOutRoomTest, TheHoleIsTheColliderSeenOnScreenFromTheScreensCentre) {
  mask->SetInnerRect(room);
  mask->CalcBounds();
  // No frame runs in this test, so the mesh is marked for rebuilding by hand after the bounds are
  // known.
  mask->SetVerticesDirty();
  // The outer corners come first, then the hole. The collider spans x 0 to 2 and y -0.5 to 0.5,
  // which gives 0 to 200 and -50 to 50 pixels from the centre.
  const std::vector<eng::Vec2> want = {{-540, -1170}, {-540, 1170}, {540, 1170}, {540, -1170},
                                       {0, -50},      {0, 50},      {200, 50},   {200, -50}};
  std::vector<eng::Vec2> got = Positions();
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << i;
  }
  // Two triangles for each side of the frame. None of them joins three inner corners (4 to 7),
  // which is what leaves the hole open.
  const std::vector<int> triangles = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6,
                                      2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
  EXPECT_EQ(mask->Mesh().indices(), triangles);
}

TEST_F(HollowOutRoomTest, TheHoleFollowsTheRoomOnlyWithRealtimeRefresh) {
  mask->SetInnerRect(room);
  mask->CalcBounds();
  Frame();
  room->transform().SetPosition({2, 0});
  Frame();
  // Vertex 4 is the hole's lower-left corner. The room moved one unit, so a refreshed hole would
  // have it at 100.
  EXPECT_NEAR(Positions()[4].x, 0, 1e-3);  // stays where it was made
  mask->realtimeRefresh = true;
  Frame();
  EXPECT_NEAR(Positions()[4].x, 100, 1e-3);
  // It takes pointer hits over its whole rectangle, the hole included.
  EXPECT_TRUE(mask->Raycast({640, 1170}));
  EXPECT_TRUE(mask->Raycast({10, 10}));
}

}  // namespace
