/*
 * Measures the hole from the target widget's bounds in the outer rect's space and decides which
 * touches the mask takes.
 */
#include "ui/guide/guide_hollow_out.h"

namespace Ombrel {

void GuideHollowOut::CalcBounds() {
  eng::ui::RectTransform* inner = inner_trans.Get();
  if (!inner || !outer_trans) return;
  eng::Rect b = outer_trans->RelativeBoundsOf(*inner);
  inner_rt = b.Max();
  inner_lb = b.Min();
  TakeOuterRect();
}

// Without a target the mask takes touches everywhere. The answer is also stored, so IsFilter
// reports the last point tested, whoever asked.
bool GuideHollowOut::IsRaycastLocationValid(eng::Vec2 screenPoint) const {
  eng::ui::RectTransform* inner = inner_trans.Get();
  isFilter_ = inner && !alwaysFilter ? !inner->ContainsScreenPoint(screenPoint) : true;
  return isFilter_;
}

}  // namespace Ombrel
