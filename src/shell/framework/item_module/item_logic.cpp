#include "shell/framework/item_module/item_logic.h"

#include "engine/core/game_object.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"
#include "shell/framework/item_module/item.h"

namespace fw::item {

namespace {
void SetLayerRecursively(eng::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (auto& child : object.children()) SetLayerRecursively(*child, layer);
}
}  // namespace

const std::string& ItemLogic::Name() const { return gameObject().name(); }

void ItemLogic::SetVisible(bool visible) {
  if (!m_Available) {
    Log::Warning("Item '{0}' is not available.", Name());
    return;
  }
  if (m_Visible == visible) return;
  m_Visible = visible;
  InternalSetVisible(visible);
}

void ItemLogic::InternalSetVisible(bool visible) { gameObject().SetActive(visible); }

void ItemLogic::OnInit(void* userData) {
  if (!m_CachedTransform) m_CachedTransform = &transform();
  m_Item = gameObject().GetComponent<fw::item::Item>();
  m_OriginalLayer = gameObject().layer();
  m_OriginalParent = gameObject().parent();
}

void ItemLogic::OnShow(void* userData) {
  m_Available = true;
  m_Visible = gameObject().activeSelf();  // the object as it stands, so SetVisible(true) reaches it
  SetVisible(true);
}

void ItemLogic::OnHide(bool isShutdown, void* userData) {
  SetLayerRecursively(gameObject(), m_OriginalLayer);
  SetVisible(false);
  m_Available = false;
  if (eng::GameObject* parent = m_OriginalParent.Get(); parent && !parent->IsDestroyPending())
    gameObject().SetParent(parent);
}

ItemLogicType ItemLogicType::ByName(std::string_view fullName) {
  const ClassRegistry::Entry* entry = ClassRegistry::Find(fullName);
  if (!entry || !ClassRegistry::Create<ItemLogic>(fullName)) return {};
  ItemLogicType type;
  type.type = entry->type;
  type.create = [name = std::string(fullName)] { return ClassRegistry::Create<ItemLogic>(name); };
  return type;
}

}  // namespace fw::item
