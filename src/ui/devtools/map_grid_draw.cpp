/*
 * Draws the grid lines over the main camera's view and then the outline of the cell under the
 * pointer. Lines sit on half-integers while cells come from rounding to whole numbers, so both
 * agree on where a cell lies. The grid uses the camera stored at start, but the pointer's cell
 * looks up the main camera on each call.
 */
#include "ui/devtools/map_grid_draw.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_context.h"
#include "framework/log/log.h"

namespace Ombrel {
namespace {
// The smallest odd number not below int(extent) + 1: 10.5 gives 11, while 11.2 gives 12, raised to
// 13.
int OddCount(float extent) {
  int n = int(extent) + 1;
  return n % 2 == 0 ? n + 1 : n;
}
// Lines on the half-integers around centre, n + 1 of them.
std::vector<float> HalfIntegerLines(float centre, int n) {
  // Taking off the fraction of centre snaps the lines to the half-integers. Centre 3.7 with n = 5
  // gives 0.5, 1.5 and so on up to 5.5, which lie evenly about 3; an even n would leave them
  // lopsided.
  std::vector<float> out;
  out.reserve(size_t(n) + 1);
  for (int i = 0; i <= n; ++i)
    out.push_back(centre + (float(i - (n / 2 + 1)) + 0.5f) - std::fmod(centre, 1.0f));
  return out;
}
// The cast cuts towards zero, so a negative value has the half taken off instead: -2.7 becomes
// -3.2 and gives -3, where adding the half would give -2.
int HalfAwayFromZero(float v) { return v > 0 ? int(v + 0.5f) : int(v - 0.5f); }
}  // namespace

void MapGridDraw::Start() { _camera = eng::Camera::Main(world()); }

GridLines MapGridDraw::LinesFor(eng::Vec2 centre, eng::Vec2 viewSize) {
  return {HalfIntegerLines(centre.x, OddCount(viewSize.x)),
          HalfIntegerLines(centre.y, OddCount(viewSize.y))};
}

CellPos MapGridDraw::WorldPosToCellPos(eng::Vec2 pos) {
  return {HalfAwayFromZero(pos.x), HalfAwayFromZero(pos.y)};
}

CellPos MapGridDraw::GetMouseCellPos() const {
  const eng::Camera* camera = eng::Camera::Main(world());
  const eng::Input* input = world().Service<eng::Input>();
  // The fallback is cell (0, 0), the same value as the real cell at the origin.
  if (!camera || !input) return {};
  return WorldPosToCellPos(camera->ScreenToWorldPoint(input->pointerPosition()));
}

void MapGridDraw::Draw(eng::RenderContext& ctx) {
  DrawGrid(ctx);
  DrawMouseOver(ctx);
}

void MapGridDraw::DrawGrid(eng::RenderContext& ctx) {
  if (!lineMat) {
    // Said once: the scene is set up wrong, not the frame.
    if (!reportedMissingMat_) fw::Log::Error("lineMat is null");
    reportedMissingMat_ = true;
    return;
  }
  // Used without a test, so drawing needs IsVisible to hold: the camera found at start must still
  // exist.
  const eng::Camera* camera = _camera.Get();
  eng::Rect view = camera->WorldBounds();
  eng::Vec2 centre = camera->transform().position();
  GridLines lines = LinesFor(centre, {view.w, view.h});
  float hair = eng::PixelWorldWidth(ctx);
  for (float x : lines.xs)
    eng::DrawWorldLine(ctx, {x, view.y + view.h}, {x, view.y}, hair, lineColor, lineColor,
                       lineMat.get());
  for (float y : lines.ys)
    eng::DrawWorldLine(ctx, {view.x, y}, {view.x + view.w, y}, hair, lineColor, lineColor,
                       lineMat.get());
}

void MapGridDraw::DrawMouseOver(eng::RenderContext& ctx) {
  if (!lineMat) return;
  CellPos cell = GetMouseCellPos();
  float l = float(cell.x) - 0.5f, r = float(cell.x) + 0.5f, b = float(cell.y) - 0.5f,
        t = float(cell.y) + 0.5f;
  float hair = eng::PixelWorldWidth(ctx);
  // The first corner is repeated at the end, so that four segments close the outline.
  const eng::Vec2 outline[5] = {
      {r, t}, {l, t}, {l, b}, {r, b}, {r, t}};  // top leftwards, left down, ...
  for (int i = 0; i < 4; ++i)
    eng::DrawWorldLine(ctx, outline[i], outline[i + 1], hair, mouseOverColor, mouseOverColor,
                       lineMat.get());
}

}  // namespace Ombrel
