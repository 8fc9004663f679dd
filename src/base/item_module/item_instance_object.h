#pragma once
// A pooled item instance: named by its asset, wrapping the instance, freed through the item
// helper when the group's pool drops it.
#include <string>

#include "base/item_module/item_interfaces.h"
#include "framework/pool/object_base.h"
#include "framework/resource/asset.h"

namespace fw::item {

class ItemInstanceObject : public ObjectBase {
 public:
  // "Item asset is invalid." / "Item helper is invalid." for a none asset or helper.
  static ItemInstanceObject* Create(const std::string& name, AssetPtr itemAsset, void* itemInstance,
                                    IItemHelper* itemHelper);
  const AssetPtr& ItemAsset() const { return m_ItemAsset; }
  // At shutdown the asset is not given back: the resource manager has dropped everything by then.
  void Release(bool isShutdown) override;
  void Clear() override;

 private:
  AssetPtr m_ItemAsset;
  IItemHelper* m_ItemHelper = nullptr;
};

}  // namespace fw::item
