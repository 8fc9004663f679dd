#pragma once
// Base of every data store. Maps the data module's five steps onto five hooks, tracks the assets
// that the store requested while preloading, and marks each one loaded when the framework's load
// event for it arrives carrying this store as user data (events of other requesters are ignored).
//
// A table-backed store:
//   class DataHeroLevel : public DataBase {
//    protected:
//     void OnPreload() override { LoadDataTable("HeroLevel"); }
//     void OnLoad() override {
//       auto table = GetLoadedTable<DRHeroLevel>();  // throws "Can not get data table HeroLevel"
//       for (DRHeroLevel* row : table.GetAllDataRows()) records_.Add(row->Id(),
//       std::make_unique<HeroLevelData>(row));
//     }
//     void OnUnload() override { Tables().DestroyDataTable<DRHeroLevel>(); records_.Clear(); }
//   };
// and is registered by its full name:
// fw::ClassRegistry::Register<DataHeroLevel>("Ombrel.Data.DataHeroLevel").
#include <map>
#include <string>
#include <vector>

#include "base/data_module/data.h"
#include "base/data_module/data_manager.h"
#include "framework/core/framework_exception.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/event/event_handler.h"

namespace Ombrel {
class EventSubscriber;
}

namespace Ombrel::Data {

class DataBase : public fw::data::Data {
 public:
  DataBase() = default;
  ~DataBase() override;
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  // OnInit.
  void Init() override;
  // Subscribes the six load handlers (config, data table, dictionary: success and failure),
  // then OnPreload.
  void Preload() override;
  // Unsubscribes the six handlers, then OnLoad.
  void Load() override;
  // Drops the store's own subscriptions (Subscribe) when it has any, then OnUnload.
  void Unload() override;
  // OnShutdown.
  void Shutdown() override;

  // True when every requested asset has loaded (and when nothing was requested).
  bool IsPreloadReady() const;
  // Why requested assets failed to load, one line each (empty while all is well): such a store
  // will never be ready.
  const std::vector<std::string>& LoadErrors() const { return loadErrors_; }
  const std::map<std::string, bool>& LoadedFlags() const { return loadedFlag; }

 protected:
  virtual void OnInit() {}
  virtual void OnPreload() {}
  virtual void OnLoad() {}
  virtual void OnUnload() {}
  virtual void OnShutdown() {}

  // Requests table `dataTableName` from Assets/GameMain/DataTables/<name>.bytes with this store
  // as user data. Requesting the same table twice in one store throws.
  void LoadDataTable(const std::string& dataTableName);
  // Requests the config Assets/GameMain/Configs/<name>.txt, and the dictionary
  // Assets/GameMain/Localization/<language>/Dictionaries/<name>.json, the same way.
  void LoadConfig(const std::string& configName);
  void LoadDictionary(const std::string& dictionaryName);
  // The store's own event subscriptions, dropped at Unload.
  void Subscribe(int id, const fw::EventHandler& handler);
  void UnSubscribe(int id, const fw::EventHandler& handler);

  // The framework's data tables and the other stores (a store that is not registered throws
  // "Data Type '{0}' is not exist.").
  static fw::DataTableManager& Tables();
  // The loaded table of row class Row; throws "Can not get data table <Table>" when it is not
  // there, and "Data table <Table> holds no rows." when it is empty (every table of the game holds
  // rows: an empty one is a damaged install).
  template <class Row>
  static fw::DataTable<Row> GetLoadedTable() {
    fw::DataTable<Row> table = Tables().GetDataTable<Row>();
    if (!table)
      throw fw::FrameworkException("Can not get data table " + std::string(Row::kTableName));
    if (table.Count() == 0)
      throw fw::FrameworkException("Data table {0} holds no rows.", std::string(Row::kTableName));
    return table;
  }
  template <class T>
  static T* GetData() {
    return fw::ModuleRegistry::Get<fw::data::DataManager>().GetData<T>();
  }

  std::map<std::string, bool> loadedFlag;

 private:
  void AddRequest(const std::string& assetName);
  void MarkLoaded(const std::string& assetName);

  void OnLoadConfigSuccess(void* sender, fw::GameEventArgs& e);
  void OnLoadConfigFailure(void* sender, fw::GameEventArgs& e);
  void OnLoadDataTableSuccess(void* sender, fw::GameEventArgs& e);
  void OnLoadDataTableFailure(void* sender, fw::GameEventArgs& e);
  void OnLoadDictionarySuccess(void* sender, fw::GameEventArgs& e);
  void OnLoadDictionaryFailure(void* sender, fw::GameEventArgs& e);
  void SubscribeLoadHandlers(bool subscribe);

  EventSubscriber* eventSubscriber = nullptr;
  bool handlersSubscribed_ = false;
  std::vector<std::string> loadErrors_;
};

}  // namespace Ombrel::Data
