/*
 * Defines the event arguments with which configuration, dictionary, data table, scene, entity,
 * form, web request and resource download code reports its results. Each event is a pair: a plain
 * struct of fields with defaults, and a class that hands this struct to PooledEventArgs and so
 * gets its own event id. A sender calls the static Create, which fills the struct through Make,
 * and then fires the result. Text and bytes are owned by the event, while entities, forms, groups
 * and user data are bare pointers. After delivery the event goes back to the reference pool, so a
 * handler copies whatever it wants to keep.
 */
#pragma once
// The framework's own events. Each carries the user data of the request that it answers; handlers
// compare it with their own pointer ("acts only on events whose user data is this procedure").
//   auto* e = fw::LoadSceneSuccessEventArgs::Create("Assets/GameMain/Scenes/Battle.json", 0.1f,
//   userData); pool.Fire(this, e);
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/event/game_event_args.h"

namespace fw {

// Forward declarations are enough because the events hold just pointers to these types; a handler
// that dereferences one must include the header that defines it.
class Entity;
class EntityGroup;
class UIForm;
class UIGroup;

// Configuration loaded.
struct LoadConfigSuccessFields {
  std::string ConfigAssetName;
  float Duration = 0;
  // The event stores the address and takes no ownership. Comparing it needs nothing more, but a
  // handler that dereferences it relies on the requester keeping the object alive until a queued
  // event is delivered.
  void* UserData = nullptr;
};
// Passing the class itself as Self ties EventIdOf to it. EventId is static, so a handler can be
// subscribed with LoadConfigSuccessEventArgs::EventId before an event of this class has been
// created.
class LoadConfigSuccessEventArgs
    : public PooledEventArgs<LoadConfigSuccessEventArgs, LoadConfigSuccessFields> {
 public:
  static LoadConfigSuccessEventArgs* Create(std::string configAssetName, float duration,
                                            void* userData) {
    // Designated initializers must follow the declaration order of the struct, so moving a field
    // there means moving it here too. A field that is added but not named here compiles and keeps
    // its default.
    return Make({.ConfigAssetName = std::move(configAssetName),
                 .Duration = duration,
                 .UserData = userData});
  }
};

// Configuration failed.
struct LoadConfigFailureFields {
  std::string ConfigAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
// Success and failure are separate classes with separate ids, so code that must learn how a load
// ended subscribes to both.
class LoadConfigFailureEventArgs
    : public PooledEventArgs<LoadConfigFailureEventArgs, LoadConfigFailureFields> {
 public:
  static LoadConfigFailureEventArgs* Create(std::string configAssetName, std::string errorMessage,
                                            void* userData) {
    // The message is moved into the event because Fire delivers it at a later update, when a
    // string local to the sender would be gone.
    return Make({.ConfigAssetName = std::move(configAssetName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Dictionary loaded.
struct LoadDictionarySuccessFields {
  // Tells loads apart when one requester started several with the same UserData, since the pointer
  // alone would then match all of them.
  std::string DictionaryAssetName;
  float Duration = 0;
  void* UserData = nullptr;
};
class LoadDictionarySuccessEventArgs
    : public PooledEventArgs<LoadDictionarySuccessEventArgs, LoadDictionarySuccessFields> {
 public:
  // For example, Create("Main", 0.25f, p) gives DictionaryAssetName "Main", Duration 0.25 and
  // UserData p; the duration is passed on unchanged, with no rounding or range check.
  static LoadDictionarySuccessEventArgs* Create(std::string dictionaryAssetName, float duration,
                                                void* userData) {
    return Make({.DictionaryAssetName = std::move(dictionaryAssetName),
                 .Duration = duration,
                 .UserData = userData});
  }
};

// Dictionary failed.
struct LoadDictionaryFailureFields {
  std::string DictionaryAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
// There is no Duration here, so a handler shared in style with the success event cannot report how
// long a failed load took.
class LoadDictionaryFailureEventArgs
    : public PooledEventArgs<LoadDictionaryFailureEventArgs, LoadDictionaryFailureFields> {
 public:
  static LoadDictionaryFailureEventArgs* Create(std::string dictionaryAssetName,
                                                std::string errorMessage, void* userData) {
    return Make({.DictionaryAssetName = std::move(dictionaryAssetName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Data table loaded.
struct LoadDataTableSuccessFields {
  std::string DataTableAssetName;
  float Duration = 0;
  void* UserData = nullptr;
};
// The fields mirror those of the dictionary event, but the class has its own id, so handlers of
// one are not called for the other.
class LoadDataTableSuccessEventArgs
    : public PooledEventArgs<LoadDataTableSuccessEventArgs, LoadDataTableSuccessFields> {
 public:
  static LoadDataTableSuccessEventArgs* Create(std::string dataTableAssetName, float duration,
                                               void* userData) {
    return Make({.DataTableAssetName = std::move(dataTableAssetName),
                 .Duration = duration,
                 .UserData = userData});
  }
};

// Data table failed.
struct LoadDataTableFailureFields {
  std::string DataTableAssetName;
  // Empty by default. Create does not reject an empty message, so handlers should rely on the
  // event's class, not on this text, to know that the load failed.
  std::string ErrorMessage;
  void* UserData = nullptr;
};
class LoadDataTableFailureEventArgs
    : public PooledEventArgs<LoadDataTableFailureEventArgs, LoadDataTableFailureFields> {
 public:
  static LoadDataTableFailureEventArgs* Create(std::string dataTableAssetName,
                                               std::string errorMessage, void* userData) {
    return Make({.DataTableAssetName = std::move(dataTableAssetName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Scene loaded.
struct LoadSceneSuccessFields {
  std::string SceneAssetName;
  float Duration = 0;
  void* UserData = nullptr;
};
class LoadSceneSuccessEventArgs
    : public PooledEventArgs<LoadSceneSuccessEventArgs, LoadSceneSuccessFields> {
 public:
  // The name is taken by value: a sender that still needs its string passes it as it is and pays
  // for a copy, while one that is done with it can move it in.
  static LoadSceneSuccessEventArgs* Create(std::string sceneAssetName, float duration,
                                           void* userData) {
    return Make(
        {.SceneAssetName = std::move(sceneAssetName), .Duration = duration, .UserData = userData});
  }
};

// Scene failed.
struct LoadSceneFailureFields {
  std::string SceneAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
// Carries the same SceneAssetName as the success, progress and dependency events, so a handler can
// use that name to relate them to one load.
class LoadSceneFailureEventArgs
    : public PooledEventArgs<LoadSceneFailureEventArgs, LoadSceneFailureFields> {
 public:
  static LoadSceneFailureEventArgs* Create(std::string sceneAssetName, std::string errorMessage,
                                           void* userData) {
    return Make({.SceneAssetName = std::move(sceneAssetName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Scene load progress (0 to 1).
struct LoadSceneUpdateFields {
  std::string SceneAssetName;
  // Create stores the value as given, without clamping, so keeping it between 0 and 1 is up to the
  // sender.
  float Progress = 0;
  void* UserData = nullptr;
};
// Reports neither a duration nor an error. Code waiting for the end of a load must subscribe to
// the success and failure events as well, and not take a Progress of 1 as the end.
class LoadSceneUpdateEventArgs
    : public PooledEventArgs<LoadSceneUpdateEventArgs, LoadSceneUpdateFields> {
 public:
  static LoadSceneUpdateEventArgs* Create(std::string sceneAssetName, float progress,
                                          void* userData) {
    return Make(
        {.SceneAssetName = std::move(sceneAssetName), .Progress = progress, .UserData = userData});
  }
};

// A dependency of a scene loaded.
struct LoadSceneDependencyAssetFields {
  std::string SceneAssetName;
  std::string DependencyAssetName;
  // Both counts are integers, so a handler that wants a fraction must convert first: 2 of 8 gives
  // 0.25 as float but 0 in integer division. TotalCount defaults to 0 and is not checked, so test
  // it before dividing.
  int LoadedCount = 0;
  int TotalCount = 0;
  void* UserData = nullptr;
};
class LoadSceneDependencyAssetEventArgs
    : public PooledEventArgs<LoadSceneDependencyAssetEventArgs, LoadSceneDependencyAssetFields> {
 public:
  // The two names and the two counts are neighbours of the same type, so swapped arguments still
  // compile. Keep the scene before the dependency and the loaded count before the total.
  static LoadSceneDependencyAssetEventArgs* Create(std::string sceneAssetName,
                                                   std::string dependencyAssetName, int loadedCount,
                                                   int totalCount, void* userData) {
    return Make({.SceneAssetName = std::move(sceneAssetName),
                 .DependencyAssetName = std::move(dependencyAssetName),
                 .LoadedCount = loadedCount,
                 .TotalCount = totalCount,
                 .UserData = userData});
  }
};

// Scene unloaded.
struct UnloadSceneSuccessFields {
  std::string SceneAssetName;
  void* UserData = nullptr;
};
// Has no Duration, unlike the event for a loaded scene; the scene name and the user data are all a
// handler gets.
class UnloadSceneSuccessEventArgs
    : public PooledEventArgs<UnloadSceneSuccessEventArgs, UnloadSceneSuccessFields> {
 public:
  static UnloadSceneSuccessEventArgs* Create(std::string sceneAssetName, void* userData) {
    return Make({.SceneAssetName = std::move(sceneAssetName), .UserData = userData});
  }
};

// Scene unload failed.
struct UnloadSceneFailureFields {
  std::string SceneAssetName;
  void* UserData = nullptr;
};
// Its fields equal those of the success event, so the class, and with it the EventId, is what
// tells the outcomes apart. There is no error text to show.
class UnloadSceneFailureEventArgs
    : public PooledEventArgs<UnloadSceneFailureEventArgs, UnloadSceneFailureFields> {
 public:
  static UnloadSceneFailureEventArgs* Create(std::string sceneAssetName, void* userData) {
    return Make({.SceneAssetName = std::move(sceneAssetName), .UserData = userData});
  }
};

// Entity shown (after its logic's OnShow).
struct ShowEntitySuccessFields {
  // The fw:: prefix is needed because the member bears the name of its type; inside the struct a
  // plain Entity would mean the member. The pointer does not keep the entity alive, which matters
  // when the event waits in the queue.
  fw::Entity* Entity = nullptr;
  // std::type_index has no default constructor, so typeid(void) serves as the initial value and
  // lets the struct be default-constructed. Handlers can compare the field with typeid of a logic
  // class.
  std::type_index EntityLogicType{typeid(void)};
  float Duration = 0;
  void* UserData = nullptr;
};
class ShowEntitySuccessEventArgs
    : public PooledEventArgs<ShowEntitySuccessEventArgs, ShowEntitySuccessFields> {
 public:
  static ShowEntitySuccessEventArgs* Create(fw::Entity* entity, std::type_index entityLogicType,
                                            float duration, void* userData) {
    return Make({.Entity = entity,
                 .EntityLogicType = entityLogicType,
                 .Duration = duration,
                 .UserData = userData});
  }
};

// Entity show failed.
struct ShowEntityFailureFields {
  // The failed entity is named by id, with no Entity pointer in this event, so handlers match on
  // the id or on UserData.
  int EntityId = 0;
  std::type_index EntityLogicType{typeid(void)};
  std::string EntityAssetName;
  std::string EntityGroupName;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
class ShowEntityFailureEventArgs
    : public PooledEventArgs<ShowEntityFailureEventArgs, ShowEntityFailureFields> {
 public:
  // Three strings stand in a row, in the order asset, group, error. The compiler cannot catch a
  // mix-up, which would surface as a wrong name or message in the handlers.
  static ShowEntityFailureEventArgs* Create(int entityId, std::type_index entityLogicType,
                                            std::string entityAssetName,
                                            std::string entityGroupName, std::string errorMessage,
                                            void* userData) {
    return Make({.EntityId = entityId,
                 .EntityLogicType = entityLogicType,
                 .EntityAssetName = std::move(entityAssetName),
                 .EntityGroupName = std::move(entityGroupName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Entity hidden.
struct HideEntityCompleteFields {
  // The id and the asset name are held by value, so they stay readable at delivery whatever has
  // become of the entity by then.
  int EntityId = 0;
  std::string EntityAssetName;
  // Unlike the id and the name, this is a borrowed pointer: the group must still exist when a
  // handler dereferences it.
  fw::EntityGroup* EntityGroup = nullptr;
  void* UserData = nullptr;
};
class HideEntityCompleteEventArgs
    : public PooledEventArgs<HideEntityCompleteEventArgs, HideEntityCompleteFields> {
 public:
  static HideEntityCompleteEventArgs* Create(int entityId, std::string entityAssetName,
                                             fw::EntityGroup* entityGroup, void* userData) {
    return Make({.EntityId = entityId,
                 .EntityAssetName = std::move(entityAssetName),
                 .EntityGroup = entityGroup,
                 .UserData = userData});
  }
};

// Form opened.
struct OpenUIFormSuccessFields {
  // Qualified because the member hides the class name within the struct. The success event has no
  // serial id field, so a handler identifies the form through this pointer or UserData.
  fw::UIForm* UIForm = nullptr;
  float Duration = 0;
  void* UserData = nullptr;
};
class OpenUIFormSuccessEventArgs
    : public PooledEventArgs<OpenUIFormSuccessEventArgs, OpenUIFormSuccessFields> {
 public:
  static OpenUIFormSuccessEventArgs* Create(fw::UIForm* uiForm, float duration, void* userData) {
    return Make({.UIForm = uiForm, .Duration = duration, .UserData = userData});
  }
};

// Form open failed.
struct OpenUIFormFailureFields {
  // Identifies the request without a form pointer, which this event does not have. The close event
  // carries a SerialId too.
  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
class OpenUIFormFailureEventArgs
    : public PooledEventArgs<OpenUIFormFailureEventArgs, OpenUIFormFailureFields> {
 public:
  // The asset name comes before the group name, and the flag separates them from the error
  // message. Swapping the first two strings would compile and mislead handlers.
  static OpenUIFormFailureEventArgs* Create(int serialId, std::string uiFormAssetName,
                                            std::string uiGroupName, bool pauseCoveredUIForm,
                                            std::string errorMessage, void* userData) {
    return Make({.SerialId = serialId,
                 .UIFormAssetName = std::move(uiFormAssetName),
                 .UIGroupName = std::move(uiGroupName),
                 .PauseCoveredUIForm = pauseCoveredUIForm,
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Form closed.
struct CloseUIFormCompleteFields {
  int SerialId = 0;
  std::string UIFormAssetName;
  // Borrowed like the group of a hidden entity, while the form itself is described by its serial
  // id and asset name, which are copies.
  fw::UIGroup* UIGroup = nullptr;
  void* UserData = nullptr;
};
class CloseUIFormCompleteEventArgs
    : public PooledEventArgs<CloseUIFormCompleteEventArgs, CloseUIFormCompleteFields> {
 public:
  static CloseUIFormCompleteEventArgs* Create(int serialId, std::string uiFormAssetName,
                                              fw::UIGroup* uiGroup, void* userData) {
    return Make({.SerialId = serialId,
                 .UIFormAssetName = std::move(uiFormAssetName),
                 .UIGroup = uiGroup,
                 .UserData = userData});
  }
};

// Web request answered with a 2xx status.
struct WebRequestSuccessFields {
  int SerialId = 0;
  std::string WebRequestUri;
  // Raw bytes without a terminating zero, so text must be built from data() and size(). The vector
  // can be empty on success, for instance with status 204, which has no body.
  std::vector<uint8_t> WebResponseBytes;
  void* UserData = nullptr;
};
class WebRequestSuccessEventArgs
    : public PooledEventArgs<WebRequestSuccessEventArgs, WebRequestSuccessFields> {
 public:
  // The body is taken by value and moved on, so a sender that passes its vector with std::move
  // avoids copying the whole response; passing a named vector copies it once.
  static WebRequestSuccessEventArgs* Create(int serialId, std::string webRequestUri,
                                            std::vector<uint8_t> webResponseBytes, void* userData) {
    return Make({.SerialId = serialId,
                 .WebRequestUri = std::move(webRequestUri),
                 .WebResponseBytes = std::move(webResponseBytes),
                 .UserData = userData});
  }
};

// Web request failed (transport error, timeout or non-2xx status).
struct WebRequestFailureFields {
  int SerialId = 0;
  std::string WebRequestUri;
  // Transport errors, timeouts and bad statuses all arrive as this one text; there is no separate
  // status field to branch on.
  std::string ErrorMessage;
  void* UserData = nullptr;
};
class WebRequestFailureEventArgs
    : public PooledEventArgs<WebRequestFailureEventArgs, WebRequestFailureFields> {
 public:
  static WebRequestFailureEventArgs* Create(int serialId, std::string webRequestUri,
                                            std::string errorMessage, void* userData) {
    return Make({.SerialId = serialId,
                 .WebRequestUri = std::move(webRequestUri),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// A resource download started.
struct ResourceUpdateStartFields {
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  // The lengths are 64-bit, so they can exceed 2147483647, the limit of a 32-bit int. Handlers
  // should keep them in int64_t when adding up several downloads.
  int64_t CurrentLength = 0;
  int64_t CompressedLength = 0;
  // Repeated in the failure event but absent from the progress and success events, so a handler
  // that shows the count later must remember it.
  int RetryCount = 0;
  void* UserData = nullptr;
};
class ResourceUpdateStartEventArgs
    : public PooledEventArgs<ResourceUpdateStartEventArgs, ResourceUpdateStartFields> {
 public:
  // Name, path and URI are all strings, and the two lengths share a type as well, so the argument
  // order is the sender's duty: the current length comes before the compressed one.
  static ResourceUpdateStartEventArgs* Create(std::string name, std::string downloadPath,
                                              std::string downloadUri, int64_t currentLength,
                                              int64_t compressedLength, int retryCount,
                                              void* userData) {
    return Make({.Name = std::move(name),
                 .DownloadPath = std::move(downloadPath),
                 .DownloadUri = std::move(downloadUri),
                 .CurrentLength = currentLength,
                 .CompressedLength = compressedLength,
                 .RetryCount = retryCount,
                 .UserData = userData});
  }
};

// A resource download progressed.
struct ResourceUpdateChangedFields {
  // Name, path and URI are repeated in each progress event, so a handler can find its record by
  // Name without having kept anything from the start event.
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t CompressedLength = 0;
  void* UserData = nullptr;
};
class ResourceUpdateChangedEventArgs
    : public PooledEventArgs<ResourceUpdateChangedEventArgs, ResourceUpdateChangedFields> {
 public:
  static ResourceUpdateChangedEventArgs* Create(std::string name, std::string downloadPath,
                                                std::string downloadUri, int64_t currentLength,
                                                int64_t compressedLength, void* userData) {
    return Make({.Name = std::move(name),
                 .DownloadPath = std::move(downloadPath),
                 .DownloadUri = std::move(downloadUri),
                 .CurrentLength = currentLength,
                 .CompressedLength = compressedLength,
                 .UserData = userData});
  }
};

// A resource downloaded and checked.
struct ResourceUpdateSuccessFields {
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  // Takes the place that CurrentLength has in the start and progress events. It is a value
  // separate from CompressedLength, so a handler must choose which of the two it adds up.
  int64_t Length = 0;
  int64_t CompressedLength = 0;
  void* UserData = nullptr;
};
class ResourceUpdateSuccessEventArgs
    : public PooledEventArgs<ResourceUpdateSuccessEventArgs, ResourceUpdateSuccessFields> {
 public:
  // length and compressedLength are neighbours of the same type; swapped, they would compile and
  // give handlers wrong sizes.
  static ResourceUpdateSuccessEventArgs* Create(std::string name, std::string downloadPath,
                                                std::string downloadUri, int64_t length,
                                                int64_t compressedLength, void* userData) {
    return Make({.Name = std::move(name),
                 .DownloadPath = std::move(downloadPath),
                 .DownloadUri = std::move(downloadUri),
                 .Length = length,
                 .CompressedLength = compressedLength,
                 .UserData = userData});
  }
};

// A resource download failed.
struct ResourceUpdateFailureFields {
  std::string Name;
  std::string DownloadUri;
  // Both counts are passed on as given. The event has no flag for whether another attempt follows,
  // so a handler has just these two numbers to go by.
  int RetryCount = 0;
  int TotalRetryCount = 0;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
// The other three download events carry a DownloadPath, this one does not; handlers that clean up
// or log by path must look it up by Name.
class ResourceUpdateFailureEventArgs
    : public PooledEventArgs<ResourceUpdateFailureEventArgs, ResourceUpdateFailureFields> {
 public:
  static ResourceUpdateFailureEventArgs* Create(std::string name, std::string downloadUri,
                                                int retryCount, int totalRetryCount,
                                                std::string errorMessage, void* userData) {
    return Make({.Name = std::move(name),
                 .DownloadUri = std::move(downloadUri),
                 .RetryCount = retryCount,
                 .TotalRetryCount = totalRetryCount,
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

}  // namespace fw
