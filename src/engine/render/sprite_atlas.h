#pragma once
// A named set of sprites, looked up by sprite name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace eng {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Null when the atlas holds no sprite of that name.
  SpritePtr GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
  }
  void Add(SpritePtr sprite) { sprites_[sprite->name] = std::move(sprite); }
  size_t spriteCount() const { return sprites_.size(); }
  const std::map<std::string, SpritePtr, std::less<>>& sprites() const { return sprites_; }

 private:
  std::string name_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace eng
