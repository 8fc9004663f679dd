/*
 * Installs a reader that resolves an asset name through the resource manager, reads the whole file
 * and calls done exactly once before returning, with either the bytes or the error text.
 */
#include "framework/resource/asset_source_route.h"

#include "framework/core/framework_module.h"
#include "framework/file/asset_source.h"
#include "framework/resource/resource_manager.h"

namespace fw {

void RouteAssetSourceThroughResources() {
  AssetSource::SetReader([](const std::string& assetName, int, AssetSource::Done done) {
    std::string error;
    std::string path = ModuleRegistry::Get<ResourceManager>().ResolveFile(assetName, &error);
    std::string bytes;
    if (path.empty() || !ReadWholeFile(path, bytes, error)) return done(false, {}, error);
    done(true, std::move(bytes), {});
  });
}

}  // namespace fw
