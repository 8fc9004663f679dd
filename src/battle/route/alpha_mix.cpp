/*
 * Paints the route mask by drawing squares into a render texture. A world point becomes a mask
 * pixel, the pixel becomes a disc of squares, and the squares are drawn with the mask as render
 * target. DrawBlank starts over on a new texture and ends with the same square drawing. Without a
 * renderer nothing is painted, but squares are still counted.
 */
#include "battle/route/alpha_mix.h"

#include <vector>

#include "battle/route/reveal_brush.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/immediate_draw.h"
#include "engine/render/renderer.h"

namespace Ombrel {

namespace {
// Keeps the mask as the render target for one painting call, then puts the previous one back.
class MaskScope {
 public:
  // previous_ is read in the initializer list, before the body switches targets; read later, it
  // would be the mask itself.
  MaskScope(eng::Renderer& r, const eng::Texture& mask) : r_(r), previous_(r.renderTarget()) {
    r.SetRenderTarget(&mask);
  }
  ~MaskScope() { r_.SetRenderTarget(previous_); }

 private:
  eng::Renderer& r_;
  const eng::Texture* previous_;
};

// While no mask exists, maskSize stands in, so pixel positions can still be worked out.
int Side(const eng::Texture* mask, int fallback, bool width) {
  if (!mask) return fallback;
  return width ? mask->width() : mask->height();
}
}  // namespace

eng::Renderer* AlphaMix::renderer() const { return world().Service<eng::Renderer>(); }

void AlphaMix::Start() { DrawBlank(); }

void AlphaMix::OnDestroy() { renderTexture.reset(); }

void AlphaMix::OnPointMove(eng::Vec2 position) {
  int x = 0, y = 0;
  RevealBrush::MaskPixel(position, Side(renderTexture.get(), maskSize, true),
                         Side(renderTexture.get(), maskSize, false), x, y);
  Draw(x, y);
}

void AlphaMix::Draw(int x, int y) {
  scratch_.clear();
  RevealBrush::DiscSquares(x, y, scratch_);
  DrawSquares(scratch_);
}

void AlphaMix::DrawSquares(const std::vector<eng::Vec2>& corners) {
  // Counted before the early return, so the total grows even when nothing can be drawn.
  squaresDrawn_ += int64_t(corners.size());
  eng::Renderer* r = renderer();
  if (!r || !renderTexture) return;
  MaskScope scope(*r, *renderTexture);
  const float side = float(RevealBrush::kSquare);
  for (eng::Vec2 c : corners)
    eng::DrawIntoTarget(*r, *renderTexture, nullptr, {c.x, c.y, side, side}, brushColor);
}

void AlphaMix::DrawBlank() {
  eng::Renderer* r = renderer();
  // Measured while the old mask is still held, since the next assignment replaces it.
  int width = Side(renderTexture.get(), maskSize, true),
      height = Side(renderTexture.get(), maskSize, false);
  // A fresh mask of the same size; the old one stays with whoever still draws with it.
  renderTexture = r ? r->CreateRenderTarget(width, height, gameObject().name() + " mask") : nullptr;
  std::vector<eng::Rect> rects;
  std::vector<eng::Vec2> endDisc;
  RevealBrush::BlankSpiral(width, height, rects, endDisc);
  if (r && renderTexture) {
    MaskScope scope(*r, *renderTexture);
    // Opaque overwrites whatever the new target holds, so the spiral starts from an even fill.
    eng::DrawIntoTarget(*r, *renderTexture, nullptr, {0, 0, float(width), float(height)},
                        blankColor, eng::BlendMode::Opaque);
    for (const eng::Rect& rect : rects)
      eng::DrawIntoTarget(*r, *renderTexture, nullptr, rect, brushColor);
  }
  // Runs after the block above has restored the old target, because DrawSquares opens its own
  // scope. Only this end disc adds to squaresDrawn_, not the spiral's rectangles.
  DrawSquares(endDisc);
}

}  // namespace Ombrel
