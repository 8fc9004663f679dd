#pragma once
// Sends the framework readers' asset reads (data tables, config, dictionaries: fw::AssetSource)
// through the resource manager's name mapping, so that in the updatable modes they read the
// checked downloads like every other asset. The app calls it once at start-up.
namespace fw {

void RouteAssetSourceThroughResources();

}  // namespace fw
