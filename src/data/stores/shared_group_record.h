#pragma once
// Group and play-parameter records are shared: the first row that names a group makes its record
// from the group table, later rows reuse it; a group that no row names gets none.
#include <memory>
#include <string>
#include <string_view>

#include "data/stores/record_map.h"
#include "framework/core/framework_exception.h"
#include "framework/datatable/data_table.h"

namespace Ombrel::Data {

// The record of group `groupId`; throws "Can not find <GroupTable> id :<groupId>" when the group
// table has no such row. `make` builds a record from the group row.
template <class GroupRecord, class GroupRow, class Make>
GroupRecord* SharedGroupRecord(RecordMap<GroupRecord>& records,
                               const fw::DataTable<GroupRow>& table, int groupId, Make make) {
  if (GroupRecord* record = records.Find(groupId)) return record;
  const GroupRow* row = table.GetDataRow(groupId);
  if (!row) {
    throw fw::FrameworkException("Can not find " + std::string(GroupRow::kTableName) +
                                 " id :" + std::to_string(groupId));
  }
  return &records.Add(groupId, make(row));
}

}  // namespace Ombrel::Data
