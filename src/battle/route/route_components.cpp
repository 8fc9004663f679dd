/*
 * Gives the template system one factory per route component, keyed by type name. Each factory
 * checks the field names, adds the component to the owner and returns it; only the mask component
 * also reads values from the template.
 */
#include "battle/route/route_components.h"

#include "battle/route/alpha_mix.h"
#include "battle/route/camera_control.h"
#include "battle/route/level_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"

namespace Ombrel {

void RegisterRouteComponents() {
  using nlohmann::json;
  eng::ComponentRegistry::Register(
      "LevelManager",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        // The empty list means this component takes no template fields; its object references are
        // looked up in Awake instead.
        eng::fields::OnlyKnown(f, {}, ctx);
        return owner.AddComponent<LevelManager>();
      });
  eng::ComponentRegistry::Register(
      "CameraControl",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {}, ctx);
        return owner.AddComponent<CameraControl>();
      });
  eng::ComponentRegistry::Register(
      "AlphaMix",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"maskSize", "brushColor", "blankColor"}, ctx);
        auto* mix = owner.AddComponent<AlphaMix>();
        eng::fields::Read(f, "maskSize", mix->maskSize, ctx);
        eng::fields::Read(f, "brushColor", mix->brushColor, ctx);
        eng::fields::Read(f, "blankColor", mix->blankColor, ctx);
        // Tested after the read, on whatever the component now holds, so a default is checked too.
        // 16 and 8192 themselves pass. The component is still returned after an error, which is
        // reported through the context.
        if (mix->maskSize < 16 || mix->maskSize > 8192)
          ctx.Error("field 'maskSize': 16 to 8192 pixels");
        return mix;
      });
}

}  // namespace Ombrel
