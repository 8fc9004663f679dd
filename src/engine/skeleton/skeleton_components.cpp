#include "engine/skeleton/skeleton_components.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_validator.h"

namespace eng {
namespace {

// Fields both skeleton components read; the data is set last so it starts as written.
void ReadPlayerFields(SkeletonPlayer& p, const nlohmann::json& f, TemplateContext& ctx) {
  auto data = ctx.Asset<SkeletonData>(f, "skeleton", "skeleton data", true);
  fields::Read(f, "skin", p.initialSkin, ctx);
  fields::Read(f, "animation", p.startAnimation, ctx);
  fields::Read(f, "loop", p.startLoop, ctx);
  fields::Read(f, "timeScale", p.timeScale, ctx);
  fields::Read(f, "unscaledTime", p.unscaledTime, ctx);
  fields::Read(f, "color", p.skeletonColor, ctx);
  bool fill = false;
  fields::Read(f, "fill", fill, ctx);
  if (fill) p.UseFillMaterial();
  if (!data) return;
  if (!p.initialSkin.empty() && !data->FindSkin(p.initialSkin))
    ctx.Error("field 'skin': skeleton '" + data->name() + "' has no skin '" + p.initialSkin + "'");
  if (!p.startAnimation.empty() && !data->FindAnimation(p.startAnimation))
    ctx.Error("field 'animation': skeleton '" + data->name() + "' has no animation '" + p.startAnimation + "'");
  if (!ctx.HasErrors()) p.SetSkeletonData(data);
}

}  // namespace

void RegisterSkeletonComponents() {
  ComponentRegistry::Register(
      "SkeletonAnimation", [](GameObject& owner, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
        fields::OnlyKnown(f, {"skeleton", "skin", "animation", "loop", "timeScale", "unscaledTime", "color", "fill",
                              "sortingLayer", "order"},
                          ctx);
        auto* s = owner.AddComponent<SkeletonAnimation>();
        fields::Read(f, "sortingLayer", s->sortingLayerId, ctx);
        fields::Read(f, "order", s->order, ctx);
        ReadPlayerFields(*s, f, ctx);
        return s;
      });
  ComponentRegistry::Register(
      "SkeletonGraphic", [](GameObject& owner, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
        fields::OnlyKnown(f, {"skeleton", "skin", "animation", "loop", "timeScale", "unscaledTime", "color", "fill",
                              "scale", "raycastTarget"},
                          ctx);
        ui::RectTransform::Of(owner);
        auto* s = owner.AddComponent<SkeletonGraphic>();
        fields::Read(f, "scale", s->scale, ctx);
        fields::Read(f, "raycastTarget", s->raycastTarget, ctx);
        ReadPlayerFields(*s, f, ctx);
        return s;
      });
}

std::shared_ptr<SkeletonData> LoadSkeletonFile(const std::filesystem::path& file, std::string name, std::string& error) {
  nlohmann::json doc;
  if (!ReadJsonFile(file, doc, error)) return nullptr;
  return SkeletonData::Parse(doc, std::move(name), error);
}

}  // namespace eng

namespace eng {

std::vector<std::string> ResolveSkeletonSprites(SkeletonData& data,
                                                const std::function<SpriteAtlasPtr(std::string_view atlas)>& atlasByName) {
  return data.ResolveSprites([&](std::string_view name) -> SpritePtr {
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    SpriteAtlasPtr atlas = atlasByName(name.substr(0, slash));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
  });
}

}  // namespace eng
