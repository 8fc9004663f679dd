/*
 * Keeps the first Tracking to wake and destroys later ones.
 */
#include "shell/services/tracking.h"

#include "engine/core/world.h"

void Tracking::Awake() {
  if (!Claim(this)) world().Destroy(&gameObject());
}
