/*
 * Keeps one instance's identity, its place in the scene and its logic component in step with the
 * item it currently stands for. OnInit stores the identity, records parent and transform, then
 * keeps, replaces or drops the logic. OnShow, OnUpdate and OnHide hand over to that logic when
 * there is one. OnRecycle puts back what OnInit recorded, so it relies on an OnInit before it.
 */
#include "base/item_module/item.h"

#include "base/item_module/show_item_info.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/log/log.h"

namespace fw::item {

namespace {
// The caller's user data out of the component's ShowItemInfo.
void* CallerData(void* userData) {
  return ShowItemInfo::IsShowItemInfo(userData) ? static_cast<ShowItemInfo*>(userData)->UserData()
                                                : userData;
}
}  // namespace

void* Item::Handle() const { return static_cast<void*>(&gameObject()); }

void Item::LogHookError(const char* hook, const char* error) const {
  Log::Error("Item '[{0}]{1}' {2} with exception '{3}'.", m_Id, m_ItemAssetName, hook, error);
}

void Item::OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup,
                  bool isNewInstance, void* userData) {
  m_Id = itemId;
  m_ItemAssetName = itemAssetName;
  // A new instance takes its group here; a reused one must come back with that same group, else
  // the return leaves the recorded place and the logic untouched.
  if (isNewInstance) {
    m_ItemGroup = itemGroup;
  } else if (m_ItemGroup != itemGroup) {
    Log::Error("Item group is inconsistent for non-new-instance item.");
    return;
  }
  eng::Transform& t = transform();
  initRoot = gameObject().parent();
  initPosition = t.localPosition();
  initRotation = t.rotation();
  initScale = t.localScale();

  ItemLogicType logicType;
  if (ShowItemInfo::IsShowItemInfo(userData))
    logicType = static_cast<ShowItemInfo*>(userData)->ItemLogicType();
  if (m_ItemLogic) {
    // Shown with one logic class, recycled, then shown with the same class, the instance keeps its
    // component: it is only enabled, and the logic's own OnInit does not run again. With another
    // class, or none, the old component is destroyed first.
    if (logicType && m_ItemLogicType == logicType.type) {
      m_ItemLogic->SetEnabled(true);
      return;
    }
    world().Destroy(m_ItemLogic);
    m_ItemLogic = nullptr;
    m_ItemLogicType = std::type_index(typeid(void));
  }
  if (!logicType) return;
  std::unique_ptr<ItemLogic> made = logicType.create();
  if (!made) {
    Log::Error("Item '{0}' can not add item logic.", itemAssetName);
    return;
  }
  // The object owns the component from here on; m_ItemLogic only points at it.
  m_ItemLogic = static_cast<ItemLogic*>(gameObject().AddComponent(std::move(made)));
  m_ItemLogicType = logicType.type;
  void* callerData = CallerData(userData);
  GuardItem("OnInit", [&] { m_ItemLogic->OnInit(callerData); });
}

void Item::OnRecycle() {
  // Back under the recorded parent with the local place it had when shown (the world place is
  // not kept).
  eng::GameObject* root = initRoot.Get();
  gameObject().SetParent(root && !root->IsDestroyPending() ? root : nullptr);
  eng::Transform& t = transform();
  t.SetLocalPosition(initPosition);
  t.SetRotation(initRotation);
  t.SetLocalScale(initScale);
  if (m_ItemLogic) {
    GuardItem("OnRecycle", [&] { m_ItemLogic->OnRecycle(); });
    m_ItemLogic->SetEnabled(false);
    m_Id = 0;
  }
}

void Item::OnShow(void* userData) {
  if (m_ItemLogic) {
    void* callerData = CallerData(userData);
    GuardItem("OnShow", [&] { m_ItemLogic->OnShow(callerData); });
  } else {
    // Without logic the item switches its own object on; with logic the active state is left to
    // the hook.
    gameObject().SetActive(true);
  }
}

void Item::OnHide(bool isShutdown, void* userData) {
  if (m_ItemLogic)
    GuardItem("OnHide", [&] { m_ItemLogic->OnHide(isShutdown, userData); });
  else
    gameObject().SetActive(false);
}

void Item::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (m_ItemLogic)
    GuardItem("OnUpdate", [&] { m_ItemLogic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

}  // namespace fw::item
