/*
 * Release destroys the instance and hands back its asset; Clear blanks both fields for the pool's
 * next user.
 */
#include "framework/resource/template_instance_object.h"

#include "engine/core/world.h"
#include "framework/core/framework_module.h"
#include "framework/resource/resource_manager.h"

namespace fw {

void TemplateInstanceObject::Release(bool isShutdown) {
  if (eng::GameObject* instance = instance_.Get()) instance->world().Destroy(instance);
  // With no resource manager registered, the asset pointer is merely dropped.
  if (!isShutdown && asset_)
    if (auto* resources = ModuleRegistry::TryGet<ResourceManager>()) resources->UnloadAsset(asset_);
  asset_.reset();
}

void TemplateInstanceObject::Clear() {
  ObjectBase::Clear();
  instance_.Reset();
  asset_.reset();
}

}  // namespace fw
