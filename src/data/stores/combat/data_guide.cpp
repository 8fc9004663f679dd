/*
 * Loads guide steps and indexes them by id and by group. OnLoad fills the three maps in one pass,
 * and the group lookups build on each other: index to id, then id to record.
 */
#include "data/stores/combat/data_guide.h"

#include <algorithm>

namespace Ombrel::Data {

std::vector<int> DataGuide::GetAllData() const {
  std::vector<int> ids;
  for (GuideData* guide : dicGuideData.Values()) ids.push_back(guide->Id());
  return ids;
}

// The pointer leads into dicGroup and is valid until the next load or unload.
const std::vector<int>* DataGuide::GetGroup(int groupId) const {
  auto it = dicGroup.find(groupId);
  return it == dicGroup.end() ? nullptr : &it->second;
}

int DataGuide::GetGuideIdByGroupIndex(int groupId, int index) const {
  const std::vector<int>* group = GetGroup(groupId);
  if (!group || index < 0 || index >= static_cast<int>(group->size())) return 0;
  return (*group)[static_cast<size_t>(index)];
}

GuideData* DataGuide::GetGuideDataByGroupIndex(int groupId, int index) const {
  int id = GetGuideIdByGroupIndex(groupId, index);
  // An id of 0 stands for no such position, so it never reaches the map.
  return id > 0 ? GetGuideData(id) : nullptr;
}

int DataGuide::GetPrevGroup(int groupId) const {
  auto it = dicPrevGroup.find(groupId);
  return it == dicPrevGroup.end() ? -1 : it->second;
}

void DataGuide::OnPreload() { LoadDataTable("Guide"); }

void DataGuide::OnLoad() {
  drGuide = GetLoadedTable<DRGuide>();
  dicGuideData.Clear();
  dicGroup.clear();
  dicPrevGroup.clear();
  // If group 3 has rows 12, 10 and 11 in that order, its ids become 10, 11, 12, but its PrevGroup
  // comes from row 12, not from the smallest id.
  for (DRGuide* row : drGuide.GetAllDataRows()) {
    dicGuideData.Add(row->Id(), std::make_unique<GuideData>(row));
    dicGroup[row->Group()].push_back(row->Id());
    dicPrevGroup.emplace(row->Group(), row->PrevGroup());  // the group's first row decides
  }
  for (auto& [group, ids] : dicGroup) std::sort(ids.begin(), ids.end());
}

void DataGuide::OnUnload() {
  Tables().DestroyDataTable<DRGuide>();
  drGuide = {};
  dicGuideData.Clear();
  dicGroup.clear();
  dicPrevGroup.clear();
}

}  // namespace Ombrel::Data
