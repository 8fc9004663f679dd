/*
 * Checks the drawing tools from the bottom up: strokes on a bare PaintCanvas, the same strokes
 * uploaded by DrawLines into an image's texture, and the lines and cells of MapGridDraw. Canvas
 * pixels count from the lower-left corner, while the uploaded bytes begin with the top row, so the
 * fixture flips y when it reads them back. The tests need no started game; those that need a world
 * build a small one with the services they use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/memory_texture.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/log/log.h"
#include "support/null_renderer.h"
#include "ui/devtools/draw_lines.h"
#include "ui/devtools/map_grid_draw.h"
#include "ui/devtools/paint_canvas.h"

namespace {

using Ombrel::CellPos;
using Ombrel::MapGridDraw;
using Ombrel::PaintCanvas;
using Ombrel::PixelPoint;

// Opaque, while the canvases tested directly start fully transparent, so alpha alone tells a
// painted pixel from an untouched one.
const eng::Color kInk{0, 0, 0, 1};

// Scans rows from the bottom up and each row from left to right. Expected lists must be in this
// order, whichever way the stroke was drawn.
std::vector<PixelPoint> InkedPixels(const PaintCanvas& canvas) {
  std::vector<PixelPoint> out;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.Pixel({x, y}).a > 0) out.push_back({x, y});
  return out;
}

TEST(PaintCanvas, StrokesSetEveryPixelOnTheWayBothEndsIncluded) {
  struct Case {
    PixelPoint from, to;
    std::vector<PixelPoint> want;  // in row order from the bottom
  };
  std::vector<PixelPoint> row;
  for (int x = 0; x <= 10; ++x) row.push_back({x, 0});
  const Case cases[] = {
      {{0, 0}, {10, 0}, row},
      {{10, 0}, {0, 0}, row},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {{2, 3}, {0, 0}, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
      {{4, 4}, {4, 4}, {{4, 4}}},
  };
  for (const Case& c : cases) {
    // A new canvas for each case, so that pixels of one stroke are not counted in the next.
    PaintCanvas canvas(16, 16, eng::Color::Clear());
    int painted = canvas.PaintLine(c.from, c.to, kInk);
    // The return value counts each pixel once, both ends included: 11 for x 0 to 10, and 1 for a
    // stroke that starts and ends on the same point.
    EXPECT_EQ(painted, int(c.want.size()));
    EXPECT_EQ(InkedPixels(canvas), c.want)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
  }
}

TEST(PaintCanvas, ScreenPointsMapByTruncationAndTheFarEdgesStayOnTheCanvas) {
  // The canvas is half as high as the screen, so y is halved and x kept: (10.9, 3) becomes (10.9,
  // 1.5) and is cut to (10, 1). The far edge 1024 would give column 1024, one too many, and is
  // held at 1023.
  PaintCanvas canvas(1024, 512, eng::Color::Clear());
  const eng::Vec2 screen{1024, 1024};
  struct Case {
    eng::Vec2 point;
    PixelPoint want;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{10.9f, 3}, {10, 1}},
      {{1024, 0}, {1023, 0}},       // right edge
      {{0, 1024}, {0, 511}},        // top edge
      {{1024, 1024}, {1023, 511}},  // corner
      {{-3, -3}, {0, 0}},           // a pointer held past the lower-left corner
  };
  for (const Case& c : cases)
    EXPECT_EQ(canvas.FromScreen(c.point, screen), c.want) << c.point.x << "," << c.point.y;
}

class DrawLinesTest : public ::testing::Test {
 protected:
  // Screen and image are both 1024 square, so a screen point and its pixel have the same numbers.
  // The services are set before the objects that may ask for them are created.
  DrawLinesTest() : screen(1024, 1024), renderer(1024, 1024) {
    world.SetService<eng::Screen>(&screen);
    world.SetService<eng::Renderer>(&renderer);
    auto* canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<eng::ui::Canvas>();
    auto* imageObject = world.CreateObject("paper", canvasObject);
    auto& rect = eng::ui::RectTransform::Of(*imageObject);
    rect.SetSizeDelta({1024, 1024});
    image = imageObject->AddComponent<eng::ui::Image>();
    tool = world.CreateObject("pen")->AddComponent<Ombrel::DrawLines>();
    tool->canvasImage = eng::Ref<eng::ui::Image>(image);
  }
  // The uploaded pixel at x, y from the lower-left.
  eng::Color Uploaded(int x, int y) {
    // If the sprite's texture is not held in memory, a default colour comes back instead of a
    // crash.
    auto* memory = dynamic_cast<const eng::MemoryTexture*>(image->sprite()->texture.get());
    if (!memory) return {};
    const auto& p = memory->pixels();
    // Four bytes a pixel, top row first. Pixel (10, 0) is in row 1023, so it starts at byte (1023
    // * 1024 + 10) * 4 = 4190248.
    size_t i = (size_t(1023 - y) * 1024 + size_t(x)) * 4;
    return eng::Color::FromRgba8(p[i], p[i + 1], p[i + 2], p[i + 3]);
  }

  eng::World world;
  eng::Screen screen;
  test_support::NullRenderer renderer;
  eng::ui::Image* image = nullptr;
  Ombrel::DrawLines* tool = nullptr;
};

TEST_F(DrawLinesTest, AStrokeIsUploadedIntoTheImagesTexture) {
  tool->DrawLine({0, 0}, {10, 0});
  ASSERT_NE(tool->canvas(), nullptr);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(InkedPixels(*tool->canvas()).size(), 11u);
  EXPECT_EQ(Uploaded(10, 0), kInk);
  // The pixel just past the end stays clear, so the stroke does not run on.
  EXPECT_EQ(Uploaded(11, 0).a, 0);
}

TEST_F(DrawLinesTest, AStrokeAlongTheTopAndRightEdgesIsClampedToTheLastPixels) {
  tool->DrawLine({1000, 1024}, {1024, 1024});
  // The second stroke is added to the same canvas, and the two share no pixel, so the total is the
  // plain sum.
  tool->DrawLine({1024, 0}, {1024, 5});
  EXPECT_EQ(Uploaded(1023, 1023), kInk);
  EXPECT_EQ(Uploaded(1000, 1023), kInk);
  EXPECT_EQ(Uploaded(1023, 0), kInk);
  EXPECT_EQ(InkedPixels(*tool->canvas()).size(),
            24u + 6u);  // x 1000..1023 on top, y 0..5 on the right
}

TEST(MapGridDraw, LinesLieOnTheHalfIntegersAcrossAnOddCountOfCells) {
  struct Case {
    eng::Vec2 centre, view;
    size_t vertical, horizontal;
    float firstX, firstY;
  };
  // n cells need n + 1 lines, the first one n / 2 before the middle cell: 11 cells give 12 lines
  // from -5.5. In the last case the centre 2.25 counts as cell 2 and -1.5 as cell -1, so the lines
  // start at 2 - 5.5 = -3.5 and -1 - 3.5 = -4.5.
  const Case cases[] = {
      {{0, 0}, {9.5f, 5}, 12, 8, -5.5f, -3.5f},          // 9.5 -> 10 -> 11 cells; 5 -> 6 -> 7 cells
      {{0, 0}, {11, 3.2f}, 14, 6, -6.5f, -2.5f},         // 11 -> 12 -> 13; 3.2 -> 4 -> 5
      {{2.25f, -1.5f}, {9.5f, 5}, 12, 8, -3.5f, -4.5f},  // off-centre: still on the half-integers
  };
  for (const Case& c : cases) {
    Ombrel::GridLines lines = MapGridDraw::LinesFor(c.centre, c.view);
    ASSERT_EQ(lines.xs.size(), c.vertical);
    ASSERT_EQ(lines.ys.size(), c.horizontal);
    EXPECT_FLOAT_EQ(lines.xs.front(), c.firstX);
    EXPECT_FLOAT_EQ(lines.ys.front(), c.firstY);
    for (size_t i = 1; i < lines.xs.size(); ++i) EXPECT_FLOAT_EQ(lines.xs[i] - lines.xs[i - 1], 1);
  }
}

TEST(MapGridDraw, WorldPointsRoundHalfAwayFromZeroToTheirCell) {
  struct Case {
    eng::Vec2 pos;
    CellPos want;
  };
  // Cells are centred on whole numbers, so their borders are the half-integers the grid lines lie
  // on. A point exactly on a border goes to the cell farther from zero: 0.5 to 1, -0.5 to -1.
  const Case cases[] = {{{0.5f, -0.5f}, {1, -1}},
                        {{0.49f, -0.49f}, {0, 0}},
                        {{2.5f, -2.51f}, {3, -3}},
                        {{0, 0}, {0, 0}}};
  for (const Case& c : cases)
    EXPECT_EQ(MapGridDraw::WorldPosToCellPos(c.pos), c.want) << c.pos.x << "," << c.pos.y;
}

TEST(MapGridDraw, WithoutALineMaterialItSaysSoOnceAndDrawsNothing) {
  eng::World world;
  eng::Screen screen(1080, 2340);
  world.SetService<eng::Screen>(&screen);
  test_support::NullRenderer renderer;
  world.CreateObject("cam")->AddComponent<eng::Camera>();
  auto* grid = world.CreateObject("grid")->AddComponent<MapGridDraw>();
  eng::VirtualClock clock;
  eng::FrameLoop loop(world, clock);
  clock.Advance(1.0 / 60);
  // One tick is needed for Start to run and find the camera; Draw is called by hand afterwards.
  loop.Tick();
  ASSERT_TRUE(grid->IsVisible());  // Start took the main camera
  // The capture begins after the tick, so it counts what the two draws log. The second draw must
  // stay silent.
  fw::LogCapture log;
  eng::RenderContext ctx(renderer, nullptr, screen);
  grid->Draw(ctx);
  grid->Draw(ctx);
  EXPECT_EQ(log.Count(fw::LogLevel::Error, "lineMat is null"), 1u);
}

}  // namespace
