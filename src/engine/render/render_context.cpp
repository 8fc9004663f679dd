/*
 * Maps shapes through the model and view into target coordinates, then issues one renderer call
 * per material pass. Sprites and text are reduced to DrawRect, which shares DrawPasses with
 * DrawQuad, while meshes run their own pass loop. Corners run lower-left, lower-right,
 * upper-right, upper-left throughout, and texture v runs down from the top.
 */
#include "engine/render/render_context.h"

#include <algorithm>

namespace eng {
namespace {
// The order must match the position corners, which is why the bottom edge with the larger v comes
// first. Flips swap texture coordinates only, so the geometry stays put.
void UvCorners(Rect uv, bool flipX, bool flipY, Vec2 out[4]) {
  float u0 = uv.x, u1 = uv.x + uv.w, vTop = uv.y, vBottom = uv.y + uv.h;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  out[0] = {u0, vBottom};
  out[1] = {u1, vBottom};
  out[2] = {u1, vTop};
  out[3] = {u0, vTop};
}
}  // namespace

// Expects corners already mapped by the view.
void RenderContext::DrawPasses(const Texture* texture, const Vec2 c[4], const Vec2 uvs[4],
                               Color color, const Material* material) {
  MaterialPass passes[2];
  int n = Material::Passes(material, color, passes);
  for (int i = 0; i < n; ++i) {
    if (passes[i].texture) {
      Vec2 full[4];
      // An overlay covers the whole quad, so it ignores the sprite's atlas rect and its flips.
      UvCorners({0, 0, 1, 1}, false, false, full);
      renderer_.DrawQuad({passes[i].texture, passes[i].variant, passes[i].blend}, c, full,
                         passes[i].color);
    } else {
      renderer_.DrawQuad({texture, passes[i].variant, passes[i].blend}, c, uvs, passes[i].color);
    }
  }
}

void RenderContext::DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color,
                             const Material* material) {
  Vec2 uvs[4];
  UvCorners(uv, false, false, uvs);
  Vec2 c[4] = {view_.Apply(corners[0]), view_.Apply(corners[1]), view_.Apply(corners[2]),
               view_.Apply(corners[3])};
  DrawPasses(texture, c, uvs, color, material);
}

