#pragma once
// The component on every item instance (the engine side of IItem): which item it is now (id,
// asset, group), the place the instance had when shown, restored when it is recycled, and its
// logic, driven with every hook inside a guard so one item's error does not stop the others.
#include <string>
#include <utility>

#include "base/item_module/item_interfaces.h"
#include "base/item_module/item_logic.h"
#include "engine/core/component.h"
#include "engine/core/guarded.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

namespace fw::item {

class Item : public eng::Component, public IItem {
 public:
  std::string_view TypeName() const override { return "Item"; }

  int Id() const override { return m_Id; }
  const std::string& ItemAssetName() const override { return m_ItemAssetName; }
  void* Handle() const override;
  eng::GameObject* HandleObject() const { return &gameObject(); }
  IItemGroup* ItemGroup() const override { return m_ItemGroup; }
  ItemLogic* Logic() const { return m_ItemLogic; }

  // The recorded place (at each show).
  eng::GameObject* InitRoot() const { return initRoot.Get(); }
  eng::Vec2 InitPosition() const { return initPosition; }
  float InitRotation() const { return initRotation; }
  eng::Vec2 InitScale() const { return initScale; }

  // userData is the item component's ShowItemInfo.
  void OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup,
              bool isNewInstance, void* userData) override;
  void OnRecycle() override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  // Runs a logic hook; its error is logged "Item '[{id}]{asset}' {hook} with exception '{error}'."
  // and swallowed.
  template <class F>
  void GuardItem(const char* hook, F&& hookCall) {
    eng::Guarded(std::forward<F>(hookCall), [&](const char* what) { LogHookError(hook, what); });
  }
  void LogHookError(const char* hook, const char* error) const;

  int m_Id = 0;
  std::string m_ItemAssetName;
  IItemGroup* m_ItemGroup = nullptr;
  ItemLogic* m_ItemLogic = nullptr;
  std::type_index m_ItemLogicType{typeid(void)};
  eng::Ref<eng::GameObject> initRoot;
  eng::Vec2 initPosition{};
  float initRotation = 0;
  eng::Vec2 initScale{1, 1};
};

}  // namespace fw::item
