/*
 * Stores are owned by a priority-sorted list and found by class through a map of iterators into
 * it. Adding and removing update both containers together, and the bulk steps walk the list from
 * front to back.
 */
#include "base/data_module/data_manager.h"

#include "framework/core/guard.h"

namespace fw::data {

DataManager::~DataManager() = default;

Data* DataManager::FindByType(std::type_index type) const {
  auto it = infos_.find(type);
  return it == infos_.end() ? nullptr : it->second->data.get();
}

// Compares names one by one in priority order; an unknown name gives null, while an empty one
// throws.
Data* DataManager::GetData(std::string_view name) const {
  if (name.empty()) throw FrameworkException("Param data name invaild.");
  for (const auto& info : ordered_)
    if (info.data->Name() == name) return info.data.get();
  return nullptr;
}

bool DataManager::HasData(std::string_view name) const {
  for (const auto& info : ordered_)
    if (info.data->Name() == name) return true;
  return false;
}

std::vector<Data*> DataManager::GetAllData() const {
  std::vector<Data*> all;
  GetAllData(&all);
  return all;
}

void DataManager::GetAllData(std::vector<Data*>* results) const {
  if (!results) throw FrameworkException("Results is invalid.");
  results->clear();
  for (const auto& info : ordered_) results->push_back(info.data.get());
}

void DataManager::AddData(std::unique_ptr<Data> data, int priority) {
  if (!data) throw FrameworkException("Can not add null data");
  // The key is taken from the object's runtime class, and before the move, since data is null
  // afterwards.
  std::type_index type(typeid(*data));
  AddData(std::move(data), type, priority);
}

void DataManager::AddData(std::unique_ptr<Data> data, std::type_index type, int priority) {
  if (!data) throw FrameworkException("Can not add null data");
  if (infos_.count(type))
    throw FrameworkException("An item with the same key has already been added. Key: {0}",
                             data->Name());
  // Skips entries of equal or higher priority: adding 5 to 9, 5, 0 gives 9, 5, 5, 0, with the new
  // one third.
  auto pos = ordered_.begin();
  while (pos != ordered_.end() && pos->priority >= priority) ++pos;
  auto it = ordered_.insert(pos, DataInfo{std::move(data), DataStatus::None, priority});
  infos_.emplace(type, it);
}

void DataManager::RemoveData(Data* data) {
  if (!data) throw FrameworkException("Can not add null data");
  auto it = infos_.find(std::type_index(typeid(*data)));
  if (it == infos_.end()) throw FrameworkException("Data Type '{0}' is not exist.", data->Name());
  // Another object of the same class must not remove the registered one.
  if (it->second->data.get() != data)
    throw FrameworkException("Data '{0}' is not the same instance.", data->Name());
  RemoveInfo(it);
}

void DataManager::RemoveInfo(InfoMap::iterator it) {
  // Copied out first because erasing the map entry invalidates it. The store is destroyed by the
  // last erase, so callers' pointers to it dangle from then on.
  auto listIt = it->second;
  listIt->data->Unload();
  listIt->data->Shutdown();
  infos_.erase(it);
  ordered_.erase(listIt);
}

void DataManager::InitAllData() {
  for (auto& info : ordered_) info.data->Init();
}
void DataManager::PreLoadAllData() {
  for (auto& info : ordered_) info.data->Preload();
}
void DataManager::LoadAllData() {
  for (auto& info : ordered_) info.data->Load();
}
void DataManager::UnLoadAllData() {
  for (auto& info : ordered_) info.data->Unload();
}

// Calls only Shutdown, not Unload as a removal does. Objects are freed after the whole loop, so a
// store can still reach the others while shutting down.
void DataManager::Shutdown() {
  for (auto it = ordered_.rbegin(); it != ordered_.rend(); ++it) {
    Data* d = it->data.get();
    Guard("Data '" + d->Name() + "' Shutdown", [&] { d->Shutdown(); });
  }
  // The map goes first because its iterators point into the list.
  infos_.clear();
  ordered_.clear();
}

}  // namespace fw::data
