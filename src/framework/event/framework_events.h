#pragma once
// The framework's own events. Each carries the user data of the request that it answers; handlers
// compare it with their own pointer ("acts only on events whose user data is this procedure").
//   auto* e = fw::LoadSceneSuccessEventArgs::Create("Assets/GameMain/Scenes/Battle.json", 0.1f, userData);
//   pool.Fire(this, e);
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/event/game_event_args.h"

namespace fw {

class Entity;
class EntityGroup;
class UIForm;
class UIGroup;

// Configuration loaded.
class LoadConfigSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadConfigSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string ConfigAssetName;
  float Duration = 0;
  void* UserData = nullptr;
  static LoadConfigSuccessEventArgs* Create(std::string configAssetName, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
    e->ConfigAssetName = std::move(configAssetName);
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ConfigAssetName.clear();
    Duration = 0;
    UserData = nullptr;
  }
};

// Configuration failed.
class LoadConfigFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadConfigFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string ConfigAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static LoadConfigFailureEventArgs* Create(std::string configAssetName, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
    e->ConfigAssetName = std::move(configAssetName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ConfigAssetName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// Dictionary loaded.
class LoadDictionarySuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadDictionarySuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string DictionaryAssetName;
  float Duration = 0;
  void* UserData = nullptr;
  static LoadDictionarySuccessEventArgs* Create(std::string dictionaryAssetName, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    e->DictionaryAssetName = std::move(dictionaryAssetName);
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    DictionaryAssetName.clear();
    Duration = 0;
    UserData = nullptr;
  }
};

// Dictionary failed.
class LoadDictionaryFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadDictionaryFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string DictionaryAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static LoadDictionaryFailureEventArgs* Create(std::string dictionaryAssetName, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->DictionaryAssetName = std::move(dictionaryAssetName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    DictionaryAssetName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// Data table loaded.
class LoadDataTableSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadDataTableSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string DataTableAssetName;
  float Duration = 0;
  void* UserData = nullptr;
  static LoadDataTableSuccessEventArgs* Create(std::string dataTableAssetName, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->DataTableAssetName = std::move(dataTableAssetName);
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    DataTableAssetName.clear();
    Duration = 0;
    UserData = nullptr;
  }
};

// Data table failed.
class LoadDataTableFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadDataTableFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string DataTableAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static LoadDataTableFailureEventArgs* Create(std::string dataTableAssetName, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->DataTableAssetName = std::move(dataTableAssetName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    DataTableAssetName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// Scene loaded.
class LoadSceneSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadSceneSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string SceneAssetName;
  float Duration = 0;
  void* UserData = nullptr;
  static LoadSceneSuccessEventArgs* Create(std::string sceneAssetName, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    e->SceneAssetName = std::move(sceneAssetName);
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SceneAssetName.clear();
    Duration = 0;
    UserData = nullptr;
  }
};

// Scene failed.
class LoadSceneFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadSceneFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string SceneAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static LoadSceneFailureEventArgs* Create(std::string sceneAssetName, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->SceneAssetName = std::move(sceneAssetName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SceneAssetName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// Scene load progress (0 to 1).
class LoadSceneUpdateEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadSceneUpdateEventArgs>();
  int Id() const override { return EventId; }
  std::string SceneAssetName;
  float Progress = 0;
  void* UserData = nullptr;
  static LoadSceneUpdateEventArgs* Create(std::string sceneAssetName, float progress, void* userData) {
    auto* e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
    e->SceneAssetName = std::move(sceneAssetName);
    e->Progress = progress;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SceneAssetName.clear();
    Progress = 0;
    UserData = nullptr;
  }
};

// A dependency of a scene loaded.
class LoadSceneDependencyAssetEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadSceneDependencyAssetEventArgs>();
  int Id() const override { return EventId; }
  std::string SceneAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  void* UserData = nullptr;
  static LoadSceneDependencyAssetEventArgs* Create(std::string sceneAssetName, std::string dependencyAssetName, int loadedCount, int totalCount, void* userData) {
    auto* e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
    e->SceneAssetName = std::move(sceneAssetName);
    e->DependencyAssetName = std::move(dependencyAssetName);
    e->LoadedCount = loadedCount;
    e->TotalCount = totalCount;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SceneAssetName.clear();
    DependencyAssetName.clear();
    LoadedCount = 0;
    TotalCount = 0;
    UserData = nullptr;
  }
};

// Scene unloaded.
class UnloadSceneSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<UnloadSceneSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string SceneAssetName;
  void* UserData = nullptr;
  static UnloadSceneSuccessEventArgs* Create(std::string sceneAssetName, void* userData) {
    auto* e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
    e->SceneAssetName = std::move(sceneAssetName);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SceneAssetName.clear();
    UserData = nullptr;
  }
};

// Scene unload failed.
class UnloadSceneFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<UnloadSceneFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string SceneAssetName;
  void* UserData = nullptr;
  static UnloadSceneFailureEventArgs* Create(std::string sceneAssetName, void* userData) {
    auto* e = ReferencePool::Acquire<UnloadSceneFailureEventArgs>();
    e->SceneAssetName = std::move(sceneAssetName);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SceneAssetName.clear();
    UserData = nullptr;
  }
};

// Entity shown (after its logic's OnShow).
class ShowEntitySuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ShowEntitySuccessEventArgs>();
  int Id() const override { return EventId; }
  fw::Entity* Entity = nullptr;
  std::type_index EntityLogicType{typeid(void)};
  float Duration = 0;
  void* UserData = nullptr;
  static ShowEntitySuccessEventArgs* Create(fw::Entity* entity, std::type_index entityLogicType, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->Entity = entity;
    e->EntityLogicType = entityLogicType;
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    Entity = nullptr;
    EntityLogicType = std::type_index(typeid(void));
    Duration = 0;
    UserData = nullptr;
  }
};

