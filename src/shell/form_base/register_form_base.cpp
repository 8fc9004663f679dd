/*
 * Makes the form base's classes known by name, so that configuration and templates can create
 * them. The group helper goes into the class registry; UIBehavior and the form types go into the
 * component registry, the latter through one shared factory.
 */
#include "shell/form_base/register_form_base.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/class_registry.h"
#include "shell/form_base/gui_form_ex.h"
#include "shell/form_base/gui_group_helper.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

namespace detail {

// The add pointer is captured by value, so the registered factory stays valid after this call
// returns. One non-template body serves every form class, and only the small lambda in
// RegisterFormType differs by type.
void RegisterFormFactory(const std::string& typeName, eng::Component* (*add)(eng::GameObject&)) {
  eng::ComponentRegistry::Register(typeName,
                                   [add](eng::GameObject& o, const nlohmann::json& f,
                                         eng::TemplateContext& ctx) -> eng::Component* {
                                     // The list of known fields is empty, so whatever field a
                                     // template gives here counts as unknown.
                                     eng::fields::OnlyKnown(f, {}, ctx);
                                     eng::ui::RectTransform::Of(o);
                                     return add(o);
                                   });
}

}  // namespace detail

void RegisterFormBase() {
  fw::ClassRegistry::Register<GuiGroupHelper>("Ombrel.GuiGroupHelper");
  // Registered directly and not through RegisterFormFactory, so it makes no RectTransform call on
  // its object.
  eng::ComponentRegistry::Register("UIBehavior",
                                   [](eng::GameObject& o, const nlohmann::json& f,
                                      eng::TemplateContext& ctx) -> eng::Component* {
                                     eng::fields::OnlyKnown(f, {}, ctx);
                                     return o.AddComponent<UIBehavior>();
                                   });
  // A form with no behaviour of its own yet: it opens, shows its template and closes.
  RegisterFormType<GuiFormEx>("GuiFormEx");
}

}  // namespace Ombrel
