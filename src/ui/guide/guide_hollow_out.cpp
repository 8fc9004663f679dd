#include "ui/guide/guide_hollow_out.h"

#include "engine/ui/frame_mesh.h"

namespace Ombrel {

void GuideHollowOut::Awake() {
  eng::ui::Graphic::Awake();
  outer_trans = &rectTransform();
  CalcBounds();
}

void GuideHollowOut::Update(float) {
  if (!realtimeRefresh) return;
  CalcBounds();
  SetVerticesDirty();
}

void GuideHollowOut::CalcBounds() {
  eng::ui::RectTransform* inner = inner_trans.Get();
  if (!inner || !outer_trans) return;
  eng::Rect b = outer_trans->RelativeBoundsOf(*inner);
  inner_rt = b.Max();
  inner_lb = b.Min();
  eng::Rect r = outer_trans->rect();
  outer_rt = r.Max();
  outer_lb = r.Min();
}

void GuideHollowOut::OnPopulateMesh(eng::ui::VertexHelper& vh) {
  if (!inner_trans) {
    eng::ui::Graphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  eng::ui::AddHoleFrame(vh, outer_lb, outer_rt, inner_lb, inner_rt, color());
}

bool GuideHollowOut::IsRaycastLocationValid(eng::Vec2 screenPoint) const {
  eng::ui::RectTransform* inner = inner_trans.Get();
  isFilter_ = inner && !alwaysFilter ? !inner->ContainsScreenPoint(screenPoint) : true;
  return isFilter_;
}

}  // namespace Ombrel
