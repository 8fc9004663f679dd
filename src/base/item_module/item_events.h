/*
 * Defines five pooled event classes, each pairing a plain struct of fields with a static Create
 * that fills the struct and hands it to Make. The four show events carry the logic type, so a
 * listener can tell which kind of show is meant, while the hide event has none. Because delivery
 * comes later than the report, names and messages are held as strings of their own; items, groups
 * and user data are plain pointers that the events do not own.
 */
#pragma once
// The item module's events in the event pool, fired (queued) by the item component from the item
// manager's reports. ItemLogicType is the logic class of the show (void for none); UserData is
// the caller's own user data.
#include <string>
#include <typeindex>

#include "framework/event/game_event_args.h"

namespace fw::item {

// Declared only, since the events hold nothing but pointers to these two; a listener that uses the
// item includes its header itself.
class Item;
class IItemGroup;

struct ShowItemSuccessFields {
  // std::type_index has no default constructor, so the field needs a starting value, and the type
  // of void doubles as the mark for no logic.
  std::type_index ItemLogicType{typeid(void)};
  // Written with its full name because the field is itself called Item. It is none when the
  // manager's item is not of that class.
  fw::item::Item* Item = nullptr;
  float Duration = 0;
  void* UserData = nullptr;
};
class ShowItemSuccessEventArgs
    : public fw::PooledEventArgs<ShowItemSuccessEventArgs, ShowItemSuccessFields> {
 public:
  static ShowItemSuccessEventArgs* Create(std::type_index itemLogicType, fw::item::Item* item,
                                          float duration, void* userData) {
    // Designated initialisers must follow the order in which the fields are declared, so
    // reordering the struct means reordering this list too.
    return Make(
        {.ItemLogicType = itemLogicType, .Item = item, .Duration = duration, .UserData = userData});
  }
};

struct ShowItemFailureFields {
  // A failed show has no item to point at, so id, asset and group names identify it instead.
  int ItemId = 0;
  std::type_index ItemLogicType{typeid(void)};
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string ErrorMessage;
  void* UserData = nullptr;
};
class ShowItemFailureEventArgs
    : public fw::PooledEventArgs<ShowItemFailureEventArgs, ShowItemFailureFields> {
 public:
  static ShowItemFailureEventArgs* Create(int itemId, std::type_index itemLogicType,
                                          std::string itemAssetName, std::string itemGroupName,
                                          std::string errorMessage, void* userData) {
    // The strings arrive by value and are moved on, so a caller passing a named string pays for
    // one copy, not two.
    return Make({.ItemId = itemId,
                 .ItemLogicType = itemLogicType,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroupName = std::move(itemGroupName),
                 .ErrorMessage = std::move(errorMessage),
                 .UserData = userData});
  }
};

// Sent only when enableShowItemUpdateEvent was set as the component woke. One show can produce
// several of these before its success or failure.
struct ShowItemUpdateFields {
  int ItemId = 0;
  std::type_index ItemLogicType{typeid(void)};
  std::string ItemAssetName;
  std::string ItemGroupName;
  float Progress = 0;
  void* UserData = nullptr;
};
class ShowItemUpdateEventArgs
    : public fw::PooledEventArgs<ShowItemUpdateEventArgs, ShowItemUpdateFields> {
 public:
  static ShowItemUpdateEventArgs* Create(int itemId, std::type_index itemLogicType,
                                         std::string itemAssetName, std::string itemGroupName,
                                         float progress, void* userData) {
    return Make({.ItemId = itemId,
                 .ItemLogicType = itemLogicType,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroupName = std::move(itemGroupName),
                 .Progress = progress,
                 .UserData = userData});
  }
};

// Sent only when enableShowItemDependencyAssetEvent was set as the component woke. ItemAssetName
// is the item being shown, DependencyAssetName the asset this report is about.
struct ShowItemDependencyAssetFields {
  int ItemId = 0;
  std::type_index ItemLogicType{typeid(void)};
  std::string ItemAssetName;
  std::string ItemGroupName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  void* UserData = nullptr;
};
class ShowItemDependencyAssetEventArgs
    : public fw::PooledEventArgs<ShowItemDependencyAssetEventArgs, ShowItemDependencyAssetFields> {
 public:
  static ShowItemDependencyAssetEventArgs* Create(int itemId, std::type_index itemLogicType,
                                                  std::string itemAssetName,
                                                  std::string itemGroupName,
                                                  std::string dependencyAssetName, int loadedCount,
                                                  int totalCount, void* userData) {
    return Make({.ItemId = itemId,
                 .ItemLogicType = itemLogicType,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroupName = std::move(itemGroupName),
                 .DependencyAssetName = std::move(dependencyAssetName),
                 .LoadedCount = loadedCount,
                 .TotalCount = totalCount,
                 .UserData = userData});
  }
};

// Carries the group itself where the failure and progress events carry its name. UserData here is
// what the hide call was given, not the data of the earlier show.
struct HideItemCompleteFields {
  int ItemId = 0;
  std::string ItemAssetName;
  IItemGroup* ItemGroup = nullptr;
  void* UserData = nullptr;
};
class HideItemCompleteEventArgs
    : public fw::PooledEventArgs<HideItemCompleteEventArgs, HideItemCompleteFields> {
 public:
  static HideItemCompleteEventArgs* Create(int itemId, std::string itemAssetName,
                                           IItemGroup* itemGroup, void* userData) {
    return Make({.ItemId = itemId,
                 .ItemAssetName = std::move(itemAssetName),
                 .ItemGroup = itemGroup,
                 .UserData = userData});
  }
};

}  // namespace fw::item
