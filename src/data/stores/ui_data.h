/*
 * Joins a form row with its asset path and its group behind read-only getters that read the table
 * rows at each call. The records own neither the rows nor the group, so these must outlive them,
 * and the row pointers must not be null.
 */
#pragma once
// The records of the form tables. A group record is shared by every form of the group.
#include <string>

#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_ui_form.h"
#include "data/tables/dr_ui_group.h"

namespace Ombrel::Data {

class UIGroupData {
 public:
  explicit UIGroupData(const DRUIGroup* row) : dRUIGroup(row) {}
  int Id() const { return dRUIGroup->Id(); }
  const std::string& Name() const { return dRUIGroup->Name(); }
  int Depth() const { return dRUIGroup->Depth(); }

 private:
  const DRUIGroup* dRUIGroup;
};

class UIData {
 public:
  UIData(const DRUIForm* form, const DRAssetsPath* assetsPath, Data::UIGroupData* group)
      : dRUIForm(form), dRAssetsPath(assetsPath), uiGroupData(group) {}
  int Id() const { return dRUIForm->Id(); }
  // Hands out the stored pointer as it is; Data:: is needed because this getter hides the type's
  // name in the class.
  Data::UIGroupData* UIGroupData() const { return uiGroupData; }
  const std::string& AssetPath() const { return dRAssetsPath->AssetPath(); }
  bool AllowMultiInstance() const { return dRUIForm->AllowMultiInstance(); }
  bool PauseCoveredUIForm() const { return dRUIForm->PauseCoveredUIForm(); }

 private:
  const DRUIForm* dRUIForm;
  const DRAssetsPath* dRAssetsPath;
  Data::UIGroupData* uiGroupData;
};

}  // namespace Ombrel::Data
