/*
 * Owns the data tables and feeds them from queued asset reads. A table's ReadData comes here
 * through Enqueue, Update drives the queue, and the queued callback parses the bytes into the
 * table and fires a success or failure event. Those callbacks hold raw table pointers, so pending
 * reads must be dropped before their table is freed.
 */
#include "framework/datatable/data_table_manager.h"

#include <algorithm>

#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/asset_source.h"
#include "framework/log/log.h"

namespace fw {

DataTableManager::DataTableManager() = default;
// Also covers a manager destroyed without a Shutdown; after one, this merely clears empty
// containers.
DataTableManager::~DataTableManager() { Shutdown(); }

DataTableBase* DataTableManager::Find(std::type_index rowType, const std::string& name) const {
  for (auto& t : tables_)
    if (t->RowType() == rowType && t->Name() == name) return t.get();
  return nullptr;
}

DataTableBase* DataTableManager::Create(std::type_index rowType, const std::string& typeName,
                                        const std::string& name,
                                        DataTableBase::RowFactory factory) {
  // Type and name together form the key, so one row class can have several tables under different
  // names.
  if (Find(rowType, name))
    throw FrameworkException("Already exist data table '{0}'.",
                             name.empty() ? typeName : typeName + "." + name);
  tables_.push_back(
      std::make_unique<DataTableBase>(*this, rowType, typeName, name, std::move(factory)));
  return tables_.back().get();
}

DataTableBase* DataTableManager::CreateDataTable(const std::string& rowClassFullName,
                                                 const std::string& name) {
  auto type = ClassRegistry::TypeOf(rowClassFullName);
  // Makes one row and discards it, to prove that the class can be created as a DataRowBase before
  // a table depends on it.
  if (!type || !ClassRegistry::Create<DataRowBase>(rowClassFullName)) {
    Log::Error("Can not create data table for row class '{0}'.", rowClassFullName);
    return nullptr;
  }
  std::string className = rowClassFullName;
  return Create(*type, rowClassFullName, name,
                [className] { return ClassRegistry::Create<DataRowBase>(className); });
}

bool DataTableManager::DestroyDataTable(DataTableBase* table) {
  auto it = std::find_if(tables_.begin(), tables_.end(), [&](auto& t) { return t.get() == table; });
  if (it == tables_.end()) return false;
  // Must precede the erase, or a pending read's callback would later parse into a freed table.
  reads_.Drop(table);
  tables_.erase(it);
  return true;
}

std::vector<DataTableBase*> DataTableManager::GetAllDataTables() const {
  std::vector<DataTableBase*> out;
  for (auto& t : tables_) out.push_back(t.get());
  return out;
}

void DataTableManager::Enqueue(DataTableBase* table, const std::string& assetName, int priority,
                               void* userData) {
  // The table is passed along as the read's owner, which lets DestroyDataTable drop its reads by
  // that pointer.
  reads_.Enqueue(
      assetName, priority, table,
      [this, table, assetName, userData](bool ok, const std::string& bytes,
                                         const std::string& error, float duration) {
        auto& events = ModuleRegistry::Get<EventPool>();
        if (!ok) {
          events.Fire(this, LoadDataTableFailureEventArgs::Create(assetName, error, userData));
          return;
        }
        const std::string suffix = ".bytes";
        // The size test comes first because the subtraction is unsigned and would wrap for names
        // shorter than six characters. "Buff.bytes" has 10, so the comparison starts at 4 and
        // matches; the match is case-sensitive.
        bool binary =
            assetName.size() >= suffix.size() &&
            assetName.compare(assetName.size() - suffix.size(), suffix.size(), suffix) == 0;
        std::string parseError;
        // A file that loaded but does not parse is reported by the same failure event as a failed
        // load, with the parser's message added.
        if (!table->ParseData(bytes, binary, userData, &parseError)) {
          events.Fire(this,
                      LoadDataTableFailureEventArgs::Create(
                          assetName, "Data table '" + assetName + "' parse failure: " + parseError,
                          userData));
          return;
        }
        events.Fire(this, LoadDataTableSuccessEventArgs::Create(assetName, duration, userData));
      });
}

void DataTableManager::Update(float, float realElapseSeconds) { reads_.Update(realElapseSeconds); }

void DataTableManager::Shutdown() {
  // Reads go before the tables that their callbacks point to.
  reads_.Clear();
  tables_.clear();
}

}  // namespace fw
