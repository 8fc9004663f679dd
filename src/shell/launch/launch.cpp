/*
 * Prepares what the launcher scene needs and then builds it. Component types, classes and decoders
 * go into registries, and the asset provider learns how a short name in a template becomes an
 * asset path. LoadLauncherScene relies on that set-up, because the instantiator it creates works
 * through the same default provider.
 */
#include "shell/launch/launch.h"

#include "base/assets/skeleton_load_manage.h"
#include "data/stores/catalogue_stores.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/templates/template_instantiator.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_asset_provider.h"
#include "framework/resource/resource_manager.h"
#include "shell/procedures/startup/register_procedures.h"
#include "shell/services/service_settings.h"

namespace Ombrel {

void RegisterShell() {
  RegisterStartupProcedures();
  Data::RegisterCatalogueStores();
}

void ConfigureShellAssets() {
  fw::ResourceManager& resources = fw::ModuleRegistry::Get<fw::ResourceManager>();
  // The "json" decoder must be registered before this runs, since both registrations below
  // dereference what Find("json") returns.
  fw::AssetDecoders& decoders = resources.decoders();
  // ".asset" files (skeleton data, font descriptors) are JSON documents.
  if (!decoders.Find("asset"))
    decoders.Register("asset", fw::AssetKind::Json, *decoders.Find("json"));
  // A decoder that is already present is kept, so a repeated call does not replace it. The lambda
  // owns a copy of the JSON decoder and so does not depend on the table's entry staying in place.
  if (!decoders.Find("mat"))
    decoders.Register(
        "mat", fw::AssetKind::Material,
        [json = *decoders.Find("json")](const std::string& name, const std::string& path,
                                        std::string& error) -> fw::AssetPtr {
          // On failure the JSON decoder's own error text is passed on through the shared error
          // string.
          fw::AssetPtr doc = json(name, path, error);
          if (!doc) return nullptr;
          const nlohmann::json& j = doc->As<fw::JsonAsset>()->json();
          // The type tests come before get, which would throw on a name that is not a string. Only
          // "name" is used; other members of the document are ignored.
          if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            error = "Material '" + name + "' has no name.";
            return nullptr;
          }
          return std::make_shared<fw::EngineAsset<eng::Material>>(
              name, fw::AssetKind::Material, eng::Material::Create(j["name"].get<std::string>()));
        });

  fw::ResourceAssetProvider& provider = fw::DefaultAssetProvider();
  // {0} stands for the name a template gives: a font called "Main" is looked up as
  // Assets/GameMain/Fonts/Main.ttf.
  provider.SetSpriteAtlasPattern("Assets/GameMain/Res/Atlas/{0}.atlas");
  provider.SetAssetPattern<eng::Font>("Assets/GameMain/Fonts/{0}.ttf", fw::AssetKind::Font);
  provider.SetAssetPattern<eng::Material>("Assets/GameMain/Res/Materials/UI/{0}.mat",
                                          fw::AssetKind::Material);
  // Skeleton data needs a resolver instead of a pattern because the loaded JSON must still be
  // parsed into SkeletonData. The name "hero" loads Assets/GameMain/Res/Skeleton/hero.asset,
  // decoded as JSON through the "asset" registration above.
  provider.SetResolver<eng::SkeletonData>(
      [](std::string_view name, fw::ResourceManager& r) -> std::shared_ptr<eng::SkeletonData> {
        std::string path = fw::Log::Format("Assets/GameMain/Res/Skeleton/{0}.asset", name);
        std::string error;
        fw::AssetPtr asset = r.LoadAssetNow(path, fw::AssetKind::Json, &error);
        if (!asset) return nullptr;
        auto data =
            SkeletonLoadManage::Parse(asset->As<fw::JsonAsset>()->json(), std::string(name), error);
        if (!data) fw::Log::Error("{0}", error);
        return data;
      });
}

bool LoadLauncherScene(eng::World& world, const std::string& assetPath) {
  // The service components read their keys when they are made.
  ServiceSettings::Load();
  // The scene is created and made active before it is filled. If the build fails, this function
  // returns false without removing it.
  eng::Scene& scene = world.CreateScene("Launcher");
  world.SetActiveScene(scene);
  eng::TemplateInstantiator instantiator(world, fw::DefaultAssetProvider());
  eng::SceneLoadResult result = instantiator.LoadScene(assetPath, scene);
  if (!result) {
    fw::Log::Error("Can not build the launcher scene '{0}': {1}", assetPath, result.ErrorText());
    return false;
  }
  return true;
}

}  // namespace Ombrel
