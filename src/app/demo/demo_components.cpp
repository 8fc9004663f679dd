#include "app/demo/demo_components.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_renderer.h"

namespace Ombrel::App {

eng::TextSettings DemoLabel::Settings() const {
  eng::TextSettings s;
  s.font = font.get();
  s.pixelSize = pixelSize;
  s.outlinePixels = outline;
  s.wrapWidth = wrapWidth;
  s.align = eng::TextHAlign::Center;
  return s;
}

void DemoLabel::Draw(eng::RenderContext& ctx) {
  if (!ctx.text()) return;
  if (!image_ || imageText_ != text) {
    image_ = ctx.text()->Render(Settings(), text);
    imageText_ = text;
  }
  if (!image_) return;
  ctx.DrawText(*image_, eng::Affine{}, {anchor.x - image_->width * 0.5f, anchor.y}, 1, color, outlineColor);
}

void DemoLabel::Inspect(eng::Inspector& out) const { out.Text("text", text); }

bool DemoLabel::ScreenRect(eng::Rect& out) const {
  if (!image_) return false;
  out = {anchor.x - image_->width * 0.5f, anchor.y - image_->height, image_->width, image_->height};
  return true;
}

eng::SpriteRenderer* DemoButton::sprite() const { return gameObject().GetComponent<eng::SpriteRenderer>(); }

void DemoButton::Update(float dt) {
  auto* input = world().Service<eng::Input>();
  auto* sr = sprite();
  if (!input || !sr) return;
  eng::Rect rect;
  if (!sr->ScreenRect(rect)) return;
  for (const eng::PointerEvent& e : input->events()) {
    if (e.phase == eng::PointerPhase::Down) pressedInside_ = rect.Contains(e.position);
    if (e.phase == eng::PointerPhase::Up) {
      if (pressedInside_ && rect.Contains(e.position)) {
        ++clicks_;
        flash_ = 1;
        if (onClick) onClick();
      }
      pressedInside_ = false;
    }
  }
  // A white flash that fades out, through the fill material.
  flash_ = std::max(0.0f, flash_ - dt * 3);
  eng::Material* m = sr->InstanceMaterial();
  m->SetFloat("_FillPhase", flash_ * 0.8f);
  m->SetColor("_FillColor", eng::Color::White());
  float s = pressedInside_ ? 0.92f : 1.0f;
  transform().SetLocalScale({s, s});
}

void DemoSpin::Start() { origin_ = transform().localPosition(); }

void DemoSpin::Update(float dt) {
  t_ += dt;
  transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * dt);
  transform().SetLocalPosition(origin_ + eng::Vec2{0, std::sin(t_ * 2.5f) * bobHeight});
}

}  // namespace Ombrel::App
