/*
 * Loads images in two stages: the free functions decode files into a DecodedImage without touching
 * the renderer, then MakeTexture hands the pixels to the device. Prefetch runs the first stage
 * early on decoding_, and the loaders take that result or decode on the spot when no job was
 * started. The path string itself is the queue's key, so a prefetch helps only a load that spells
 * the path the same way. A failed decode travels as a null surface with error set, and is logged
 * on the calling side.
 */
#include "platform/sdl_assets/sdl_asset_loader.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/debug_log.h"
#include "engine/json/json_text.h"
#include "platform/sdl_video/image_file.h"
#include "platform/sdl_video/sdl_renderer.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

// extension carries its dot. Letter case is ignored, so "A.PNG" matches ".png".
bool HasExtension(const std::string& path, const char* extension) {
  std::string ext = fs::path(path).extension().string();
  return SDL_strcasecmp(ext.c_str(), extension) == 0;
}

DecodedImage DecodeImage(const std::string& path, int width, int height) {
  DecodedImage out;
  out.surface.reset(LoadImageSurface(path, width, height, out.error));
  return out;
}

// Reads a packed atlas and decodes its texture; thread-safe (no device work).
// The build's packed form: { "texture": "X.png", "pixelsPerUnit": 100, "sprites": { name:
// { "rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t] } } }.
DecodedImage DecodeAtlas(const std::string& path) {
  DecodedImage out;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out.error = "the file can not be read";
    return out;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out.doc = eng::ParseJson(text);
  // contains comes before [] because [] on a non-const object would insert a null for a missing
  // key.
  if (out.doc.is_discarded() || !out.doc.is_object() || !out.doc.contains("sprites") ||
      !out.doc["sprites"].is_object()) {
    out.error = "not a packed atlas (a JSON object with \"sprites\" by name)";
    return out;
  }
  if (!out.doc.contains("texture") || !out.doc["texture"].is_string()) {
    out.error = "a packed atlas needs a \"texture\"";
    return out;
  }
  std::string file = out.doc["texture"].get<std::string>();
  // Subfolders pass, as in "hd/a.png"; an absolute path or any ".." is refused, even within a name
  // such as "a..b.png".
  if (fs::path(file).is_absolute() || file.find("..") != std::string::npos) {
    out.error = "texture '" + file + "' must lie beside the atlas";
    return out;
  }
  std::string error;
  out.surface.reset(LoadImageSurface((fs::path(path).parent_path() / file).string(), 0, 0, error));
  if (!out.surface) out.error = "its texture can not be read (" + error + ")";
  return out;
}

}  // namespace

// Other extensions are ignored, and IsPrefetched answers true for them, as no job exists to wait
// for. The jobs copy path because they run on a worker and may outlast the caller's string.
void SdlAssetLoader::Prefetch(const std::string& path) {
  if (HasExtension(path, ".atlas"))
    decoding_.Start(path, [path] { return DecodeAtlas(path); });
  else if (HasExtension(path, ".png") || HasExtension(path, ".svg"))
    decoding_.Start(path, [path] { return DecodeImage(path, 0, 0); });
}

// image comes by value because its surface is given away here. width and height must be those used
// for the decode, so that a later reread asks for the same size.
eng::TexturePtr SdlAssetLoader::MakeTexture(DecodedImage image, const std::string& path, int width,
                                            int height) {
  if (!image.surface) {
    eng::DebugLog::Error("Could not load the image '" + path + "': " + image.error);
    return nullptr;
  }
  // The pixels go to the device; a grey or silhouette variant reads the file again.
  return renderer_.CreateTexture(image.surface.release(), fs::path(path).stem().string(),
                                 [path, width, height] {
                                   std::string error;
                                   return LoadImageSurface(path, width, height, error);
                                 });
}

eng::TexturePtr SdlAssetLoader::LoadTexture(const std::string& path, int width, int height) {
  // A read started ahead is at the image's own size: taken either way, so it is never left held.
  DecodedImage image;
  if (!decoding_.Take(path, image) || width != 0 || height != 0)
    image = DecodeImage(path, width, height);
  return MakeTexture(std::move(image), path, width, height);
}

eng::SpritePtr SdlAssetLoader::LoadSprite(const std::string& path, eng::Vec2 pivot,
                                          float pixelsPerUnit, int width, int height) {
  eng::TexturePtr t = LoadTexture(path, width, height);
  if (!t) return nullptr;
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = fs::path(path).stem().string();
  sprite->texture = t;
  // The size comes from the texture, not from width and height, which may be 0.
  sprite->rect = {0, 0, float(t->width()), float(t->height())};
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

eng::SpriteAtlasPtr SdlAssetLoader::LoadAtlas(const std::string& path) {
  auto fail = [&](const std::string& why) -> eng::SpriteAtlasPtr {
    eng::DebugLog::Error("Could not load the atlas '" + path + "': " + why);
    return nullptr;
  };
  DecodedImage decoded;
  if (!decoding_.Take(path, decoded)) decoded = DecodeAtlas(path);
  // A surface means that DecodeAtlas passed its checks, so "texture" and "sprites" are read below
  // without testing.
  if (!decoded.surface) return fail(decoded.error);
  // doc is moved out first because the rest of decoded goes to MakeTexture below.
  const nlohmann::json doc = std::move(decoded.doc);
  std::string texturePath =
      (fs::path(path).parent_path() / doc["texture"].get<std::string>()).string();
  eng::TexturePtr texture = MakeTexture(std::move(decoded), texturePath, 0, 0);
  if (!texture) return fail("the device refused its texture");
  float ppu = doc.value("pixelsPerUnit", 100.0f);
  auto atlas = std::make_shared<eng::SpriteAtlas>(fs::path(path).stem().string());
  // at and get throw on a missing rect, a short array or a value that is not a number, so one bad
  // entry fails the whole atlas instead of leaving a gap in it.
  try {
    for (auto& [name, item] : doc["sprites"].items()) {
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = name;
      sprite->texture = texture;
      auto& r = item.at("rect");
      sprite->rect = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                      r.at(3).get<float>()};
      if (item.contains("pivot"))
        sprite->pivot = {item["pivot"].at(0).get<float>(), item["pivot"].at(1).get<float>()};
      if (item.contains("border")) {
        auto& b = item["border"];
        sprite->border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(),
                          b.at(3).get<float>()};
      }
      sprite->pixelsPerUnit =
          item.value("pixelsPerUnit", ppu) > 0 ? item.value("pixelsPerUnit", ppu) : 100;
      // Touching the edge is allowed: in a texture 256 wide, x 192 with w 64 ends at 256 and
      // passes, while x 200 ends at 264 and is refused.
      if (sprite->rect.x < 0 || sprite->rect.y < 0 ||
          sprite->rect.x + sprite->rect.w > float(texture->width()) ||
          sprite->rect.y + sprite->rect.h > float(texture->height()))
        return fail("sprite '" + name + "' lies outside the texture");
      atlas->Add(sprite);
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("a sprite entry is malformed (") + e.what() + ")");
  }
  return atlas;
}

}  // namespace plat
