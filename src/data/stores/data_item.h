#pragma once
// Item types by id with their templates and shared group records (with the groups' pool
// parameters).
#include <vector>

#include "data/stores/data_base.h"
#include "data/stores/item_data.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataItem : public DataBase {
 public:
  ItemData* GetItemData(int id) const { return dicItemData.Find(id); }
  Ombrel::Data::ItemGroupData* GetItemGroupData(int id) const { return dicItemGroupData.Find(id); }
  std::vector<ItemData*> GetAllItemData() const { return dicItemData.Values(); }
  std::vector<Ombrel::Data::ItemGroupData*> GetAllItemGroupData() const {
    return dicItemGroupData.Values();
  }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRItem> dtItem;
  fw::DataTable<DRItemGroup> dtItemGroup;
  RecordMap<ItemData> dicItemData;
  RecordMap<Ombrel::Data::ItemGroupData> dicItemGroupData;
};

}  // namespace Ombrel::Data
