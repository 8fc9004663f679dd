#pragma once
// Sprite atlases by name for the battle and the forms; the preload loads the default list.
#include <functional>
#include <string>

#include "base/assets/asset_cache.h"
#include "engine/render/sprite_atlas.h"

namespace Ombrel {

class SpriteLoadManage {
 public:
  using Callback = std::function<void()>;
  static void LoadDefaultAtlas();
  // A name already requested is not requested again; the callback runs once it is loaded (at once
  // when it already is).
  static void LoadAtlas(const std::string& atlasName, Callback loadSuccessCabllback = nullptr);
  // Null when the atlas is not loaded or holds no such sprite.
  static eng::SpritePtr Sprite(const std::string& atlasName, const std::string& spriteName);
  static eng::SpriteAtlasPtr Atlas(const std::string& atlasName);
  static void UnLoadAtlas(const std::string& atlasName);
  static bool IsPreloadReady();
  static AssetCache& Cache();
};

}  // namespace Ombrel
