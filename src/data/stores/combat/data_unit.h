/*
 * Pairs the unit table with the map that owns its records. Pointers and the map reference given
 * out here must not be relied on across a reload or unload.
 */
#pragma once
// Unit rows by id.
#include "data/stores/combat/unit_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataUnit : public DataBase {
 public:
  UnitData* GetUnitData(int id) const { return dicUnitData.Find(id); }
  const RecordMap<UnitData>& GetAllData() const { return dicUnitData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRUnit> drUnit;
  RecordMap<UnitData> dicUnitData;
};

}  // namespace Ombrel::Data
