#pragma once
// The item module's events in the event pool, fired (queued) by the item component from the item
// manager's reports. ItemLogicType is the logic class of the show (void for none); UserData is
// the caller's own user data.
#include <string>
#include <typeindex>

#include "framework/event/game_event_args.h"

namespace fw::item {

class Item;
class IItemGroup;

class ShowItemSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ShowItemSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::type_index ItemLogicType{typeid(void)};
  fw::item::Item* Item = nullptr;
  float Duration = 0;
  void* UserData = nullptr;
  static ShowItemSuccessEventArgs* Create(std::type_index itemLogicType, fw::item::Item* item, float duration,
                                          void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemSuccessEventArgs>();
    e->ItemLogicType = itemLogicType;
    e->Item = item;
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemLogicType = std::type_index(typeid(void));
    Item = nullptr;
    Duration = 0;
    UserData = nullptr;
  }
};

class ShowItemFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ShowItemFailureEventArgs>();
  int Id() const override { return EventId; }
  int ItemId = 0;
  std::type_index ItemLogicType{typeid(void)};
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static ShowItemFailureEventArgs* Create(int itemId, std::type_index itemLogicType, std::string itemAssetName,
                                          std::string itemGroupName, std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemFailureEventArgs>();
    e->ItemId = itemId;
    e->ItemLogicType = itemLogicType;
    e->ItemAssetName = std::move(itemAssetName);
    e->ItemGroupName = std::move(itemGroupName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemId = 0;
    ItemLogicType = std::type_index(typeid(void));
    ItemAssetName.clear();
    ItemGroupName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

class ShowItemUpdateEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ShowItemUpdateEventArgs>();
  int Id() const override { return EventId; }
  int ItemId = 0;
  std::type_index ItemLogicType{typeid(void)};
  std::string ItemAssetName;
  std::string ItemGroupName;
  float Progress = 0;
  void* UserData = nullptr;
  static ShowItemUpdateEventArgs* Create(int itemId, std::type_index itemLogicType, std::string itemAssetName,
                                         std::string itemGroupName, float progress, void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemUpdateEventArgs>();
    e->ItemId = itemId;
    e->ItemLogicType = itemLogicType;
    e->ItemAssetName = std::move(itemAssetName);
    e->ItemGroupName = std::move(itemGroupName);
    e->Progress = progress;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemId = 0;
    ItemLogicType = std::type_index(typeid(void));
    ItemAssetName.clear();
    ItemGroupName.clear();
    Progress = 0;
    UserData = nullptr;
  }
};

class ShowItemDependencyAssetEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<ShowItemDependencyAssetEventArgs>();
  int Id() const override { return EventId; }
  int ItemId = 0;
  std::type_index ItemLogicType{typeid(void)};
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  void* UserData = nullptr;
  static ShowItemDependencyAssetEventArgs* Create(int itemId, std::type_index itemLogicType, std::string itemAssetName,
                                                  std::string itemGroupName, std::string dependencyAssetName,
                                                  int loadedCount, int totalCount, void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemDependencyAssetEventArgs>();
    e->ItemId = itemId;
    e->ItemLogicType = itemLogicType;
    e->ItemAssetName = std::move(itemAssetName);
    e->ItemGroupName = std::move(itemGroupName);
    e->DependencyAssetName = std::move(dependencyAssetName);
    e->LoadedCount = loadedCount;
    e->TotalCount = totalCount;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemId = 0;
    ItemLogicType = std::type_index(typeid(void));
    ItemAssetName.clear();
    ItemGroupName.clear();
    DependencyAssetName.clear();
    LoadedCount = 0;
    TotalCount = 0;
    UserData = nullptr;
  }
};

class HideItemCompleteEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<HideItemCompleteEventArgs>();
  int Id() const override { return EventId; }
  int ItemId = 0;
  std::string ItemAssetName;
  IItemGroup* ItemGroup = nullptr;
  void* UserData = nullptr;
  static HideItemCompleteEventArgs* Create(int itemId, std::string itemAssetName, IItemGroup* itemGroup,
                                           void* userData) {
    auto* e = ReferencePool::Acquire<HideItemCompleteEventArgs>();
    e->ItemId = itemId;
    e->ItemAssetName = std::move(itemAssetName);
    e->ItemGroup = itemGroup;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemId = 0;
    ItemAssetName.clear();
    ItemGroup = nullptr;
    UserData = nullptr;
  }
};

}  // namespace fw::item
