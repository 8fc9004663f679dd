#pragma once
// Every row class of the game, by table name, for the tools and for class registration.
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/table_row.h"

namespace Ombrel {

struct RowClassInfo {
  std::string_view tableName;  // "Buff"; the class's full name is "Ombrel.DR" + tableName
  std::unique_ptr<TableRow> (*create)();
  void (*registerClass)();  // registers the class under its full name
};

const std::vector<RowClassInfo>& AllRowClasses();
// The row class of a table, or nullptr. `tableName` may carry an instance part ("Buff_Extra" is
// a table of DRBuff).
const RowClassInfo* FindRowClass(std::string_view tableName);
// Registers every row class with the class registry as "Ombrel.DR<Table>"; call once at start-up
// (again is harmless).
void RegisterDataRowClasses();

}  // namespace Ombrel
