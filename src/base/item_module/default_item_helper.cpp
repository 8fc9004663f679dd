/*
 * Creates, wraps and destroys the game objects behind items. A template asset becomes an object
 * under this helper, CreateItem then moves it below its group and gives it an Item component, and
 * ReleaseItem undoes both asset and object. m_Instances links the opaque pointers handed out to
 * weak references.
 */
#include "base/item_module/default_item_helper.h"

#include "base/item_module/item.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/templates/template_instantiator.h"
#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/resource/resource_asset_provider.h"
#include "framework/resource/resource_component.h"
#include "framework/resource/resource_manager.h"

namespace fw::item {

// Gives null for a missing group, a helper that is no component, or a destroyed one.
eng::GameObject* GroupObject(const IItemGroup* itemGroup) {
  if (!itemGroup) return nullptr;
  auto* helper = dynamic_cast<eng::Component*>(itemGroup->Helper());
  if (!helper || helper->IsDestroyed()) return nullptr;
  return &helper->gameObject();
}

void DefaultItemHelper::Start() {
  if (!FrameworkComponents::Has<ResourceComponent>()) {
    Log::Fatal("Resource component is invalid.");
    return;
  }
  m_ResourceComponent = FrameworkComponents::Get<ResourceComponent>();
}

// The pointer serves only as a map key until found, so a stale one is never dereferenced.
eng::GameObject* DefaultItemHelper::Live(void* itemInstance) const {
  auto it = m_Instances.find(itemInstance);
  if (it == m_Instances.end()) return nullptr;
  eng::GameObject* object = it->second.Get();
  return object && !object->IsDestroyPending() ? object : nullptr;
}

void* DefaultItemHelper::InstantiateItem(const AssetPtr& itemAsset) {
  const auto* document = itemAsset ? itemAsset->As<JsonAsset>() : nullptr;
  if (!document) {
    Log::Error("Item asset '{0}' is not a template.",
               itemAsset ? itemAsset->name() : std::string());
    return nullptr;
  }
  eng::TemplateInstantiator instantiator(world(), DefaultAssetProvider());
  eng::InstantiateResult made =
      instantiator.InstantiateDocument(document->json(), itemAsset->name(), &gameObject());
  if (!made) return nullptr;
  // Registered here because CreateItem rejects instances absent from the map.
  m_Instances[made.root] = made.root;
  return made.root;
}

IItem* DefaultItemHelper::CreateItem(void* itemInstance, IItemGroup* itemGroup, void* userData) {
  eng::GameObject* object = Live(itemInstance);
  if (!object) {
    Log::Error("Item instance is invalid.");
    return nullptr;
  }
  // Without a group object the item keeps its present parent.
  if (eng::GameObject* groupObject = GroupObject(itemGroup)) object->SetParent(groupObject);
  auto* item = object->GetComponent<Item>();
  // Reuses an Item the template already brought along.
  if (!item) item = object->AddComponent<Item>();
  return item;
}

void DefaultItemHelper::ReleaseItem(const AssetPtr& itemAsset, void* itemInstance) {
  if (itemAsset) {
    // Falls back to the manager module once the component is gone, so the asset is still unloaded.
    if (m_ResourceComponent && !m_ResourceComponent->IsDestroyed())
      m_ResourceComponent->UnloadAsset(itemAsset);
    else if (auto* resources = ModuleRegistry::TryGet<ResourceManager>())
      resources->UnloadAsset(itemAsset);
  }
  if (!itemInstance) return;
  if (eng::GameObject* object = Live(itemInstance)) object->world().Destroy(object);
  // Runs even when the object is already dead, so no stale entry remains.
  m_Instances.erase(itemInstance);
}

}  // namespace fw::item
