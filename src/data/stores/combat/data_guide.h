#pragma once
// Guide steps by id, grouped: each group's ids ascending, and the PrevGroup of its first row.
#include <map>
#include <vector>

#include "data/stores/combat/guide_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataGuide : public DataBase {
 public:
  GuideData* GetGuideData(int id) const { return dicGuideData.Find(id); }
  // Every guide id, in table order; a new list.
  std::vector<int> GetAllData() const;
  // The group's ids ascending, or nullptr.
  const std::vector<int>* GetGroup(int groupId) const;
  // The id at `index` of the group; 0 when the group is absent or the index outside it.
  int GetGuideIdByGroupIndex(int groupId, int index) const;
  GuideData* GetGuideDataByGroupIndex(int groupId, int index) const;
  // The group's PrevGroup, or -1 when the group has no rows.
  int GetPrevGroup(int groupId) const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRGuide> drGuide;
  RecordMap<GuideData> dicGuideData;
  std::map<int, std::vector<int>> dicGroup;
  std::map<int, int> dicPrevGroup;
};

}  // namespace Ombrel::Data
