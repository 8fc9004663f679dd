#pragma once
// Loads the device-side assets from files; the framework's resource manager calls it with full
// paths. Every call gives null on a missing or unreadable file and logs why.
//
// Atlases are the build's packed "<Atlas>.atlas": { "texture": "<Atlas>.png", "pixelsPerUnit": 100,
// "sprites": { name: { "rect": [x, y, w, h] (from the top-left), "pivot": [x, y],
// "border": [l, b, r, t] } } }.
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"

namespace eng {

class AssetLoader {
 public:
  virtual ~AssetLoader() = default;
  // PNG or SVG; an SVG is rasterised at width x height when given (0: its own size).
  virtual TexturePtr LoadTexture(const std::string& path, int width = 0, int height = 0) = 0;
  // One sprite covering a whole image.
  virtual SpritePtr LoadSprite(const std::string& path, Vec2 pivot = {0.5f, 0.5f},
                               float pixelsPerUnit = 100, int width = 0, int height = 0) = 0;
  virtual SpriteAtlasPtr LoadAtlas(const std::string& path) = 0;
  virtual FontPtr LoadFont(const std::string& path) = 0;
  virtual std::shared_ptr<SoundClip> LoadSound(const std::string& path) = 0;
  virtual std::shared_ptr<MusicClip> LoadMusic(const std::string& path) = 0;
  // A hint that path (an image or an atlas at its own size) will be loaded soon: a loader may
  // start reading it in the background. The load itself still goes through the calls above.
  virtual void Prefetch(const std::string& path) { (void)path; }
  // Whether a load of path would find its background work done (true when none was started).
  virtual bool IsPrefetched(const std::string& path) const {
    (void)path;
    return true;
  }
};

}  // namespace eng
