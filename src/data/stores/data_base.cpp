/*
 * Runs a store from request to release. Preload subscribes the load handlers and lets the subclass
 * request its assets, each entered in loadedFlag as not yet loaded. The framework's success events
 * turn those flags true, and IsPreloadReady reports when none is left false. Load then drops the
 * handlers and lets the subclass build its records, and Unload gives back the store's own
 * subscriptions before the subclass frees its tables.
 */
#include "data/stores/data_base.h"

#include "base/assets/asset_utility.h"
#include "base/subscriber/event_subscriber.h"
#include "data/tables/data_table_extension.h"
#include "framework/config/config_manager.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "framework/pool/reference_pool.h"

namespace Ombrel::Data {

DataBase::~DataBase() {
  // A store destroyed without Load or Unload must not leave handlers pointing at it.
  if (fw::ModuleRegistry::Has<fw::EventPool>()) SubscribeLoadHandlers(false);
  // Still set when Subscribe was used and no Unload followed; Unload nulls the pointer, so the
  // subscriber is released once.
  if (eventSubscriber) {
    eventSubscriber->UnSubscribeAll();
    fw::ReferencePool::Release(eventSubscriber);
  }
}

fw::DataTableManager& DataBase::Tables() { return fw::ModuleRegistry::Get<fw::DataTableManager>(); }

void DataBase::Init() { OnInit(); }

void DataBase::Preload() {
  // Handlers go in before the hook, so that an event raised while OnPreload is still making
  // requests is not missed.
  SubscribeLoadHandlers(true);
  OnPreload();
}

// Does not test IsPreloadReady; a table that never arrived shows up when OnLoad calls
// GetLoadedTable, which throws.
void DataBase::Load() {
  SubscribeLoadHandlers(false);
  OnLoad();
}

void DataBase::Unload() {
  // Subscriptions end before OnUnload, so the store's handlers are no longer registered while its
  // tables and records are torn down.
  if (eventSubscriber) {
    eventSubscriber->UnSubscribeAll();
    fw::ReferencePool::Release(eventSubscriber);
    // Cleared so that a later Subscribe creates a fresh subscriber and the destructor does not
    // release this one again.
    eventSubscriber = nullptr;
  }
  OnUnload();
}

void DataBase::Shutdown() { OnShutdown(); }

// A failed asset keeps its false flag, so one failure holds this at false; LoadErrors tells why.
bool DataBase::IsPreloadReady() const {
  for (const auto& [asset, loaded] : loadedFlag)
    if (!loaded) return false;
  return true;
}

void DataBase::AddRequest(const std::string& assetName) {
  // emplace leaves an existing entry as it is and reports false, so a repeated request throws
  // without resetting a flag that is already true.
  if (!loadedFlag.emplace(assetName, false).second) {
    throw fw::FrameworkException("An item with the same key has already been added. Key: {0}",
                                 assetName);
  }
}

void DataBase::LoadDataTable(const std::string& dataTableName) {
  const std::string assetName = AssetUtility::GetDataTableAsset(dataTableName, true);
  // The request is entered before the load starts. If a success event came first, MarkLoaded would
  // create the entry and AddRequest would then throw on it.
  AddRequest(assetName);
  DataTableExtension::LoadDataTable(Tables(), dataTableName, assetName, this);
}

void DataBase::LoadConfig(const std::string& configName) {
  const std::string assetName = AssetUtility::GetConfigAsset(configName, false);
  AddRequest(assetName);
  // Passing this as user data is what lets the handlers tell the store's own results from those of
  // others.
  fw::ModuleRegistry::Get<fw::ConfigManager>().ReadData(assetName, 0, this);
}

void DataBase::LoadDictionary(const std::string& dictionaryName) {
  const std::string assetName = AssetUtility::GetDictionaryAsset(dictionaryName, false);
  AddRequest(assetName);
  fw::ModuleRegistry::Get<fw::LocalizationManager>().ReadData(assetName, 0, this);
}

// The subscriber is made on first use, so a store without events of its own never holds one.
void DataBase::Subscribe(int id, const fw::EventHandler& handler) {
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(id, handler);
}

void DataBase::UnSubscribe(int id, const fw::EventHandler& handler) {
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}

void DataBase::SubscribeLoadHandlers(bool subscribe) {
  // Repeated calls in the same direction do nothing: Load followed by destruction unsubscribes
  // once, and a store that never preloaded has nothing to remove.
  if (subscribe == handlersSubscribed_) return;
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  // Both directions use this one list, so what is unsubscribed matches what was subscribed.
  const std::pair<int, fw::EventHandler> handlers[] = {
      {fw::LoadConfigSuccessEventArgs::EventId,
       fw::EventHandler(this, &DataBase::OnLoadConfigSuccess)},
      {fw::LoadConfigFailureEventArgs::EventId,
       fw::EventHandler(this, &DataBase::OnLoadConfigFailure)},
      {fw::LoadDataTableSuccessEventArgs::EventId,
       fw::EventHandler(this, &DataBase::OnLoadDataTableSuccess)},
      {fw::LoadDataTableFailureEventArgs::EventId,
       fw::EventHandler(this, &DataBase::OnLoadDataTableFailure)},
      {fw::LoadDictionarySuccessEventArgs::EventId,
       fw::EventHandler(this, &DataBase::OnLoadDictionarySuccess)},
      {fw::LoadDictionaryFailureEventArgs::EventId,
       fw::EventHandler(this, &DataBase::OnLoadDictionaryFailure)},
  };
  for (const auto& [id, handler] : handlers) {
    if (subscribe) {
      events.Subscribe(id, handler);
    } else if (events.Check(id, handler)) {  // the pool may have been shut down first
      events.Unsubscribe(id, handler);
    }
  }
  handlersSubscribed_ = subscribe;
}

// The name must be the asset name that AddRequest stored, not the short table name; another
// spelling would add a second entry and leave the requested one false.
void DataBase::MarkLoaded(const std::string& assetName) { loadedFlag[assetName] = true; }

void DataBase::OnLoadConfigSuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadConfigSuccessEventArgs&>(e);
  // Stores that preload together hear one another's events through the shared pool, hence the test
  // on user data.
  if (ne.UserData != this) return;
  MarkLoaded(ne.ConfigAssetName);
  fw::Log::Info("Load config '{0}' OK.", ne.ConfigAssetName);
}

