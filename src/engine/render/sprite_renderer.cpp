/*
 * Supplies a sprite's local bounds, its drawing and its inspection data. Draw passes the raw
 * settings on to the context, while ScreenRect maps LocalBounds through the main camera itself.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace eng {

Material* SpriteRenderer::InstanceMaterial() {
  if (!material) material = std::make_shared<Material>("Default", MaterialEffect::Normal);
  // The name is the marker: once it contains the suffix, later calls return the same copy instead
  // of cloning again.
  if (material->name().find(" (Instance)") == std::string::npos) material = material->Instance();
  return material.get();
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  // The size counts only when both sides are positive; a centred pivot with size 4 x 2 gives {-2,
  // -1, 4, 2}.
  if (drawMode == SpriteDrawMode::Sliced && size.x > 0 && size.y > 0)
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
  return sprite->LocalBounds();
}

// Dereferences sprite unchecked, so IsVisible must have held first, as RenderSystem::Collect
// ensures.
void SpriteRenderer::Draw(RenderContext& ctx) {
  Vec2 sliced = drawMode == SpriteDrawMode::Sliced ? size : Vec2{};
  ctx.DrawSprite(*sprite, transform().LocalToWorld(), color, material.get(), flipX, flipY, sliced);
}

void SpriteRenderer::Inspect(Inspector& out) const {
  out.Text("sprite", sprite ? std::string_view(sprite->name) : std::string_view());
  out.Number("alpha", color.a);
  out.Number("sortingOrder", order);
  if (material) out.Text("material", material->name());
}

bool SpriteRenderer::ScreenRect(Rect& out) const {
  const Camera* cam = Camera::Main(world());
  if (!cam || !sprite) return false;
  Affine m = cam->WorldToScreenMatrix() * transform().LocalToWorld();
  Rect r = LocalBounds();
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
               m.Apply({r.x, r.y + r.h})};
  // Under rotation any corner can be the extreme one, so all four are folded into the axis-aligned
  // box.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace eng
