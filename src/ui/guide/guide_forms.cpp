/*
 * Registers the form and component types that templates can name. The forms go through
 * RegisterFormType, while the two components have factories of their own that check the template's
 * fields, add the component to the object and return it. The mask's target is given as a path, so
 * its factory leaves that field to the template context and sets the target in a callback.
 */
#include "ui/guide/guide_forms.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "shell/form_base/register_form_base.h"
#include "ui/guide/guide_hollow_out.h"
#include "ui/guide/ui_dropped_cost.h"
#include "ui/guide/ui_effect_form.h"
#include "ui/guide/ui_guide_drag_form.h"
#include "ui/guide/ui_guide_form.h"
#include "ui/guide/ui_guide_hint_form.h"
#include "ui/guide/ui_tips_form.h"

namespace Ombrel {

namespace {
// An empty tutorial mask form: the form base's behaviour only.
class UIGuideMaskForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIGuideMaskForm"; }
};
}  // namespace

void RegisterGuideForms() {
  // Each string is what a template gives as its "type", so renaming one breaks the templates that
  // use it.
  RegisterFormType<UIGuideForm>("UIGuideForm");
  RegisterFormType<UIGuideDragForm>("UIGuideDragForm");
  RegisterFormType<UIGuideHintForm>("UIGuideHintForm");
  RegisterFormType<UIGuideMaskForm>("UIGuideMaskForm");
  RegisterFormType<UITipsForm>("UITipsForm");
  RegisterFormType<UIEffectForm>("UIEffectForm");
  eng::ComponentRegistry::Register("UIDroppedCost",
                                   [](eng::GameObject& o, const nlohmann::json& f,
                                      eng::TemplateContext& ctx) -> eng::Component* {
                                     // The component has no settings of its own, hence the empty
                                     // list of known fields.
                                     eng::fields::OnlyKnown(f, {}, ctx);
                                     return o.AddComponent<UIDroppedCost>();
                                   });
  eng::ComponentRegistry::Register(
      "GuideHollowOut",
      [](eng::GameObject& o, const nlohmann::json& f,
         eng::TemplateContext& ctx) -> eng::Component* {
        // The list must name each field handled below, "inner_trans" included, so a new setting
        // has to be added in both places.
        eng::fields::OnlyKnown(
            f, {"inner_trans", "realtimeRefresh", "alwaysFilter", "color", "raycastTarget"}, ctx);
        eng::ui::RectTransform::Of(o);
        auto* mask = o.AddComponent<GuideHollowOut>();
        eng::fields::Read(f, "realtimeRefresh", mask->realtimeRefresh, ctx);
        eng::fields::Read(f, "alwaysFilter", mask->alwaysFilter, ctx);
        // Starts from the mask's own colour, which is the fallback when the template gives none.
        eng::Color color = mask->color();
        eng::fields::Read(f, "color", color, ctx);
        mask->SetColor(color);
        eng::fields::Read(f, "raycastTarget", mask->raycastTarget, ctx);
        // The callback holds a Ref and tests it instead of keeping the raw pointer, so a mask
        // destroyed before the callback runs is skipped.
        eng::Ref<GuideHollowOut> self(mask);
        ctx.ReferenceComponent<eng::ui::RectTransform>(f, "inner_trans",
                                                       [self](eng::ui::RectTransform& target) {
                                                         if (self) self->SetInnerRect(&target);
                                                       });
        return mask;
      });
}

}  // namespace Ombrel
