#include "ui/guide/guide_hollow_out.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "engine/ui/frame_mesh.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

void GuideHollowOut::Awake() {
  eng::ui::Graphic::Awake();
  outer_trans = &rectTransform();
  CalcBounds();
}

void GuideHollowOut::CalcBounds() {
  eng::ui::RectTransform* inner = inner_trans.Get();
  if (!inner || !outer_trans) return;
  eng::Rect b = outer_trans->RelativeBoundsOf(*inner);
  inner_rt = b.Max();
  inner_lb = b.Min();
  eng::Rect r = outer_trans->rect();
  outer_rt = {r.x + r.w, r.y + r.h};
  outer_lb = {r.x, r.y};
}

void GuideHollowOut::Update(float) {
  if (!realtimeRefresh) return;
  CalcBounds();
  SetVerticesDirty();
}

void GuideHollowOut::OnPopulateMesh(eng::ui::VertexHelper& vh) {
  if (!inner_trans.Get()) {
    eng::ui::Graphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  eng::ui::AddHoleFrame(vh, outer_lb, outer_rt, inner_lb, inner_rt, color());
}

bool GuideHollowOut::IsRaycastLocationValid(eng::Vec2 screenPoint) const {
  eng::ui::RectTransform* inner = inner_trans.Get();
  isFilter_ = !inner || alwaysFilter || !inner->ContainsScreenPoint(screenPoint);
  return isFilter_;
}

void RegisterGuideHollowOut() {
  eng::ComponentRegistry::Register(
      "GuideHollowOut", [](eng::GameObject& o, const nlohmann::json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"color", "raycastTarget", "realtimeRefresh", "alwaysFilter"}, ctx);
        eng::ui::RectTransform::Of(o);
        auto* mask = o.AddComponent<GuideHollowOut>();
        eng::Color color = mask->color();
        eng::fields::Read(f, "color", color, ctx);
        mask->SetColor(color);
        eng::fields::Read(f, "raycastTarget", mask->raycastTarget, ctx);
        eng::fields::Read(f, "realtimeRefresh", mask->realtimeRefresh, ctx);
        eng::fields::Read(f, "alwaysFilter", mask->alwaysFilter, ctx);
        return mask;
      });
}

}  // namespace Ombrel
