/*
 * Holds the loaded table next to the map that owns the node records. The lookups hand out pointers
 * and a reference into that map, so callers must not keep records across OnLoad or OnUnload, which
 * both clear it.
 */
#pragma once
// The captain's skill tree by node id.
#include "data/stores/combat/captain_skill_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataCaptainSkillTree : public DataBase {
 public:
  CaptainSkillTreeData* GetCaptainSkillTreeData(int id) const {
    return dicCaptainSkillTreeData.Find(id);
  }
  const RecordMap<CaptainSkillTreeData>& GetAllData() const { return dicCaptainSkillTreeData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRCaptainSkillTree> drCaptainSkillTree;
  RecordMap<CaptainSkillTreeData> dicCaptainSkillTreeData;
};

}  // namespace Ombrel::Data
