#pragma once
// Every asset id and its full path. Stores that name assets by id resolve them here while they
// load, so this store is listed before them.
#include <string>
#include <vector>

#include "data/stores/data_base.h"
#include "data/tables/dr_assets_path.h"

namespace Ombrel::Data {

class DataAssetsPath : public DataBase {
 public:
  // The row of `assetId`; throws "Can not find assetId {0} from data table AssetsPath".
  const DRAssetsPath& GetDRAssetsPathByAssetsId(int assetId) const;
  // That row's AssetPath; throws as above.
  const std::string& GetAssetsPathByAssetsId(int assetId) const;
  std::vector<DRAssetsPath*> GetAllAssetsPathDataRaw() const;
  // The table, asked anew from the framework's data tables.
  fw::DataTable<DRAssetsPath> GetAssetsPathDataTable() const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRAssetsPath> dtAssetPath;
};

}  // namespace Ombrel::Data
