#pragma once
// Resizes its own rect to the min or preferred size of its layout elements (a layout group, a
// text) along each axis; the other axis is left alone when unconstrained.
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace eng::ui {

class ContentSizeFitter final : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  std::string_view TypeName() const override { return "ContentSizeFitter"; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool isSelfController() const override { return true; }

 private:
  void Fit(int axis);
};

}  // namespace eng::ui
