#pragma once
// The item manager's own reports, pooled; the engine side turns each into the event-pool record
// of the same name (item_events.h).
#include <string>

#include "framework/pool/reference_pool.h"

namespace fw::item {

class IItem;
class IItemGroup;

namespace core {

class ShowItemSuccessEventArgs : public IReference {
 public:
  IItem* Item = nullptr;
  float Duration = 0;  // seconds of loading; 0 for a pooled instance
  void* UserData = nullptr;
  static ShowItemSuccessEventArgs* Create(IItem* item, float duration, void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemSuccessEventArgs>();
    e->Item = item;
    e->Duration = duration;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    Item = nullptr;
    Duration = 0;
    UserData = nullptr;
  }
};

class ShowItemFailureEventArgs : public IReference {
 public:
  int ItemId = 0;
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static ShowItemFailureEventArgs* Create(int itemId, std::string itemAssetName, std::string itemGroupName,
                                          std::string errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemFailureEventArgs>();
    e->ItemId = itemId;
    e->ItemAssetName = std::move(itemAssetName);
    e->ItemGroupName = std::move(itemGroupName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemId = 0;
    ItemAssetName.clear();
    ItemGroupName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

class ShowItemUpdateEventArgs : public IReference {
 public:
  int ItemId = 0;
  std::string ItemAssetName;
  std::string ItemGroupName;
  float Progress = 0;
  void* UserData = nullptr;
  static ShowItemUpdateEventArgs* Create(int itemId, std::string itemAssetName, std::string itemGroupName,
                                         float progress, void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemUpdateEventArgs>();
    e->ItemId = itemId;
    e->ItemAssetName = std::move(itemAssetName);
    e->ItemGroupName = std::move(itemGroupName);
    e->Progress = progress;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    ItemId = 0;
    ItemAssetName.clear();
    ItemGroupName.clear();
    Progress = 0;
    UserData = nullptr;
  }
};

class ShowItemDependencyAssetEventArgs : public IReference {
 public:
  int ItemId = 0;
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  void* UserData = nullptr;
  static ShowItemDependencyAssetEventArgs* Create(int itemId, std::string itemAssetName, std::string itemGroupName,
                                                  std::string dependencyAssetName, int loadedCount, int totalCount,
                                                  void* userData) {
    auto* e = ReferencePool::Acquire<ShowItemDependencyAssetEventArgs>();
    e->ItemId = itemId;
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
    ItemAssetName.clear();
    ItemGroupName.clear();
    DependencyAssetName.clear();
    LoadedCount = 0;
    TotalCount = 0;
    UserData = nullptr;
  }
};

class HideItemCompleteEventArgs : public IReference {
 public:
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

}  // namespace core
}  // namespace fw::item
