#pragma once
// What a drawable draws with: the renderer, the view from the drawable's space (world units or
// screen pixels) to target pixels, and helpers that expand a material into its passes.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"

namespace eng {

class Camera;
class Screen;

class RenderContext {
 public:
  RenderContext(Renderer& renderer, TextRenderer* text, const Screen& screen)
      : renderer_(renderer), text_(text), screen_(screen) {}

  Renderer& renderer() const { return renderer_; }
  TextRenderer* text() const { return text_; }  // null when the app has none
  const Screen& screen() const { return screen_; }
  const Camera* camera() const { return camera_; }  // null in the screen pass
  const Affine& view() const { return view_; }      // drawable space -> target pixels
  void SetView(const Affine& view, const Camera* camera) {
    view_ = view;
    camera_ = camera;
  }

  // A quad of a texture: corners (lower-left, lower-right, upper-right, upper-left) in the
  // drawable's space; uv rect as Sprite::UvRect (top-left, extent).
  void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color,
                const Material* material = nullptr);
  // localRect under model (the object's LocalToWorld, or identity), optionally flipped.
  void DrawRect(const Texture* texture, const Affine& model, Rect localRect, Rect uv, Color color,
                const Material* material = nullptr, bool flipX = false, bool flipY = false);
  // A sprite at its pivot under model, simple or 9-sliced to size (world units; zero = native).
  void DrawSprite(const Sprite& sprite, const Affine& model, Color color,
                  const Material* material = nullptr, bool flipX = false, bool flipY = false,
                  Vec2 slicedSize = {}, float unitsPerPixel = 0);
  // Triangles in the drawable's space (vertex colours are multiplied by the material passes).
  void DrawMesh(const Texture* texture, std::span<const Vertex> vertices,
                std::span<const int> indices, const Material* material = nullptr);
  // A rasterised text with its top-left corner at topLeft (model space), scaled by scale.
  void DrawText(const TextImage& image, const Affine& model, Vec2 topLeft, float scale, Color color,
                Color outlineColor, const Material* material = nullptr);

  // Clip rect in the drawable's space, axis-aligned after the view.
  void PushClip(Rect rect);
  void PopClip() { renderer_.PopClipRect(); }

 private:
  void DrawPasses(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                  const Material* material);

  Renderer& renderer_;
  TextRenderer* text_;
  const Screen& screen_;
  const Camera* camera_ = nullptr;
  Affine view_{};
  std::vector<Vertex> scratch_;
};

}  // namespace eng
