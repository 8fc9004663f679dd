#pragma once
// For tests below the battle that load the real level scene: its component types ("LevelManager",
// "AlphaMix", "CameraControl" and the camera) as empty stand-ins taking any fields, registered
// only where the real ones are not.
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Ombrel::Testing {

class LevelSceneStandIn final : public eng::Component {};

inline void RegisterLevelSceneStandIns() {
  for (const char* type : {"LevelManager", "AlphaMix", "CameraControl", "Camera"}) {
    if (eng::ComponentRegistry::Has(type)) continue;
    eng::ComponentRegistry::Register(type,
                                     [](eng::GameObject& owner, const nlohmann::json&,
                                        eng::TemplateContext&) -> eng::Component* {
                                       return owner.AddComponent<LevelSceneStandIn>();
                                     });
  }
}

}  // namespace Ombrel::Testing
