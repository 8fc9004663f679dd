#pragma once
// eng::AssetLoader on SDL: images through SDL2_image, the build's packed atlases, fonts through
// the text renderer, sounds through audio. Images asked for ahead (Prefetch) are decoded on
// worker threads; the textures are made on the calling (main) thread when the asset is loaded.
#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio.h"
#include "engine/render/asset_loader.h"
#include "engine/render/text_renderer.h"
#include "platform/sdl_assets/image_decode_queue.h"

namespace plat {

class SdlRenderer;

class SdlAssetLoader final : public eng::AssetLoader {
 public:
  SdlAssetLoader(SdlRenderer& renderer, eng::TextRenderer& text, eng::Audio& audio)
      : renderer_(renderer), text_(text), audio_(audio) {}

  eng::TexturePtr LoadTexture(const std::string& path, int width = 0, int height = 0) override;
  eng::SpritePtr LoadSprite(const std::string& path, eng::Vec2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100, int width = 0, int height = 0) override;
  eng::SpriteAtlasPtr LoadAtlas(const std::string& path) override;
  eng::FontPtr LoadFont(const std::string& path) override { return text_.LoadFont(path); }
  std::shared_ptr<eng::SoundClip> LoadSound(const std::string& path) override {
    return audio_.LoadClip(path);
  }
  std::shared_ptr<eng::MusicClip> LoadMusic(const std::string& path) override {
    return audio_.LoadMusic(path);
  }
  void Prefetch(const std::string& path) override;
  bool IsPrefetched(const std::string& path) const override { return decoding_.IsDone(path); }

 private:
  eng::TexturePtr MakeTexture(DecodedImage image, const std::string& path, int width, int height);

  SdlRenderer& renderer_;
  eng::TextRenderer& text_;
  eng::Audio& audio_;
  ImageDecodeQueue decoding_;
};

}  // namespace plat
