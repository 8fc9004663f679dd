#pragma once
// The build's compiled data tables (OMBREL_ASSETS/GameMain/DataTables/<Name>.bytes), parsed into a
// manager through the game's row classes. A missing or unreadable table is a test failure naming
// it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/tables/row_classes.h"
#include "framework/datatable/data_table_manager.h"

namespace Ombrel::test_support {

// The tables by name; call from SetUpTestSuite and keep the manager alive as long as the rows.
inline std::map<std::string, fw::DataTableBase*> LoadCompiledTables(
    fw::DataTableManager& manager, std::initializer_list<const char*> names) {
  std::map<std::string, fw::DataTableBase*> tables;
  const char* assets = std::getenv("OMBREL_ASSETS");
  if (!assets) {
    ADD_FAILURE() << "OMBREL_ASSETS is not set";
    return tables;
  }
  RegisterDataRowClasses();
  for (const char* name : names) {
    std::filesystem::path file =
        std::filesystem::path(assets) / "GameMain" / "DataTables" / (std::string(name) + ".bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      ADD_FAILURE() << file << " is missing: build the assets first";
      continue;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fw::DataTableBase* table = manager.CreateDataTable("Ombrel.DR" + std::string(name), "");
    std::string error;
    if (!table || !table->ParseData(bytes, true, nullptr, &error)) {
      ADD_FAILURE() << name << ": " << (table ? error : "no row class");
      continue;
    }
    tables[name] = table;
  }
  return tables;
}

// Every row of a loaded table as its row class.
template <class Row>
std::vector<const Row*> RowsOf(const std::map<std::string, fw::DataTableBase*>& tables) {
  std::vector<const Row*> out;
  auto it = tables.find(std::string(Row::kTableName));
  if (it == tables.end()) return out;
  for (const auto& r : it->second->Rows()) out.push_back(dynamic_cast<const Row*>(r.get()));
  return out;
}

}  // namespace Ombrel::test_support
