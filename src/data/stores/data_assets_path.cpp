/*
 * Loads the AssetsPath table and answers lookups of an asset's path by id. The lookups read the
 * handle taken at load, so they work between OnLoad and OnUnload.
 */
#include "data/stores/data_assets_path.h"

#include "framework/core/framework_exception.h"

namespace Ombrel::Data {

void DataAssetsPath::OnPreload() { LoadDataTable("AssetsPath"); }

void DataAssetsPath::OnLoad() { dtAssetPath = GetLoadedTable<DRAssetsPath>(); }

void DataAssetsPath::OnUnload() {
  Tables().DestroyDataTable<DRAssetsPath>();
  dtAssetPath = {};
}

// The reference points into the table, so it must not be kept past OnUnload. Entity records hold
// such an address.
const DRAssetsPath& DataAssetsPath::GetDRAssetsPathByAssetsId(int assetId) const {
  const DRAssetsPath* row = dtAssetPath.GetDataRow(assetId);
  // An unknown id throws here, which stops the load of a store whose row names it.
  if (!row)
    throw fw::FrameworkException("Can not find assetId {0} from data table AssetsPath", assetId);
  return *row;
}

const std::string& DataAssetsPath::GetAssetsPathByAssetsId(int assetId) const {
  return GetDRAssetsPathByAssetsId(assetId).AssetPath();
}

std::vector<DRAssetsPath*> DataAssetsPath::GetAllAssetsPathDataRaw() const {
  return dtAssetPath.GetAllDataRows();
}

fw::DataTable<DRAssetsPath> DataAssetsPath::GetAssetsPathDataTable() const {
  return Tables().GetDataTable<DRAssetsPath>();
}

}  // namespace Ombrel::Data
