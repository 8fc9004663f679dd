#include "engine/render/immediate_draw.h"

namespace eng {
namespace {
// Sets target for the life of the scope and restores the previous one.
class TargetScope {
 public:
  TargetScope(Renderer& r, const Texture& target) : r_(r), previous_(r.renderTarget()) {
    r.SetRenderTarget(&target);
  }
  ~TargetScope() { r_.SetRenderTarget(previous_); }

 private:
  Renderer& r_;
  const Texture* previous_;
};
}  // namespace

void DrawIntoTarget(Renderer& renderer, const Texture& target, const Texture* texture, Rect r,
                    Color color, BlendMode blend) {
  TargetScope scope(renderer, target);
  float h = float(target.height());
  // Top-left, y down -> lower-left, y up.
  float y0 = h - (r.y + r.h), y1 = h - r.y;
  const Vec2 corners[4] = {{r.x, y0}, {r.x + r.w, y0}, {r.x + r.w, y1}, {r.x, y1}};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  renderer.DrawQuad({texture, TextureVariant::Normal, blend}, corners, uvs, color);
}

void ClearTarget(Renderer& renderer, const Texture& target, Color color) {
  TargetScope scope(renderer, target);
  renderer.Clear(color);
}

}  // namespace eng
