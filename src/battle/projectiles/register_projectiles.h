#pragma once
namespace Ombrel {

// Registers the three projectile models under their names; a weapon family's shot without a
// class of its own yet flies as the plain straight shot.
void RegisterProjectiles();

}  // namespace Ombrel
