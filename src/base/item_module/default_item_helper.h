#pragma once
// The engine side's instance and group objects. DefaultItemHelper makes an instance from an item
// template, puts it under its group's object with an Item component, and frees it again (the
// template load given back to the resource manager). Other helpers derive from the two bases
// and are chosen by class name on the item component.
#include <unordered_map>

#include "base/item_module/item_interfaces.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

namespace fw {
class ResourceComponent;
}

namespace fw::item {

inline constexpr const char* kDefaultItemHelperTypeName = "fw.item.DefaultItemHelper";
inline constexpr const char* kDefaultItemGroupHelperTypeName = "fw.item.DefaultItemGroupHelper";

class ItemHelperBase : public eng::Component, public IItemHelper {
 public:
  std::string_view TypeName() const override { return "ItemHelperBase"; }
};

class ItemGroupHelperBase : public eng::Component, public IItemGroupHelper {
 public:
  std::string_view TypeName() const override { return "ItemGroupHelperBase"; }
};

class DefaultItemHelper : public ItemHelperBase {
 public:
  std::string_view TypeName() const override { return "DefaultItemHelper"; }
  // A copy of the template asset (a JSON template), built under this helper's object; none (with
  // the template's errors logged) when it can not be built.
  void* InstantiateItem(const AssetPtr& itemAsset) override;
  // The instance must be one this helper made and still alive, else "Item instance is invalid."
  // is logged and none returned.
  IItem* CreateItem(void* itemInstance, IItemGroup* itemGroup, void* userData) override;
  void ReleaseItem(const AssetPtr& itemAsset, void* itemInstance) override;

 protected:
  void Start() override;

 private:
  eng::GameObject* Live(void* itemInstance) const;
  fw::ResourceComponent* m_ResourceComponent = nullptr;
  std::unordered_map<void*, eng::Ref<eng::GameObject>> m_Instances;
};

class DefaultItemGroupHelper : public ItemGroupHelperBase {
 public:
  std::string_view TypeName() const override { return "DefaultItemGroupHelper"; }
};

// The scene object of a group helper (the one the engine side made), or none.
eng::GameObject* GroupObject(const IItemGroup* itemGroup);

}  // namespace fw::item
