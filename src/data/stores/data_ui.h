#pragma once
// Forms by id with their templates and shared group records; only groups that some form names get a
// record.
#include <vector>

#include "data/stores/data_base.h"
#include "data/stores/record_map.h"
#include "data/stores/ui_data.h"

namespace Ombrel::Data {

class DataUI : public DataBase {
 public:
  UIData* GetUIData(int id) const { return dicUIData.Find(id); }
  Ombrel::Data::UIGroupData* GetUIGroupData(int id) const { return dicUIGroupData.Find(id); }
  std::vector<UIData*> GetAllUIData() const { return dicUIData.Values(); }
  std::vector<Ombrel::Data::UIGroupData*> GetAllUIGroupData() const {
    return dicUIGroupData.Values();
  }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRUIForm> dtUIForm;
  fw::DataTable<DRUIGroup> dtUIGroup;
  RecordMap<UIData> dicUIData;
  RecordMap<Ombrel::Data::UIGroupData> dicUIGroupData;
};

}  // namespace Ombrel::Data
