/*
 * Defines five report types, each a plain struct of fields plus a class that adds a static Create.
 * Create passes a filled struct to Make, which comes from the PooledFields base, so a new report
 * needs just its fields and one factory. Text is held by value, while items, groups and user data
 * are carried as plain pointers that the report does not own.
 */
#pragma once
// The item manager's own reports, pooled; the engine side turns each into the event-pool record
// of the same name (item_events.h).
#include <string>

#include "framework/pool/pooled_fields.h"

namespace fw::item {

// Both types are used here through pointers alone, so the reports do not pull in the item
// interfaces.
class IItem;
class IItemGroup;

namespace core {

// Success is the one report that carries the item itself. The failure, update and dependency
// reports identify their show by id and names, as there may be no item to point to yet.
struct ShowItemSuccessFields {
  IItem* Item = nullptr;
  float Duration = 0;  // seconds of loading; 0 for a pooled instance
  void* UserData = nullptr;
};
class ShowItemSuccessEventArgs
    : public PooledFields<ShowItemSuccessEventArgs, ShowItemSuccessFields> {
 public:
  static ShowItemSuccessEventArgs* Create(IItem* item, float duration, void* userData) {
    // Designated initializers must follow the declaration order of the struct, here and in the
    // other Create methods. Reordering the fields means reordering these lists too, or the code no
    // longer compiles.
    return Make({.Item = item, .Duration = duration, .UserData = userData});
  }
};

// The strings are the report's own, so they stay readable after the caller's strings have gone.
struct ShowItemFailureFields {
  int ItemId = 0;
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
class ShowItemFailureEventArgs
    : public fw::PooledFields<ShowItemFailureEventArgs, ShowItemFailureFields> {
 public:
  // Strings come in by value and are moved into the fields: a temporary is not copied, and an
  // lvalue is copied once.
  static ShowItemFailureEventArgs* Create(int itemId, std::string itemAssetName,
                                          std::string itemGroupName, std::string errorMessage,
                                          void* userData) {
    return Make({.ItemId = itemId,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroupName = std::move(itemGroupName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

struct ShowItemUpdateFields {
  int ItemId = 0;
  std::string ItemAssetName;
  std::string ItemGroupName;
  float Progress = 0;
  void* UserData = nullptr;
};
class ShowItemUpdateEventArgs
    : public fw::PooledFields<ShowItemUpdateEventArgs, ShowItemUpdateFields> {
 public:
  static ShowItemUpdateEventArgs* Create(int itemId, std::string itemAssetName,
                                         std::string itemGroupName, float progress,
                                         void* userData) {
    return Make({.ItemId = itemId,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroupName = std::move(itemGroupName),
                 .Progress = progress,
                 .UserData = userData});
  }
};

struct ShowItemDependencyAssetFields {
  int ItemId = 0;
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string DependencyAssetName;
  // Both counts follow the order of the arguments in the manager's dependency callback. They are
  // neighbouring ints, so swapping them in a call would compile unnoticed.
  int LoadedCount = 0;
  int TotalCount = 0;
  void* UserData = nullptr;
};
class ShowItemDependencyAssetEventArgs
    : public fw::PooledFields<ShowItemDependencyAssetEventArgs, ShowItemDependencyAssetFields> {
 public:
  static ShowItemDependencyAssetEventArgs* Create(int itemId, std::string itemAssetName,
                                                  std::string itemGroupName,
                                                  std::string dependencyAssetName, int loadedCount,
                                                  int totalCount, void* userData) {
    return Make({.ItemId = itemId,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroupName = std::move(itemGroupName),
                 .DependencyAssetName = std::move(dependencyAssetName),
                 .LoadedCount = loadedCount,
                 .TotalCount = totalCount,
                 .UserData = userData});
  }
};

// Names the item by id and asset name and has no item pointer, so a handler cannot reach the
// instance through this report. The group is still given as a pointer, valid only while that group
// exists.
struct HideItemCompleteFields {
  int ItemId = 0;
  std::string ItemAssetName;
  IItemGroup* ItemGroup = nullptr;
  void* UserData = nullptr;
};
class HideItemCompleteEventArgs
    : public fw::PooledFields<HideItemCompleteEventArgs, HideItemCompleteFields> {
 public:
  static HideItemCompleteEventArgs* Create(int itemId, std::string itemAssetName,
                                           IItemGroup* itemGroup, void* userData) {
    return Make({.ItemId = itemId,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroup = itemGroup,
                 .UserData = userData});
  }
};

}  // namespace core
}  // namespace fw::item
