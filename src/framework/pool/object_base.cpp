#include "framework/pool/object_base.h"

#include "framework/core/framework_exception.h"

namespace fw {

void ObjectBase::Initialize(std::string name, void* target, bool locked, int priority) {
  if (!target) throw FrameworkException("Target '{0}' is invalid.", name);
  name_ = std::move(name);
  target_ = target;
  locked_ = locked;
  priority_ = priority;
  lastUseTime_ = 0;
}

void ObjectBase::Clear() {
  name_.clear();
  target_ = nullptr;
  locked_ = false;
  priority_ = 0;
  lastUseTime_ = 0;
}

}  // namespace fw