// Entity show failed.
class ShowEntityFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ShowEntityFailureEventArgs>();
  int Id() const override { return EventId; }
  int EntityId = 0;
  std::type_index EntityLogicType{typeid(void)};
  std::string EntityAssetName;
  std::string EntityGroupName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static ShowEntityFailureEventArgs* Create(int entityId, std::type_index entityLogicType, std::string entityAssetName, std::string entityGroupName, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->EntityId = entityId;
    e->EntityLogicType = entityLogicType;
    e->EntityAssetName = std::move(entityAssetName);
    e->EntityGroupName = std::move(entityGroupName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    EntityId = 0;
    EntityLogicType = std::type_index(typeid(void));
    EntityAssetName.clear();
    EntityGroupName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// Entity hidden.
class HideEntityCompleteEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<HideEntityCompleteEventArgs>();
  int Id() const override { return EventId; }
  int EntityId = 0;
  std::string EntityAssetName;
  fw::EntityGroup* EntityGroup = nullptr;
  void* UserData = nullptr;
  static HideEntityCompleteEventArgs* Create(int entityId, std::string entityAssetName, fw::EntityGroup* entityGroup, void* userData) {
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->EntityId = entityId;
    e->EntityAssetName = std::move(entityAssetName);
    e->EntityGroup = entityGroup;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    EntityId = 0;
    EntityAssetName.clear();
    EntityGroup = nullptr;
    UserData = nullptr;
  }
};

// Form opened.
class OpenUIFormSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<OpenUIFormSuccessEventArgs>();
  int Id() const override { return EventId; }
  fw::UIForm* UIForm = nullptr;
  float Duration = 0;
  void* UserData = nullptr;
  static OpenUIFormSuccessEventArgs* Create(fw::UIForm* uiForm, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->UIForm = uiForm;
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    UIForm = nullptr;
    Duration = 0;
    UserData = nullptr;
  }
};

