#include "shell/framework/item_loader/item_loader.h"

#include "base/item_module/item_component.h"
#include "base/item_module/item_events.h"
#include "framework/core/class_registry.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/item_loader/item_extension.h"

namespace Ombrel {

namespace {
fw::EventPool& Events() { return fw::ModuleRegistry::Get<fw::EventPool>(); }
}  // namespace

std::string ItemLoader::OwnerName(const std::type_info& type) {
  std::string name = fw::ClassRegistry::NameOf(std::type_index(type));
  return name.empty() ? type.name() : name;
}

ItemLoader* ItemLoader::CreateFor(const void* owner, std::string ownerText) {
  auto* loader = fw::ReferencePool::Acquire<ItemLoader>();
  loader->Owner = owner;
  loader->ownerText_ = std::move(ownerText);
  Events().Subscribe(fw::item::ShowItemSuccessEventArgs::EventId,
                     fw::EventHandler(loader, &ItemLoader::OnShowItemSuccess));
  Events().Subscribe(fw::item::ShowItemFailureEventArgs::EventId,
                     fw::EventHandler(loader, &ItemLoader::OnShowItemFail));
  loader->subscribed_ = true;
  return loader;
}

int ItemLoader::ShowWithLogic(int itemId, const fw::item::ItemLogicType& logicType,
                              ShowCallback onShowSuccess, void* userData) {
  int serialId = ItemExtension::GenerateSerialId(GameEntry::Item);
  dicCallback.emplace(serialId, std::move(onShowSuccess));
  ItemExtension::ShowItem(GameEntry::Item, serialId, itemId, logicType, userData);
  return serialId;
}

fw::item::Item* ItemLoader::GetItem(int serialId) const {
  auto it = dicSerial2Item.find(serialId);
  return it == dicSerial2Item.end() ? nullptr : it->second;
}

void ItemLoader::HideItem(int serialId) {
  auto it = dicSerial2Item.find(serialId);
  fw::item::Item* item = it == dicSerial2Item.end() ? nullptr : it->second;
  if (!item) fw::Log::Error("Can find item('serial id:{0}') ", serialId);
  if (it != dicSerial2Item.end()) dicSerial2Item.erase(it);
  dicCallback.erase(serialId);
  if (item) GameEntry::Item->HideItem(item);
}

void ItemLoader::HideItem(fw::item::Item* item) {
  if (item) HideItem(item->Id());
}

void ItemLoader::HideAllItem() {
  tempList.clear();
  for (auto& [serial, item] : dicSerial2Item) tempList.push_back(serial);
  for (int serial : tempList) HideItem(serial);
  dicSerial2Item.clear();
  dicCallback.clear();
}

void ItemLoader::OnShowItemSuccess(void*, fw::GameEventArgs& e) {
  auto& shown = static_cast<fw::item::ShowItemSuccessEventArgs&>(e);
  fw::item::Item* item = shown.Item;
  if (!item) return;
  auto it = dicCallback.find(item->Id());
  if (it == dicCallback.end()) return;  // not this loader's, or already forgotten: left alone
  dicSerial2Item[item->Id()] = item;
  if (it->second) it->second(item);
}

void ItemLoader::OnShowItemFail(void*, fw::GameEventArgs& e) {
  auto& failed = static_cast<fw::item::ShowItemFailureEventArgs&>(e);
  auto it = dicCallback.find(failed.ItemId);
  if (it == dicCallback.end()) return;
  dicCallback.erase(it);
  fw::Log::Warning("{0} Show item failure with error message '{1}'.", ownerText_,
                   failed.ErrorMessage);
}

void ItemLoader::Clear() {
  Owner = nullptr;
  ownerText_.clear();
  dicCallback.clear();
  dicSerial2Item.clear();
  tempList.clear();
  if (subscribed_) {
    Events().Unsubscribe(fw::item::ShowItemSuccessEventArgs::EventId,
                         fw::EventHandler(this, &ItemLoader::OnShowItemSuccess));
    Events().Unsubscribe(fw::item::ShowItemFailureEventArgs::EventId,
                         fw::EventHandler(this, &ItemLoader::OnShowItemFail));
    subscribed_ = false;
  }
}

}  // namespace Ombrel
