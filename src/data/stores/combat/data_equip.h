#pragma once
// Weapon families by equipment id.
#include <vector>

#include "data/stores/combat/equip_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataEquip : public DataBase {
 public:
  static constexpr int kBaseEquipId = 100;

  EquipData* GetEquipData(int equipId) const { return dicEquipData.Find(equipId); }
  const RecordMap<EquipData>& GetAllEquipData() const { return dicEquipData; }
  // Every family except the captain's (100), in table order; a new list.
  std::vector<EquipData*> GetAllEquipDataWithoutBase() const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DREquip> drEquip;
  RecordMap<EquipData> dicEquipData;
};

}  // namespace Ombrel::Data
