/*
 * Turns a table name into a row class and an instance name, has the data table manager create the
 * table, then starts reading its asset. Each failed check returns before the read starts, so the
 * row classes must be registered beforehand.
 */
#include <string>
#include <vector>

#include "base/assets/asset_utility.h"
#include "data/tables/data_table_extension.h"
#include "data/tables/text_cells.h"
#include "framework/core/class_registry.h"
#include "framework/datatable/data_row_base.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {
constexpr int kDataTableLoadPriority = 100;
}

void DataTableExtension::LoadDataTable(fw::DataTableManager& dataTableManager,
                                       std::string_view dataTableName,
                                       std::string_view /*dataTableAssetName*/, void* userData) {
  if (dataTableName.empty()) {
    fw::Log::Warning("Data table name is invalid.");
    return;
  }
  std::vector<std::string_view> parts = TextCells::Split(dataTableName, '_');
  // At most one underscore fits: "Buff_Extra" gives class part "Buff" and instance "Extra", while
  // "Buff_Extra_2" has three parts and is refused.
  if (parts.size() >= 3) {
    fw::Log::Warning("Data table name is invalid.");
    return;
  }
  std::string rowClassName = std::string(DataRowClassPrefixName) + std::string(parts[0]);
  const auto* entry = fw::ClassRegistry::Find(rowClassName);
  // The created row is dropped at once; it only shows that the registered class yields a
  // DataRowBase.
  if (!entry || !fw::ClassRegistry::Create<fw::DataRowBase>(rowClassName)) {
    fw::Log::Warning("Can not get data row type with class name '{0}'.", rowClassName);
    return;
  }
  std::string instanceName = parts.size() == 2 ? std::string(parts[1]) : std::string();
  fw::DataTableBase* table = dataTableManager.CreateDataTable(rowClassName, instanceName);
  if (!table) return;  // the manager has logged why
  table->ReadData(AssetUtility::GetDataTableAsset(std::string(dataTableName), true),
                  kDataTableLoadPriority, userData);
}

}  // namespace Ombrel
