#include "engine/render/render_components.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"

namespace eng {

void RegisterRenderComponents() {
  ComponentRegistry::Register("SpriteRenderer", [](GameObject& o, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"sprite", "color", "flipX", "flipY", "sortingLayer", "sortingOrder", "material", "drawMode", "size"},
                      ctx);
    auto* sr = o.AddComponent<SpriteRenderer>();
    sr->sprite = ctx.Asset<Sprite>(f, "sprite", "sprite");
    sr->material = ctx.Asset<Material>(f, "material", "material");
    fields::Read(f, "color", sr->color, ctx);
    fields::Read(f, "flipX", sr->flipX, ctx);
    fields::Read(f, "flipY", sr->flipY, ctx);
    fields::Read(f, "sortingLayer", sr->sortingLayerId, ctx);
    fields::Read(f, "sortingOrder", sr->order, ctx);
    fields::ReadEnum(f, "drawMode", sr->drawMode,
                     {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}}, ctx);
    fields::Read(f, "size", sr->size, ctx);
    return sr;
  });
  ComponentRegistry::Register("Camera", [](GameObject& o, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"orthographicSize", "backgroundColor", "depth", "clearFlags", "cullingMask"}, ctx);
    auto* cam = o.AddComponent<Camera>();
    fields::Read(f, "orthographicSize", cam->orthographicSize, ctx);
    fields::Read(f, "backgroundColor", cam->backgroundColor, ctx);
    fields::Read(f, "depth", cam->depth, ctx);
    fields::ReadEnum(f, "clearFlags", cam->clearFlags,
                     {{"SolidColor", CameraClear::SolidColor}, {"Nothing", CameraClear::Nothing}}, ctx);
    int mask = -1;
    fields::Read(f, "cullingMask", mask, ctx);
    cam->cullingMask = static_cast<uint32_t>(mask);
    return cam;
  });
}

}  // namespace eng
