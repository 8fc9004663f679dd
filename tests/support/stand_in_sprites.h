#pragma once
// For tests of the framework's loaders over the build's real templates: sprite renderers need
// their sprites resolved, and no atlas is loaded there, so every sprite name resolves to an empty
// stand-in. The render components are registered so the templates' sprite renderers build.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/render_components.h"
#include "engine/render/sprite.h"
#include "framework/resource/resource_asset_provider.h"

namespace Ombrel::test_support {

inline void UseStandInSprites() {
  eng::RegisterRenderComponents();
  fw::DefaultAssetProvider().SetResolver<eng::Sprite>(
      [](std::string_view name, fw::ResourceManager&) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = std::string(name);
        return sprite;
      });
}

}  // namespace Ombrel::test_support
