/*
 * Ties the catalogue store classes to their text names and registers the row classes in the same
 * call, so that one call prepares both.
 */
#include "data/stores/catalogue_stores.h"

#include "data/stores/data_assets_path.h"
#include "data/stores/data_entity.h"
#include "data/stores/data_item.h"
#include "data/stores/data_pool_param.h"
#include "data/stores/data_scene.h"
#include "data/stores/data_setting.h"
#include "data/stores/data_sound.h"
#include "data/stores/data_ui.h"
#include "data/tables/row_classes.h"
#include "framework/core/class_registry.h"

namespace Ombrel::Data {

void RegisterCatalogueStores() {
  // The stores request their tables by row class name.
  RegisterDataRowClasses();
  // The name is a plain string that does not follow the class. Renaming a class leaves its lookup
  // name as it was until the text here is changed too.
  fw::ClassRegistry::Register<DataAssetsPath>("Ombrel.Data.DataAssetsPath");
  fw::ClassRegistry::Register<DataPoolParam>("Ombrel.Data.DataPoolParam");
  fw::ClassRegistry::Register<DataScene>("Ombrel.Data.DataScene");
  fw::ClassRegistry::Register<DataSound>("Ombrel.Data.DataSound");
  fw::ClassRegistry::Register<DataUI>("Ombrel.Data.DataUI");
  fw::ClassRegistry::Register<DataEntity>("Ombrel.Data.DataEntity");
  fw::ClassRegistry::Register<DataItem>("Ombrel.Data.DataItem");
  fw::ClassRegistry::Register<DataSetting>("Ombrel.Data.DataSetting");
}

}  // namespace Ombrel::Data