// Form open failed.
class OpenUIFormFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<OpenUIFormFailureEventArgs>();
  int Id() const override { return EventId; }
  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static OpenUIFormFailureEventArgs* Create(int serialId, std::string uiFormAssetName, std::string uiGroupName, bool pauseCoveredUIForm, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = std::move(uiFormAssetName);
    e->UIGroupName = std::move(uiGroupName);
    e->PauseCoveredUIForm = pauseCoveredUIForm;
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SerialId = 0;
    UIFormAssetName.clear();
    UIGroupName.clear();
    PauseCoveredUIForm = false;
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// Form closed.
class CloseUIFormCompleteEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<CloseUIFormCompleteEventArgs>();
  int Id() const override { return EventId; }
  int SerialId = 0;
  std::string UIFormAssetName;
  fw::UIGroup* UIGroup = nullptr;
  void* UserData = nullptr;
  static CloseUIFormCompleteEventArgs* Create(int serialId, std::string uiFormAssetName, fw::UIGroup* uiGroup, void* userData) {
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = std::move(uiFormAssetName);
    e->UIGroup = uiGroup;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SerialId = 0;
    UIFormAssetName.clear();
    UIGroup = nullptr;
    UserData = nullptr;
  }
};

// Web request answered with a 2xx status.
class WebRequestSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<WebRequestSuccessEventArgs>();
  int Id() const override { return EventId; }
  int SerialId = 0;
  std::string WebRequestUri;
  std::vector<uint8_t> WebResponseBytes;
  void* UserData = nullptr;
  static WebRequestSuccessEventArgs* Create(int serialId, std::string webRequestUri, std::vector<uint8_t> webResponseBytes, void* userData) {
    auto* e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(webRequestUri);
    e->WebResponseBytes = std::move(webResponseBytes);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    WebResponseBytes.clear();
    UserData = nullptr;
  }
};

// Web request failed (transport error, timeout or non-2xx status).
class WebRequestFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<WebRequestFailureEventArgs>();
  int Id() const override { return EventId; }
  int SerialId = 0;
  std::string WebRequestUri;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static WebRequestFailureEventArgs* Create(int serialId, std::string webRequestUri, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(webRequestUri);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

// A resource download started.
class ResourceUpdateStartEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ResourceUpdateStartEventArgs>();
  int Id() const override { return EventId; }
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t CompressedLength = 0;
  int RetryCount = 0;
  void* UserData = nullptr;
  static ResourceUpdateStartEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri, int64_t currentLength, int64_t compressedLength, int retryCount, void* userData) {
    auto* e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
    e->Name = std::move(name);
    e->DownloadPath = std::move(downloadPath);
    e->DownloadUri = std::move(downloadUri);
    e->CurrentLength = currentLength;
    e->CompressedLength = compressedLength;
    e->RetryCount = retryCount;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    CompressedLength = 0;
    RetryCount = 0;
    UserData = nullptr;
  }
};

// A resource download progressed.
class ResourceUpdateChangedEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ResourceUpdateChangedEventArgs>();
  int Id() const override { return EventId; }
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t CompressedLength = 0;
  void* UserData = nullptr;
  static ResourceUpdateChangedEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri, int64_t currentLength, int64_t compressedLength, void* userData) {
    auto* e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
    e->Name = std::move(name);
    e->DownloadPath = std::move(downloadPath);
    e->DownloadUri = std::move(downloadUri);
    e->CurrentLength = currentLength;
    e->CompressedLength = compressedLength;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    CompressedLength = 0;
    UserData = nullptr;
  }
};

// A resource downloaded and checked.
class ResourceUpdateSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ResourceUpdateSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t Length = 0;
  int64_t CompressedLength = 0;
  void* UserData = nullptr;
  static ResourceUpdateSuccessEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri, int64_t length, int64_t compressedLength, void* userData) {
    auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
    e->Name = std::move(name);
    e->DownloadPath = std::move(downloadPath);
    e->DownloadUri = std::move(downloadUri);
    e->Length = length;
    e->CompressedLength = compressedLength;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    Length = 0;
    CompressedLength = 0;
    UserData = nullptr;
  }
};

// A resource download failed.
class ResourceUpdateFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ResourceUpdateFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string Name;
  std::string DownloadUri;
  int RetryCount = 0;
  int TotalRetryCount = 0;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static ResourceUpdateFailureEventArgs* Create(std::string name, std::string downloadUri, int retryCount, int totalRetryCount, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
    e->Name = std::move(name);
    e->DownloadUri = std::move(downloadUri);
    e->RetryCount = retryCount;
    e->TotalRetryCount = totalRetryCount;
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadUri.clear();
    RetryCount = 0;
    TotalRetryCount = 0;
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

}  // namespace fw
