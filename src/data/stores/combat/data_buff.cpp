/*
 * Keeps one BuffData for each row of the Buff table. OnPreload requests the table, OnLoad wraps
 * its rows and OnUnload drops both, so a record pointer is good only until the next load or
 * unload.
 */
#include "data/stores/combat/data_buff.h"

#include "framework/core/framework_exception.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

BuffData* DataBuff::GetBuffData(int id) const {
  BuffData* record = dicBuffData.Find(id);
  if (!record) fw::Log::Error("未找到对应BUff buffId: {0}", id);
  return record;
}

std::vector<BuffData*> DataBuff::GetEquipBuffs(int equipId) const {
  std::vector<BuffData*> out;
  for (BuffData* buff : dicBuffData.Values())
    if (buff->BuffEquipment() == equipId) out.push_back(buff);
  return out;
}

void DataBuff::OnPreload() { LoadDataTable("Buff"); }

void DataBuff::OnLoad() {
  drBuff = GetLoadedTable<DRBuff>();
  dicBuffData.Clear();
  for (DRBuff* row : drBuff.GetAllDataRows()) {
    // A negative weight would make every weighted draw of the level-up offer come back empty.
    if (row->BuffWeight() < 0)
      throw fw::FrameworkException("Buff {0} has a negative BuffWeight ({1}).", row->Id(),
                                   row->BuffWeight());
    dicBuffData.Add(row->Id(), std::make_unique<BuffData>(row));
  }
}

void DataBuff::OnUnload() {
  Tables().DestroyDataTable<DRBuff>();
  // The records still point at rows of the destroyed table here. Clearing them frees only their
  // own lists, since BuffData does not own its row.
  drBuff = {};
  dicBuffData.Clear();
}

}  // namespace Ombrel::Data
