#pragma once
// eng::AssetLoader on SDL: images through SDL2_image, atlases packed into shared pages so that
// sprites of one atlas batch together, fonts through the text renderer, sounds through audio.
#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio.h"
#include "engine/render/asset_loader.h"
#include "engine/render/text_renderer.h"

namespace plat {

class SdlRenderer;

class SdlAssetLoader final : public eng::AssetLoader {
 public:
  SdlAssetLoader(SdlRenderer& renderer, eng::TextRenderer& text, eng::Audio& audio)
      : renderer_(renderer), text_(text), audio_(audio) {}

  eng::TexturePtr LoadTexture(const std::string& path, int width = 0, int height = 0) override;
  eng::SpritePtr LoadSprite(const std::string& path, eng::Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                            int width = 0, int height = 0) override;
  eng::SpriteAtlasPtr LoadAtlas(const std::string& path) override;
  eng::FontPtr LoadFont(const std::string& path) override { return text_.LoadFont(path); }
  std::shared_ptr<eng::SoundClip> LoadSound(const std::string& path) override { return audio_.LoadClip(path); }
  std::shared_ptr<eng::MusicClip> LoadMusic(const std::string& path) override { return audio_.LoadMusic(path); }

  static constexpr int kPageWidth = 2048;
  static constexpr int kPageMaxHeight = 4096;

 private:
  // The build's packed form: { "texture": "X.png", "pixelsPerUnit": 100, "sprites": { name:
  // { "rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t] } } }.
  eng::SpriteAtlasPtr LoadPackedAtlas(const std::string& path, const nlohmann::json& doc);

  SdlRenderer& renderer_;
  eng::TextRenderer& text_;
  eng::Audio& audio_;
};

}  // namespace plat
