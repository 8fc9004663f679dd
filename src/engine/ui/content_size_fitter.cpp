/*
 * Reads the min or preferred size of the object's own rect and writes it back as that rect's size,
 * one axis per call.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void ContentSizeFitter::Fit(int axis) {
  // Axis 0 is horizontal, any other value vertical.
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  Axis ax = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, ax)
                                        : LayoutUtility::GetPreferredSize(rt, ax);
  rt.SetSizeWithCurrentAnchors(ax, size);
}

}  // namespace eng::ui
