/*
 * Records an instance's layer and parent at init and puts them back at hide, so that changes made
 * while shown do not carry over to the next show. It also turns a registered class name into a
 * logic type.
 */
#include "base/item_module/item_logic.h"

#include "base/item_module/item.h"
#include "engine/core/game_object.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace fw::item {

namespace {
void SetLayerRecursively(eng::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (auto& child : object.children()) SetLayerRecursively(*child, layer);
}
}  // namespace

void ItemLogic::OnInit(void* userData) {
  if (!m_CachedTransform) m_CachedTransform = &transform();
  m_Item = gameObject().GetComponent<fw::item::Item>();
  m_OriginalLayer = gameObject().layer();
  m_OriginalParent = gameObject().parent();
}

void ItemLogic::OnShow(void* userData) { BeginShown(); }

void ItemLogic::OnHide(bool isShutdown, void* userData) {
  // The root's recorded layer goes to the whole subtree, including children that had another one.
  SetLayerRecursively(gameObject(), m_OriginalLayer);
  EndShown();
  // The parent may be gone or about to go by now; the object then stays where it is.
  if (eng::GameObject* parent = m_OriginalParent.Get(); parent && !parent->IsDestroyPending())
    gameObject().SetParent(parent);
}

ItemLogicType ItemLogicType::ByName(std::string_view fullName) {
  const ClassRegistry::Entry* entry = ClassRegistry::Find(fullName);
  // One object is made and discarded as a test, because a registered name may belong to a class
  // that is not an item logic.
  if (!entry || !ClassRegistry::Create<ItemLogic>(fullName)) return {};
  ItemLogicType type;
  type.type = entry->type;
  // The name is copied into the closure, as the view's text may not outlive this call.
  type.create = [name = std::string(fullName)] { return ClassRegistry::Create<ItemLogic>(name); };
  return type;
}

}  // namespace fw::item
