#pragma once
// Small components of the demo scene shown until the game's start-up takes over.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/drawable.h"
#include "engine/render/inspectable.h"
#include "engine/render/text_renderer.h"

namespace eng {
class SpriteRenderer;
}

namespace Ombrel::App {

// A line of text on the screen, its top-centre at a screen point.
class DemoLabel final : public eng::Component, public eng::Drawable, public eng::Inspectable {
 public:
  std::string_view TypeName() const override { return "DemoLabel"; }
  std::string text;
  eng::FontPtr font;
  int pixelSize = 48;
  eng::Color color = eng::Color::White();
  eng::Color outlineColor = eng::Color::FromRgba8(20, 22, 30);
  int outline = 3;
  float wrapWidth = 0;
  eng::Vec2 anchor{};  // screen pixels (origin lower-left): the top-centre of the text

  eng::DrawSpace drawSpace() const override { return eng::DrawSpace::Screen; }
  int sortingOrder() const override { return 10; }
  bool IsVisible() const override { return font && !text.empty(); }
  void Draw(eng::RenderContext& ctx) override;
  void Inspect(eng::Inspector& out) const override;
  bool ScreenRect(eng::Rect& out) const override;

 private:
  eng::TextSettings Settings() const;
  std::shared_ptr<const eng::TextImage> image_;
  std::string imageText_;
};

// A sprite that reacts to a press and release inside it: flashes and calls onClick.
class DemoButton final : public eng::Component {
 public:
  std::string_view TypeName() const override { return "DemoButton"; }
  std::function<void()> onClick;
  int clicks() const { return clicks_; }

 protected:
  void Update(float dt) override;

 private:
  eng::SpriteRenderer* sprite() const;
  bool pressedInside_ = false;
  int clicks_ = 0;
  float flash_ = 0;
};

// Turns and bobs its object: the demo's motion.
class DemoSpin final : public eng::Component {
 public:
  std::string_view TypeName() const override { return "DemoSpin"; }
  float degreesPerSecond = 45;
  float bobHeight = 0.2f;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  eng::Vec2 origin_{};
  float t_ = 0;
};

}  // namespace Ombrel::App
