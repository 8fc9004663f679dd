#pragma once
// Registers the battle scene's components ("LevelManager", "AlphaMix", "CameraControl") with the
// template factories, for the level scene and the template checker.
namespace Ombrel {
void RegisterRouteComponents();
}
