/*
 * Adds rotationSpeed.z once per update: z = 2 gives 120 degrees after 60 updates.
 */
#include "base/util/behaviours/rotator.h"

#include "engine/core/transform.h"

namespace Ombrel {

void Rotator::Update(float) {
  transform().SetLocalRotation(transform().localRotation() + rotationSpeed.z);
}

}  // namespace Ombrel
