#pragma once
// Loads the device-side assets from files; the framework's resource manager calls it with full
// paths. Every call gives null on a missing or unreadable file and logs why.
//
// Atlases, one of:
// - the build's packed "<Atlas>.atlas": { "texture": "<Atlas>.png", "pixelsPerUnit": 100,
//   "sprites": { name: { "rect": [x, y, w, h] (from the top-left), "pivot": [x, y],
//   "border": [l, b, r, t] } } };
// - a folder: every .svg and .png in it becomes a sprite named after its file stem, pivot at the
//   centre, 100 pixels per unit, packed at load time;
// - a JSON list packed at load time, files relative to it, width/height optional (an SVG is
//   rasterised at that size):
//   { "name": "Demo", "sprites": [ { "name": "ball", "file": "ball.svg", "width": 128,
//     "height": 128, "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [l, b, r, t] } ] }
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
  virtual SpritePtr LoadSprite(const std::string& path, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                               int width = 0, int height = 0) = 0;
  virtual SpriteAtlasPtr LoadAtlas(const std::string& path) = 0;
  virtual FontPtr LoadFont(const std::string& path) = 0;
  virtual std::shared_ptr<SoundClip> LoadSound(const std::string& path) = 0;
  virtual std::shared_ptr<MusicClip> LoadMusic(const std::string& path) = 0;
};

}  // namespace eng
