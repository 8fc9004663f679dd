#pragma once
// A development aid: paints freehand one-pixel lines with the pointer into the texture of a UI
// image, mapping the screen onto the whole texture (so the image belongs over the whole screen).
// An image's texture can not be read back, so the tool gives the image a canvas of its own when
// it starts: a texture of the image's size in pixels that starts transparent.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "ui/devtools/paint_canvas.h"

namespace Ombrel {

class DrawLines : public eng::Component {
 public:
  std::string_view TypeName() const override { return "DrawLines"; }

  eng::Ref<eng::ui::Image> canvasImage;
  eng::Color lineColor{0, 0, 0, 1};
  float lineWidth = 5;  // kept for the scene's settings; strokes are one pixel wide
  eng::Vec2 lastMousePosition{};
  bool isDrawing = false;

  // Paints the segment between two screen points into the canvas and uploads it.
  void DrawLine(eng::Vec2 start, eng::Vec2 end);
  // Gives the image a one-pixel sprite of lineColor (pivot in the middle).
  void start();

  const PaintCanvas* canvas() const { return canvas_ ? &*canvas_ : nullptr; }

 protected:
  void Start() override { EnsureCanvas(); }
  void Update(float) override;

 private:
  // The canvas the image shows, made on first use.
  bool EnsureCanvas();
  void Upload();

  std::optional<PaintCanvas> canvas_;
  eng::SpritePtr canvasSprite_;
};

}  // namespace Ombrel
