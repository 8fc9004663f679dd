#include "engine/templates/core_components.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"

namespace eng {

void RegisterCoreComponents() {
  ComponentRegistry::Register("Marker", [](GameObject& owner, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"label"}, ctx);
    auto* m = owner.AddComponent<Marker>();
    fields::Read(f, "label", m->label, ctx);
    return m;
  });
}

}  // namespace eng
