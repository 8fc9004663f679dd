/*
 * Passes the frame tick, with both the given and the unscaled time, and the final shutdown to
 * ModuleRegistry.
 */
#include "framework/core/framework_driver.h"

#include "engine/core/world.h"
#include "framework/core/framework_module.h"

namespace fw {

void FrameworkDriver::Update(float elapseSeconds) {
  ModuleRegistry::Update(elapseSeconds, world().time().unscaledDeltaTime);
}

void FrameworkDriver::OnDestroy() { ModuleRegistry::ShutdownAll(); }

}  // namespace fw
