/*
 * Switches a component on and off while keeping OnEnable and OnDisable paired. The enabledCalled_
 * flag, shared with GameObject's activation code, records an OnEnable still waiting for its
 * OnDisable.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/hook_guard.h"
#include "engine/core/world.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; GameObject::WakeComponents reads it on
  // activation.
  if (!owner_ || IsDestroyed() || !owner_->activeInHierarchy()) return;
  if (enabled && awoken_ && !enabledCalled_) {
    // Set before the hook, so that a SetEnabled(false) made inside OnEnable still runs the
    // matching OnDisable.
    enabledCalled_ = true;
    RunHook(this, "OnEnable", [&] { OnEnable(); });
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    RunHook(this, "OnDisable", [&] { OnDisable(); });
  }
}

}  // namespace eng
