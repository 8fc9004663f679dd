/*
 * Turns a polyline into separate quads, each sent through the context as two triangles.
 * LineRenderer measures the whole line first, then walks it again to place each segment's colours
 * and width by distance covered.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/render_context.h"

namespace eng {

void DrawWorldLine(RenderContext& ctx, Vec2 a, Vec2 b, float width, Color ca, Color cb,
                   const Material* material) {
  Vec2 along = (b - a).Normalized();
  if (along == Vec2{}) return;  // a point has no direction to draw across
  // The left-hand normal at half width: a = (0, 0), b = (2, 0), width 0.5 gives side (0, 0.25), so
  // the quad spans y from -0.25 to 0.25.
  Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
  const Vertex vertices[4] = {{a - side, {0, 1}, ca},
                              {b - side, {1, 1}, cb},
                              {b + side, {1, 0}, cb},
                              {a + side, {0, 0}, ca}};
  static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
  ctx.DrawMesh(nullptr, vertices, kIndices, material);
}

float PixelWorldWidth(const RenderContext& ctx) {
  const Affine& v = ctx.view();
  // The root of the determinant is the view's mean scale, so rotation does not affect it; a scale
  // of 100 gives 0.01, a collapsed view 0.
  float scale = std::sqrt(std::abs(v.a * v.d - v.b * v.c));
  return scale > 0 ? 1.0f / scale : 0.0f;
}

void LineRenderer::Draw(RenderContext& ctx) {
  Affine toWorld = useWorldSpace ? Affine{} : transform().LocalToWorld();
  float total = 0;
  for (size_t i = 1; i < positions_.size(); ++i)
    total += Vec2::Distance(positions_[i - 1], positions_[i]);
  float walked = 0;
  for (size_t i = 1; i < positions_.size(); ++i) {
    float length = Vec2::Distance(positions_[i - 1], positions_[i]);
    // Segments of length 1 and 3 cover 0 to 0.25 and 0.25 to 1. Lengths are taken before toWorld,
    // and the width is not scaled by the object.
    float t0 = total > 0 ? walked / total : 0, t1 = total > 0 ? (walked + length) / total : 1;
    walked += length;
    // The width of the middle of the segment keeps each quad a rectangle.
    float width = startWidth + (endWidth - startWidth) * (t0 + t1) * 0.5f;
    DrawWorldLine(ctx, toWorld.Apply(positions_[i - 1]), toWorld.Apply(positions_[i]), width,
                  Color::Lerp(startColor, endColor, t0), Color::Lerp(startColor, endColor, t1),
                  material.get());
  }
}

}  // namespace eng
