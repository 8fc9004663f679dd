#pragma once
// A pooled instance made from a template (an entity's or a form's object) and the template asset
// it came from. Releasing it destroys the object and, except at shutdown, gives the asset back
// to the resource manager (which has dropped everything by then).
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/core/framework_exception.h"
#include "framework/pool/object_base.h"
#include "framework/pool/reference_pool.h"
#include "framework/resource/asset.h"

namespace fw {

class TemplateInstanceObject : public ObjectBase {
 public:
  eng::GameObject* Instance() const { return instance_.Get(); }
  void Release(bool isShutdown) override;
  void Clear() override;

 protected:
  // A pooled Self for the instance; throws invalidMessage for a none instance.
  template <class Self>
  static Self* Make(const std::string& assetName, eng::GameObject* instance, AssetPtr asset,
                    const char* invalidMessage) {
    if (!instance) throw FrameworkException(invalidMessage);
    auto* o = ReferencePool::Acquire<Self>();
    o->Initialize(assetName, instance);
    o->instance_ = instance;
    o->asset_ = std::move(asset);
    return o;
  }

 private:
  eng::Ref<eng::GameObject> instance_;
  AssetPtr asset_;
};

}  // namespace fw
