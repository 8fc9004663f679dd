#pragma once
// The loading screen: a scene object made from the built-in data's template (not a UI form). It
// shows a 0-to-1 progress bar and fits its background "Bg" to screens taller or wider than the
// 750 x 1560 reference.
#include "engine/core/component.h"

namespace eng::ui {
class CanvasScaler;
class RectTransform;
class Slider;
}  // namespace eng::ui

namespace Ombrel {

class UIUpdateResourceForm : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UIUpdateResourceForm"; }

  eng::ui::Slider* m_ProgressSlider = nullptr;  // set on the template
  eng::ui::CanvasScaler* scaler = nullptr;
  eng::ui::RectTransform* Bg = nullptr;

  // progress in 0..1; the slider clamps anything outside.
  void SetProgress(float progress);
  // The background scale for a screen of this size (height / width against 2.08).
  static float BackgroundScaleFor(float screenWidth, float screenHeight);
  void Adapt();

 protected:
  void Awake() override;
  void Start() override { Adapt(); }
};

}  // namespace Ombrel
