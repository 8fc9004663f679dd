/*
 * Turns pointer movement into strokes in a pixel buffer and copies that buffer to the texture a UI
 * image shows. While the pointer is held, each frame paints one segment from the last position to
 * the current one, so a stroke stays joined however far the pointer moves between frames. The
 * buffer, the sprite and its texture belong together, and painting makes new ones when the image
 * shows another sprite.
 */
#include "ui/devtools/draw_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

void DrawLines::Update(float) {
  const eng::Input* input = world().Service<eng::Input>();
  if (!input) return;
  if (input->pointerDownThisFrame()) {
    isDrawing = true;
    lastMousePosition = input->pointerPosition();
  }
  // Tested before painting, so the frame of the release adds no segment, and a press and release
  // within one frame paint nothing.
  if (input->pointerUpThisFrame()) isDrawing = false;
  if (isDrawing) {
    eng::Vec2 mouse = input->pointerPosition();
    DrawLine(lastMousePosition, mouse);
    lastMousePosition = mouse;
  }
}

void DrawLines::DrawLine(eng::Vec2 start, eng::Vec2 end) {
  const eng::Screen* screen = world().Service<eng::Screen>();
  if (!screen || !EnsureCanvas()) return;
  eng::Vec2 size{float(screen->width()), float(screen->height())};
  canvas_->PaintLine(canvas_->FromScreen(start, size), canvas_->FromScreen(end, size), lineColor);
  Upload();
}

// Replaces the buffer along with the sprite, so that Upload sends as many pixels as the new
// texture holds.
void DrawLines::start() {
  eng::Renderer* renderer = world().Service<eng::Renderer>();
  if (!renderer || !canvasImage) return;
  canvas_.emplace(1, 1, lineColor);
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = "DrawLines";
  sprite->texture = renderer->CreatePixelTexture(1, 1, canvas_->pixels(), "DrawLines");
  sprite->rect = {0, 0, 1, 1};
  sprite->pivot = {0.5f, 0.5f};
  canvasSprite_ = sprite;
  canvasImage->SetSprite(sprite);
}

bool DrawLines::EnsureCanvas() {
  eng::ui::Image* image = canvasImage.Get();
  if (!image) return false;
  // The canvas is kept only while the image still shows its sprite. After another sprite is set,
  // the next stroke starts on a fresh transparent canvas and the earlier strokes are gone.
  if (canvas_ && canvasSprite_ && image->sprite() == canvasSprite_ && canvasSprite_->texture)
    return true;
  eng::Renderer* renderer = world().Service<eng::Renderer>();
  if (!renderer) return false;
  eng::Vec2 size = image->rectTransform().size();
  // Rounded to whole pixels and at least 1 each way: a rect of 99.6 by 0 gives a canvas of 100 by
  // 1.
  int w = std::max(1, int(std::lround(size.x))), h = std::max(1, int(std::lround(size.y)));
  canvas_.emplace(w, h, eng::Color::Clear());
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = "DrawLines";
  sprite->texture = renderer->CreatePixelTexture(w, h, canvas_->pixels(), "DrawLines");
  if (!sprite->texture) return false;
  sprite->rect = {0, 0, float(w), float(h)};
  canvasSprite_ = sprite;
  image->SetSprite(sprite);
  return true;
}

void DrawLines::Upload() {
  eng::Renderer* renderer = world().Service<eng::Renderer>();
  if (renderer && canvasSprite_ && canvasSprite_->texture)
    renderer->UpdatePixelTexture(*canvasSprite_->texture, canvas_->pixels());
  // The image draws the same texture; nothing in its mesh changed.
}

}  // namespace Ombrel