void DataBase::OnLoadConfigFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadConfigFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.",
                 ne.ConfigAssetName, ne.ConfigAssetName, ne.ErrorMessage);
  // The flag is left false on purpose of readiness: the error is kept for LoadErrors and the store
  // stays not ready.
  loadErrors_.push_back(fw::Log::Format("config '{0}': {1}", ne.ConfigAssetName, ne.ErrorMessage));
}

void DataBase::OnLoadDataTableSuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadDataTableSuccessEventArgs&>(e);
  if (ne.UserData != this) return;
  MarkLoaded(ne.DataTableAssetName);
  fw::Log::Info("Load data table '{0}' OK.", ne.DataTableAssetName);
}

void DataBase::OnLoadDataTableFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadDataTableFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.",
                 ne.DataTableAssetName, ne.DataTableAssetName, ne.ErrorMessage);
  loadErrors_.push_back(
      fw::Log::Format("data table '{0}': {1}", ne.DataTableAssetName, ne.ErrorMessage));
}

void DataBase::OnLoadDictionarySuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadDictionarySuccessEventArgs&>(e);
  if (ne.UserData != this) return;
  MarkLoaded(ne.DictionaryAssetName);
  fw::Log::Info("Load dictionary '{0}' OK.", ne.DictionaryAssetName);
}

void DataBase::OnLoadDictionaryFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadDictionaryFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.",
                 ne.DictionaryAssetName, ne.DictionaryAssetName, ne.ErrorMessage);
  loadErrors_.push_back(
      fw::Log::Format("dictionary '{0}': {1}", ne.DictionaryAssetName, ne.ErrorMessage));
}

}  // namespace Ombrel::Data
