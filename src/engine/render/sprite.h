#pragma once
// A piece of a texture with its pivot, pixels-per-unit and 9-slice border.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

// 9-slice border in pixels of the sprite.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect rect{};             // source rect in texture pixels, origin top-left of the image
  Vec2 pivot{0.5f, 0.5f};  // normalised, (0, 0) = lower-left of the sprite
  float pixelsPerUnit = 100;
  SpriteBorder border{};

  // Size in world units and the local rect around the pivot, in world units.
  Vec2 UnitSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  Rect LocalBounds() const {
    Vec2 s = UnitSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
  // UV rect (0..1, v down from the top of the texture): x, y = top-left, w, h = extent.
  Rect UvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float tw = float(texture->width()), th = float(texture->height());
    return {rect.x / tw, rect.y / th, rect.w / tw, rect.h / th};
  }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
