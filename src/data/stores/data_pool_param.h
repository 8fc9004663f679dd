#pragma once
// Instance-pool parameters by id; the entity and item stores take their groups' values here.
#include <vector>

#include "data/stores/data_base.h"
#include "data/stores/pool_param_data.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataPoolParam : public DataBase {
 public:
  PoolParamData* GetPoolParamData(int id) const { return dicPoolParam.Find(id); }
  std::vector<PoolParamData*> GetAllPoolParamData() const { return dicPoolParam.Values(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRPoolParam> dtPoolParam;
  RecordMap<PoolParamData> dicPoolParam;
};

}  // namespace Ombrel::Data