void RenderContext::DrawRect(const Texture* texture, const Affine& model, Rect r, Rect uv,
                             Color color, const Material* material, bool flipX, bool flipY) {
  // The model applies first, then the view.
  Affine m = view_ * model;
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
               m.Apply({r.x, r.y + r.h})};
  Vec2 uvs[4];
  UvCorners(uv, flipX, flipY, uvs);
  DrawPasses(texture, c, uvs, color, material);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine& model, Color color,
                               const Material* material, bool flipX, bool flipY, Vec2 slicedSize,
                               float unitsPerPixel) {
  const Texture* tex = sprite.texture.get();
  if (sprite.border.IsZero() || slicedSize.x <= 0 || slicedSize.y <= 0) {
    Rect local = sprite.LocalBounds();
    // A given size replaces the natural bounds, still placed by the pivot: pivot (0.5, 0.5) and
    // size 4 x 2 give the rect (-2, -1, 4, 2).
    if (slicedSize.x > 0 && slicedSize.y > 0)
      local = {-sprite.pivot.x * slicedSize.x, -sprite.pivot.y * slicedSize.y, slicedSize.x,
               slicedSize.y};
    DrawRect(tex, model, local, sprite.UvRect(), color, material, flipX, flipY);
    return;
  }
  // 9-slice: corners keep their size, edges and centre stretch.
  float upp = unitsPerPixel > 0 ? unitsPerPixel : 1.0f / sprite.pixelsPerUnit;
  const SpriteBorder& b = sprite.border;
  float x0 = -sprite.pivot.x * slicedSize.x, y0 = -sprite.pivot.y * slicedSize.y;
  // Each border is held to half the size so that opposite borders cannot cross. A 30 pixel border
  // at 0.01 units per pixel is 0.3 wide, but in a 0.4 wide sprite it shrinks to 0.2.
  float l = std::min(b.left * upp, slicedSize.x * 0.5f),
        rr = std::min(b.right * upp, slicedSize.x * 0.5f);
  float bo = std::min(b.bottom * upp, slicedSize.y * 0.5f),
        t = std::min(b.top * upp, slicedSize.y * 0.5f);
  float xs[4] = {x0, x0 + l, x0 + slicedSize.x - rr, x0 + slicedSize.x};
  float ys[4] = {y0, y0 + bo, y0 + slicedSize.y - t, y0 + slicedSize.y};
  Rect uv = sprite.UvRect();
  float tw = tex ? float(tex->width()) : 1, th = tex ? float(tex->height()) : 1;
  // Texture cuts use the full border in pixels even when the drawn border was shrunk, so a
  // squeezed corner still shows its whole image.
  float us[4] = {uv.x, uv.x + b.left / tw, uv.x + uv.w - b.right / tw, uv.x + uv.w};
  // v runs down from the top: ys[0] (bottom) maps to the largest v.
  float vs[4] = {uv.y + uv.h, uv.y + uv.h - b.bottom / th, uv.y + b.top / th, uv.y};
  if (flipX) std::reverse(us, us + 4);
  if (flipY) std::reverse(vs, vs + 4);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops empty cells, such as those of a zero border or of a centre squeezed out by the clamp
      // above.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // After a flip these extents are negative; UvCorners merely adds them, so the cell comes out
      // mirrored without passing the flip flags on.
      Rect cuv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      DrawRect(tex, model, cell, cuv, color, material);
    }
}

void RenderContext::DrawMesh(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, const Material* material) {
  MaterialPass passes[2];
  // White stands in for the tint because the vertices carry their own colours, which are
  // multiplied by the pass colour below.
  int n = Material::Passes(material, Color::White(), passes);
  for (int p = 0; p < n; ++p) {
    if (passes[p].texture) continue;  // whole-quad overlays do not apply to meshes
    // The buffer is kept between calls to save allocations and is refilled for each pass, as the
    // colours differ.
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      scratch_[i].position = view_.Apply(vertices[i].position);
      scratch_[i].uv = vertices[i].uv;
      scratch_[i].color = vertices[i].color * passes[p].color;
    }
    renderer_.DrawGeometry({texture, passes[p].variant, passes[p].blend}, scratch_, indices);
  }
}

void RenderContext::DrawText(const TextImage& image, const Affine& model, Vec2 topLeft, float scale,
                             Color color, Color outlineColor, const Material* material) {
  float w = image.width * scale, h = image.height * scale;
  // The outline goes first so that the fill lies on top of it.
  if (image.outline && outlineColor.a > 0)
    DrawRect(image.outline.get(), model, {topLeft.x, topLeft.y - h, w, h}, {0, 0, 1, 1},
             outlineColor, material);
  if (image.fill) {
    float fw = float(image.fill->width()) * scale, fh = float(image.fill->height()) * scale;
    // The offset counts down from the top in image pixels, so y is subtracted. With topLeft (0,
    // 10), scale 0.5 and offset (2, 4), the fill's top-left is (1, 8).
    Vec2 at{topLeft.x + image.fillOffset.x * scale, topLeft.y - image.fillOffset.y * scale};
    DrawRect(image.fill.get(), model, {at.x, at.y - fh, fw, fh}, {0, 0, 1, 1}, color, material);
  }
}

void RenderContext::PushClip(Rect r) {
  // Maps two opposite corners and sorts them, so a mirroring view still gives a positive size.
  Vec2 a = view_.Apply({r.x, r.y}), b = view_.Apply({r.x + r.w, r.y + r.h});
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  renderer_.PushClipRect({x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0});
}

}  // namespace eng
