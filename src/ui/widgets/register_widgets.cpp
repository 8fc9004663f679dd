/*
 * Registers the factories that turn template nodes into widget components. Each factory checks the
 * node's field names, adds the component to the object and returns it. Widgets with fields have
 * their own factory, and those without share RegisterPlain.
 */
#include "ui/widgets/register_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "engine/ui/image.h"
#include "ui/widgets/ui_btn_bg_effect.h"
#include "ui/widgets/ui_btn_hold.h"
#include "ui/widgets/ui_custom_image.h"
#include "ui/widgets/ui_popup_close.h"
#include "ui/widgets/ui_sefa_area_adapt.h"

namespace Ombrel {

namespace {

// For components without template fields: the empty list means that any field counts as unknown. A
// widget that gains a field needs its own factory instead.
template <class T>
void RegisterPlain(const char* typeName) {
  eng::ComponentRegistry::Register(typeName,
                                   [](eng::GameObject& o, const nlohmann::json& f,
                                      eng::TemplateContext& ctx) -> eng::Component* {
                                     eng::fields::OnlyKnown(f, {}, ctx);
                                     return o.AddComponent<T>();
                                   });
}

}  // namespace

void RegisterWidgetComponents() {
  using nlohmann::json;
  eng::ComponentRegistry::Register(
      "UIBtnBgEffect",
      [](eng::GameObject& o, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"btnBaseImg", "btnBg", "goInBtn"}, ctx);
        auto* effect = o.AddComponent<UIBtnBgEffect>();
        // The reference callbacks keep a weak reference, so one that runs after the component is
        // gone does nothing.
        eng::Ref<UIBtnBgEffect> self(effect);
        ctx.ReferenceComponent<eng::ui::Image>(f, "btnBaseImg", [self](eng::ui::Image& i) {
          if (self) self->btnBaseImg = &i;
        });
        ctx.ReferenceComponent<eng::ui::Image>(f, "btnBg", [self](eng::ui::Image& i) {
          if (self) self->btnBg = &i;
        });
        ctx.ReferenceNode(f, "goInBtn", [self](eng::GameObject& g) {
          if (self) self->goInBtn = &g;
        });
        return effect;
      });
  eng::ComponentRegistry::Register(
      "UIBtnHold",
      [](eng::GameObject& o, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"setHoldDuration", "preHoldTime"}, ctx);
        auto* hold = o.AddComponent<UIBtnHold>();
        eng::fields::Read(f, "setHoldDuration", hold->setHoldDuration, ctx);
        eng::fields::Read(f, "preHoldTime", hold->preHoldTime, ctx);
        // The countdowns are copied after both reads so that they begin with the template's
        // values. With a setHoldDuration of 0.3, the first interval would otherwise risk starting
        // from the default 0.1.
        hold->currentPreHoldTime = hold->preHoldTime;
        hold->currentDuration = hold->setHoldDuration;
        return hold;
      });
  RegisterPlain<UICustomImage>("UICustomImage");
  RegisterPlain<UIPopupClose>("UIPopupClose");
  RegisterPlain<UISefaAreaAdapt>("UISefaAreaAdapt");
}

}  // namespace Ombrel
