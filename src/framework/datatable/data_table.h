#pragma once
// One data table: the rows of one row class under an optional instance name, keyed by row id,
// kept in file order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/datatable/data_row_base.h"

namespace fw {

class DataTableManager;

class DataTableBase {
 public:
  using RowFactory = std::function<std::unique_ptr<DataRowBase>()>;
  DataTableBase(DataTableManager& manager, std::type_index rowType, std::string rowTypeName,
                std::string name, RowFactory factory);
  DataTableBase(const DataTableBase&) = delete;
  DataTableBase& operator=(const DataTableBase&) = delete;

  const std::string& Name() const { return name_; }
  // "Ombrel.DRBuff" or "Ombrel.DRBuff.Extra".
  std::string FullName() const { return name_.empty() ? rowTypeName_ : rowTypeName_ + "." + name_; }
  std::type_index RowType() const { return rowType_; }
  int Count() const { return static_cast<int>(rows_.size()); }
  bool HasDataRow(int id) const { return byId_.count(id) != 0; }
  DataRowBase* GetDataRow(int id) const;
  const std::vector<std::unique_ptr<DataRowBase>>& Rows() const { return rows_; }

  // Reads the asset on a later frame: ".bytes" as binary framing, anything else as text; the
  // load-data-table success or failure event carries userData. False when the request is refused.
  bool ReadData(const std::string& dataTableAssetName, int priority = 0, void* userData = nullptr);
  // Parses a whole table file now. On failure (error set) the table keeps the rows it had.
  bool ParseData(std::string_view data, bool binary, void* userData, std::string* error);
  bool RemoveDataRow(int id);
  void RemoveAllDataRows();

 private:
  bool ParseBinary(std::string_view data, void* userData,
                   std::vector<std::unique_ptr<DataRowBase>>& out, std::string& error);
  bool ParseText(std::string_view data, void* userData,
                 std::vector<std::unique_ptr<DataRowBase>>& out, std::string& error);
  bool AddRow(std::unique_ptr<DataRowBase> row, std::vector<std::unique_ptr<DataRowBase>>& out,
              std::unordered_map<int, size_t>& ids, std::string& error);

  DataTableManager& manager_;
  std::type_index rowType_;
  std::string rowTypeName_;
  std::string name_;
  RowFactory factory_;
  std::vector<std::unique_ptr<DataRowBase>> rows_;
  std::unordered_map<int, size_t> byId_;
};

// A typed handle on a table of rows T; empty (false) when the table does not exist. Use it as a
// value or through "->".
template <class T>
class DataTable {
 public:
  DataTable() = default;
  explicit DataTable(DataTableBase* table) : table_(table) {}
  explicit operator bool() const { return table_ != nullptr; }
  const DataTable* operator->() const { return this; }
  DataTableBase* Base() const { return table_; }

  const std::string& Name() const { return table_->Name(); }
  int Count() const { return table_ ? table_->Count() : 0; }
  bool HasDataRow(int id) const { return table_ && table_->HasDataRow(id); }
  // Nothing for an absent id.
  T* GetDataRow(int id) const { return table_ ? static_cast<T*>(table_->GetDataRow(id)) : nullptr; }
  std::vector<T*> GetAllDataRows() const {
    std::vector<T*> out;
    if (!table_) return out;
    out.reserve(table_->Rows().size());
    for (auto& r : table_->Rows()) out.push_back(static_cast<T*>(r.get()));
    return out;
  }
  std::vector<T*> GetDataRows(const std::function<bool(const T&)>& condition) const {
    std::vector<T*> out;
    for (T* r : GetAllDataRows())
      if (condition(*r)) out.push_back(r);
    return out;
  }
  bool ReadData(const std::string& assetName, int priority = 0, void* userData = nullptr) const {
    return table_ && table_->ReadData(assetName, priority, userData);
  }

 private:
  DataTableBase* table_ = nullptr;
};

}  // namespace fw
