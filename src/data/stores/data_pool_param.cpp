/*
 * Turns the PoolParam rows into records by id; it must load before the stores whose groups look
 * their parameters up here.
 */
#include "data/stores/data_pool_param.h"

namespace Ombrel::Data {

void DataPoolParam::OnPreload() { LoadDataTable("PoolParam"); }

void DataPoolParam::OnLoad() {
  dtPoolParam = GetLoadedTable<DRPoolParam>();
  dicPoolParam.Clear();
  for (DRPoolParam* row : dtPoolParam.GetAllDataRows())
    dicPoolParam.Add(row->Id(), std::make_unique<PoolParamData>(row));
}

void DataPoolParam::OnUnload() {
  Tables().DestroyDataTable<DRPoolParam>();
  dtPoolParam = {};
  dicPoolParam.Clear();
}

}  // namespace Ombrel::Data
