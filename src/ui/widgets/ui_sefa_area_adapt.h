#pragma once
// Fits a form's root to the screen's safe area and shrinks its "adapt" child on screens relatively
// wider than the 750 x 1560 design: the top and right edges move in to the safe area (in canvas
// units of the root canvas's scaler), the bottom and left stay at the screen's edges; below a
// height / width of 2.08 "adapt" is scaled by h x 750 / 1560 / w. Refitted whenever the safe
// area's size changes; skipped while the screen has no size.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class Transform;
namespace ui {
class CanvasScaler;
class RectTransform;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

struct SafeAreaFit {
  int canvasWidth = 0;
  int canvasHeight = 0;
  float unitsPerPixel = 0;
  eng::Vec2 offsetMin;
  eng::Vec2 offsetMax;
};

// The offsets for a screen of W x H pixels and its safe area, with the scaler's reference
// resolution and width-or-height match; nothing while the screen is 0 wide or high.
std::optional<SafeAreaFit> FitSafeArea(eng::Vec2 screenSize, eng::Rect safeArea,
                                       eng::Vec2 referenceResolution, float match);
// The "adapt" scale for a safe area: nothing at a height / width of 2.08 or more (or no size).
std::optional<float> AdaptScale(eng::Rect safeArea);

class UISefaAreaAdapt : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UISefaAreaAdapt"; }

  eng::ui::CanvasScaler* scaler = nullptr;
  eng::ui::RectTransform* rectTransform = nullptr;
  eng::Rect safeArea{0, 0, 0, 0};
  eng::Ref<eng::GameObject> adaptTrans;

  void SrceenAdapt();
  void ScaleAdapt();

 protected:
  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

 private:
  bool SafeAreaChanged() const;
};

}  // namespace Ombrel
