// tabledump TABLE [DATA_TABLES_DIR]: prints a compiled table back in the text encoding (a comment
// line of column names, then one line per row), read with the game's own row classes. TABLE is
// a table name ("Buff", read from DATA_TABLES_DIR/Buff.bytes; the directory defaults to this
// build's Assets/GameMain/DataTables) or a path to a .bytes file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables/data_table_extension.h"
#include "data/tables/row_classes.h"
#include "data/tables/table_row.h"
#include "framework/datatable/data_table_manager.h"

namespace fs = std::filesystem;

namespace {

void PrintCells(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) line += '\t';
    line += cells[i];
  }
  std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: tabledump TABLE [DATA_TABLES_DIR]\n");
    return 2;
  }
  fs::path file = argv[1];
  if (file.extension() != ".bytes") {
    fs::path dir = argc == 3 ? fs::path(argv[2]) : fs::path(OMBREL_DEFAULT_DATA_TABLES);
    file = dir / (std::string(argv[1]) + ".bytes");
  }
  const std::string name = file.stem().string();
  const auto* rowClass = Ombrel::FindRowClass(name);
  if (!rowClass) {
    std::fprintf(stderr, "tabledump: no row class for table '%s'\n", name.c_str());
    return 1;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tabledump: %s cannot be read\n", file.c_str());
    return 1;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  Ombrel::RegisterDataRowClasses();
  fw::DataTableManager manager;
  fw::DataTableBase* table =
      manager.CreateDataTable(std::string(Ombrel::DataTableExtension::DataRowClassPrefixName) +
                                  std::string(rowClass->tableName),
                              "");
  std::string error;
  if (!table->ParseData(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        true, nullptr, &error)) {
    std::fprintf(stderr, "tabledump: %s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  auto header = rowClass->create()->TextHeader();
  header[0].assign(1, '#');  // the header is a comment line, so the output reads back as a table
  PrintCells(header);
  for (const auto& row : table->Rows())
    PrintCells(static_cast<const Ombrel::TableRow&>(*row).ToTextCells());
  return 0;
}
