/*
 * Builds the form records from the UIForm and UIGroup tables and the asset paths, which must be
 * loaded beforehand.
 */
#include "data/stores/data_ui.h"

#include "data/stores/data_assets_path.h"
#include "data/stores/shared_group_record.h"

namespace Ombrel::Data {

void DataUI::OnPreload() {
  LoadDataTable("UIForm");
  LoadDataTable("UIGroup");
}

void DataUI::OnLoad() {
  dtUIForm = GetLoadedTable<DRUIForm>();
  dtUIGroup = GetLoadedTable<DRUIGroup>();
  dicUIData.Clear();
  dicUIGroupData.Clear();
  for (DRUIForm* row : dtUIForm.GetAllDataRows()) {
    // The group record is found or built before the form's own, because the form's constructor
    // takes its pointer.
    auto* group = SharedGroupRecord(
        dicUIGroupData, dtUIGroup, row->UIGroupId(),
        [](const DRUIGroup* g) { return std::make_unique<Ombrel::Data::UIGroupData>(g); });
    const DRAssetsPath& asset =
        GetData<DataAssetsPath>()->GetDRAssetsPathByAssetsId(row->AssetId());
    dicUIData.Add(row->Id(), std::make_unique<UIData>(row, &asset, group));
  }
}

void DataUI::OnUnload() {
  Tables().DestroyDataTable<DRUIForm>();
  Tables().DestroyDataTable<DRUIGroup>();
  dtUIForm = {};
  dtUIGroup = {};
  // Form records hold pointers to group records, so both maps are emptied in the same step.
  dicUIData.Clear();
  dicUIGroupData.Clear();
}

}  // namespace Ombrel::Data
