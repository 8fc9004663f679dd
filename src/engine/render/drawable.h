#pragma once
// Components that draw implement Drawable. The render system finds them in the live scene each
// frame: world drawables are drawn through every camera whose culling mask holds their object's
// layer, sorted by (sorting layer, sorting order, tree order); then screen drawables (UI
// canvases) over the whole screen, sorted by (sorting order, tree order).
#include "engine/core/math.h"

namespace eng {

class RenderContext;

enum class DrawSpace { World, Screen };

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual DrawSpace drawSpace() const { return DrawSpace::World; }
  virtual int sortingLayer() const { return 0; }
  virtual int sortingOrder() const { return 0; }
  // False skips the drawable this frame (nothing to show).
  virtual bool IsVisible() const { return true; }
  // World drawables draw in world units through ctx (the camera's view); screen drawables in
  // screen pixels (origin lower-left).
  virtual void Draw(RenderContext& ctx) = 0;
};

}  // namespace eng
