/*
 * Registers a builder for each developer tool component under the type name that templates use. A
 * builder states which fields it accepts, adds the component to the owner, copies the template's
 * values into it and returns it. References to other scene objects are not resolved in place: they
 * are handed to the template context with a callback that fills them in.
 */
#include "ui/devtools/devtool_components.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "ui/devtools/draw_line.h"
#include "ui/devtools/draw_lines.h"
#include "ui/devtools/hollow_out_room.h"
#include "ui/devtools/map_grid_draw.h"
#include "ui/devtools/marker_tool.h"

namespace Ombrel {

using nlohmann::json;

void RegisterDevToolComponents() {
  eng::ComponentRegistry::Register(
      "DrawLine",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        // The empty list says that DrawLine takes no fields of its own.
        eng::fields::OnlyKnown(f, {}, ctx);
        return owner.AddComponent<DrawLine>();
      });
  eng::ComponentRegistry::Register(
      "DrawLines",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        // This list and the reads below belong together: a new field has to be added to both.
        eng::fields::OnlyKnown(f, {"canvasImage", "lineColor", "lineWidth"}, ctx);
        auto* tool = owner.AddComponent<DrawLines>();
        eng::fields::Read(f, "lineColor", tool->lineColor, ctx);
        eng::fields::Read(f, "lineWidth", tool->lineWidth, ctx);
        // The callback may run after this builder has returned, so it holds a Ref and checks it
        // instead of relying on the bare pointer.
        eng::Ref<DrawLines> self(tool);
        ctx.ReferenceComponent<eng::ui::Image>(f, "canvasImage", [self](eng::ui::Image& image) {
          if (self) self->canvasImage = eng::Ref<eng::ui::Image>(&image);
        });
        return tool;
      });
  eng::ComponentRegistry::Register(
      "MapGridDraw",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"lineMat", "lineColor", "mouseOverColor"}, ctx);
        auto* grid = owner.AddComponent<MapGridDraw>();
        // The field names an asset, so it goes through the context's asset lookup and not through
        // the plain value read used for the colours.
        grid->lineMat = ctx.Asset<eng::Material>(f, "lineMat", "material");
        eng::fields::Read(f, "lineColor", grid->lineColor, ctx);
        eng::fields::Read(f, "mouseOverColor", grid->mouseOverColor, ctx);
        return grid;
      });
  eng::ComponentRegistry::Register(
      "MarkerTool",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"radius", "color"}, ctx);
        auto* marker = owner.AddComponent<MarkerTool>();
        eng::fields::Read(f, "radius", marker->radius, ctx);
        eng::fields::Read(f, "color", marker->color, ctx);
        return marker;
      });
  eng::ComponentRegistry::Register(
      "HollowOutRoom",
      [](eng::GameObject& owner, const json& f, eng::TemplateContext& ctx) -> eng::Component* {
        eng::fields::OnlyKnown(f, {"inner_trans", "realtimeRefresh", "color", "raycastTarget"},
                               ctx);
        auto* mask = owner.AddComponent<HollowOutRoom>();
        eng::fields::Read(f, "realtimeRefresh", mask->realtimeRefresh, ctx);
        // The colour sits behind a getter and setter, so it is read into a local copy and handed
        // back through SetColor. The copy starts from the component's current colour, so that
        // colour stays if the read leaves the copy untouched.
        eng::Color color = mask->color();
        eng::fields::Read(f, "color", color, ctx);
        mask->SetColor(color);
        eng::fields::Read(f, "raycastTarget", mask->raycastTarget, ctx);
        eng::Ref<HollowOutRoom> self(mask);
        // The hole follows another object in the scene, so it is set up in the callback, once that
        // object is known. The order counts: the inner rect is set first, the bounds are then
        // calculated from it, and only then is the mesh marked for rebuilding.
        ctx.ReferenceNode(f, "inner_trans", [self](eng::GameObject& target) {
          if (!self) return;
          self->SetInnerRect(&target);
          self->CalcBounds();  // the hole of the object as placed when the scene is built
          self->SetVerticesDirty();
        });
        return mask;
      });
}

}  // namespace Ombrel
