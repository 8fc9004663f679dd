#pragma once
// Buffs by id.
#include <vector>

#include "data/stores/combat/buff_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataBuff : public DataBase {
 public:
  // The record; an absent id logs an error and gives nullptr.
  BuffData* GetBuffData(int id) const;
  const RecordMap<BuffData>& GetAllBuffData() const { return dicBuffData; }
  // Every buff owned by `equipId`, in table order.
  std::vector<BuffData*> GetEquipBuffs(int equipId) const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRBuff> drBuff;
  RecordMap<BuffData> dicBuffData;
};

}  // namespace Ombrel::Data
