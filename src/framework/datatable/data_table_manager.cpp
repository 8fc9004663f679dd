#include "framework/datatable/data_table_manager.h"

#include <algorithm>

#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/asset_source.h"
#include "framework/log/log.h"

namespace fw {

DataTableManager::DataTableManager() : alive_(std::make_shared<char>(0)) {}
DataTableManager::~DataTableManager() { Shutdown(); }

DataTableBase* DataTableManager::Find(std::type_index rowType, const std::string& name) const {
  for (auto& t : tables_)
    if (t->RowType() == rowType && t->Name() == name) return t.get();
  return nullptr;
}

DataTableBase* DataTableManager::Create(std::type_index rowType, const std::string& typeName, const std::string& name,
                                        DataTableBase::RowFactory factory) {
  if (Find(rowType, name))
    throw FrameworkException("Already exist data table '{0}'.", name.empty() ? typeName : typeName + "." + name);
  tables_.push_back(std::make_unique<DataTableBase>(*this, rowType, typeName, name, std::move(factory)));
  return tables_.back().get();
}

DataTableBase* DataTableManager::CreateDataTable(const std::string& rowClassFullName, const std::string& name) {
  auto type = ClassRegistry::TypeOf(rowClassFullName);
  if (!type || !ClassRegistry::Create<DataRowBase>(rowClassFullName)) {
    Log::Error("Can not create data table for row class '{0}'.", rowClassFullName);
    return nullptr;
  }
  std::string className = rowClassFullName;
  return Create(*type, rowClassFullName, name, [className] { return ClassRegistry::Create<DataRowBase>(className); });
}

bool DataTableManager::DestroyDataTable(DataTableBase* table) {
  auto it = std::find_if(tables_.begin(), tables_.end(), [&](auto& t) { return t.get() == table; });
  if (it == tables_.end()) return false;
  requests_.erase(std::remove_if(requests_.begin(), requests_.end(), [&](auto& r) { return r->table == table; }),
                  requests_.end());
  tables_.erase(it);
  return true;
}

std::vector<DataTableBase*> DataTableManager::GetAllDataTables() const {
  std::vector<DataTableBase*> out;
  for (auto& t : tables_) out.push_back(t.get());
  return out;
}

void DataTableManager::Enqueue(DataTableBase* table, const std::string& assetName, int priority, void* userData) {
  auto r = std::make_unique<Request>();
  r->serial = ++nextSerial_;
  r->table = table;
  r->assetName = assetName;
  r->priority = priority;
  r->userData = userData;
  // Higher priorities first; equal priorities in request order.
  auto at = std::find_if(requests_.begin(), requests_.end(), [&](auto& q) { return !q->started && q->priority < priority; });
  requests_.insert(at, std::move(r));
}

void DataTableManager::Update(float, float realElapseSeconds) {
  now_ += realElapseSeconds;
  ++updates_;
  // Start the reads requested before this update; results that are in are parsed and reported.
  for (size_t i = 0; i < requests_.size(); ++i) {
    Request* r = requests_[i].get();
    if (r->started) continue;
    r->started = true;
    r->startedAt = now_;
    r->startedAtUpdate = updates_;
    std::weak_ptr<char> alive = alive_;
    int serial = r->serial;
    AssetSource::Read(r->assetName, r->priority, [this, alive, serial](bool ok, std::string bytes, std::string error) {
      if (alive.expired()) return;
      for (auto& q : requests_)
        if (q->serial == serial) {
          q->done = true;
          q->ok = ok;
          q->bytes = std::move(bytes);
          q->error = std::move(error);
        }
    });
  }
  std::vector<std::unique_ptr<Request>> finished;
  for (auto it = requests_.begin(); it != requests_.end();) {
    // Never in the frame of the request: results wait for the update after the one that started them.
    if ((*it)->done && (*it)->startedAtUpdate < updates_) {
      finished.push_back(std::move(*it));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& r : finished) Finish(*r);
}

void DataTableManager::Finish(Request& r) {
  auto& events = ModuleRegistry::Get<EventPool>();
  if (!r.ok) {
    events.Fire(this, LoadDataTableFailureEventArgs::Create(r.assetName, r.error, r.userData));
    return;
  }
  const std::string suffix = ".bytes";
  bool binary = r.assetName.size() >= suffix.size() &&
                r.assetName.compare(r.assetName.size() - suffix.size(), suffix.size(), suffix) == 0;
  std::string error;
  if (!r.table->ParseData(r.bytes, binary, r.userData, &error)) {
    events.Fire(this, LoadDataTableFailureEventArgs::Create(
                          r.assetName, "Data table '" + r.assetName + "' parse failure: " + error, r.userData));
    return;
  }
  events.Fire(this, LoadDataTableSuccessEventArgs::Create(r.assetName, static_cast<float>(now_ - r.startedAt), r.userData));
}

void DataTableManager::Shutdown() {
  alive_ = std::make_shared<char>(0);
  requests_.clear();
  tables_.clear();
}

}  // namespace fw
