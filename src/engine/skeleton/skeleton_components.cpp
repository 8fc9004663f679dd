/*
 * Turns template JSON and skeleton files into live components and data. Each registered factory
 * adds its component, reads its own fields, then leaves the shared ones to ReadPlayerFields, which
 * checks names against the data and hands it over. Skeleton files load in two steps:
 * LoadSkeletonFile parses, and ResolveSkeletonSprites fills in the sprites once the atlases exist.
 */
#include "engine/skeleton/skeleton_components.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_validator.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

// Fields both skeleton components read; the data is set last so it starts as written.
void ReadPlayerFields(SkeletonPlayer& p, FieldReader& read) {
  auto data = read.Asset<SkeletonData>("skeleton", "skeleton data", true);
  read("skin", p.initialSkin);
  read("animation", p.startAnimation);
  read("loop", p.startLoop);
  read("timeScale", p.timeScale);
  read("unscaledTime", p.unscaledTime);
  read("color", p.skeletonColor);
  bool fill = false;
  read("fill", fill);
  if (fill) p.UseFillMaterial();
  // Without data there is nothing to check the names against; the fields already read stay set.
  if (!data) return;
  // An empty name means none was asked for and passes.
  if (!p.initialSkin.empty() && !data->FindSkin(p.initialSkin))
    read.context().Error("field 'skin': skeleton '" + data->name() + "' has no skin '" +
                         p.initialSkin + "'");
  if (!p.startAnimation.empty() && !data->FindAnimation(p.startAnimation))
    read.context().Error("field 'animation': skeleton '" + data->name() + "' has no animation '" +
                         p.startAnimation + "'");
  // HasErrors covers the whole context, so an error from an earlier field also leaves the player
  // without data.
  if (!read.context().HasErrors()) p.SetSkeletonData(data);
}

}  // namespace

void RegisterSkeletonComponents() {
  ComponentRegistry::Register("SkeletonAnimation",
                              [](GameObject& owner, FieldReader& read) -> Component* {
                                auto* s = owner.AddComponent<SkeletonAnimation>();
                                read("sortingLayer", s->sortingLayerId);
                                read("order", s->order);
                                ReadPlayerFields(*s, read);
                                return s;
                              });
  ComponentRegistry::Register("SkeletonGraphic",
                              [](GameObject& owner, FieldReader& read) -> Component* {
                                ui::RectTransform::Of(owner);
                                auto* s = owner.AddComponent<SkeletonGraphic>();
                                read("scale", s->scale);
                                read("raycastTarget", s->raycastTarget);
                                ReadPlayerFields(*s, read);
                                return s;
                              });
}

// Both steps report through error, so a null result has its message whichever failed.
std::shared_ptr<SkeletonData> LoadSkeletonFile(const std::filesystem::path& file, std::string name,
                                               std::string& error) {
  nlohmann::json doc;
  if (!ReadJsonFile(file, doc, error)) return nullptr;
  return SkeletonData::Parse(doc, std::move(name), error);
}

}  // namespace eng

namespace eng {

std::vector<std::string> ResolveSkeletonSprites(
    SkeletonData& data, const std::function<SpriteAtlasPtr(std::string_view atlas)>& atlasByName) {
  return data.ResolveSprites([&](std::string_view name) -> SpritePtr {
    // Splits at the first slash: "Turret/parts/gun" asks atlas "Turret" for "parts/gun". A name
    // without a slash, or an atlas that is not there, gives null, which ResolveSprites lists as
    // missing.
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    SpriteAtlasPtr atlas = atlasByName(name.substr(0, slash));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
  });
}

}  // namespace eng
