#include "platform/sdl_assets/sdl_asset_loader.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/debug_log.h"
#include "platform/sdl_video/image_file.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "engine/json/json_text.h"

namespace plat {
namespace fs = std::filesystem;
namespace {

struct PendingSprite {
  std::string name;
  SDL_Surface* surface = nullptr;
  eng::Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  eng::SpriteBorder border;
  int x = 0, y = 0, page = 0;
};

constexpr int kPad = 2;

// Shelf packing, tallest first, into pages of kPageWidth; a new page when one is full.
int Pack(std::vector<PendingSprite*>& order, std::vector<int>& pageHeights) {
  std::sort(order.begin(), order.end(),
            [](const PendingSprite* a, const PendingSprite* b) { return a->surface->h > b->surface->h; });
  int page = 0, x = 0, y = 0, shelf = 0;
  pageHeights.assign(1, 0);
  for (PendingSprite* s : order) {
    int w = s->surface->w + kPad, h = s->surface->h + kPad;
    if (x + w > SdlAssetLoader::kPageWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > SdlAssetLoader::kPageMaxHeight && (x > 0 || y > 0)) {
      ++page;
      pageHeights.push_back(0);
      x = y = shelf = 0;
    }
    s->x = x;
    s->y = y;
    s->page = page;
    x += w;
    shelf = std::max(shelf, h);
    pageHeights[size_t(page)] = std::max(pageHeights[size_t(page)], y + h);
  }
  return page + 1;
}

bool IsImage(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg" || ext == ".png";
}

}  // namespace

eng::TexturePtr SdlAssetLoader::LoadTexture(const std::string& path, int width, int height) {
  std::string error;
  SDL_Surface* s = LoadImageSurface(path, width, height, error);
  if (!s) {
    eng::DebugLog::Error("Could not load the image '" + path + "': " + error);
    return nullptr;
  }
  return renderer_.CreateTexture(s, fs::path(path).stem().string());
}

eng::SpritePtr SdlAssetLoader::LoadSprite(const std::string& path, eng::Vec2 pivot, float pixelsPerUnit, int width,
                                          int height) {
  eng::TexturePtr t = LoadTexture(path, width, height);
  if (!t) return nullptr;
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = fs::path(path).stem().string();
  sprite->texture = t;
  sprite->rect = {0, 0, float(t->width()), float(t->height())};
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

eng::SpriteAtlasPtr SdlAssetLoader::LoadPackedAtlas(const std::string& path, const nlohmann::json& doc) {
  auto fail = [&](const std::string& why) -> eng::SpriteAtlasPtr {
    eng::DebugLog::Error("Could not load the atlas '" + path + "': " + why);
    return nullptr;
  };
  if (!doc.contains("texture") || !doc["texture"].is_string()) return fail("a packed atlas needs a \"texture\"");
  std::string file = doc["texture"].get<std::string>();
  if (fs::path(file).is_absolute() || file.find("..") != std::string::npos)
    return fail("texture '" + file + "' must lie beside the atlas");
  eng::TexturePtr texture = LoadTexture((fs::path(path).parent_path() / file).string());
  if (!texture) return fail("its texture can not be read");
  float ppu = doc.value("pixelsPerUnit", 100.0f);
  auto atlas = std::make_shared<eng::SpriteAtlas>(fs::path(path).stem().string());
  try {
    for (auto& [name, item] : doc["sprites"].items()) {
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = name;
      sprite->texture = texture;
      auto& r = item.at("rect");
      sprite->rect = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
      if (item.contains("pivot")) sprite->pivot = {item["pivot"].at(0).get<float>(), item["pivot"].at(1).get<float>()};
      if (item.contains("border")) {
        auto& b = item["border"];
        sprite->border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
      }
      sprite->pixelsPerUnit = item.value("pixelsPerUnit", ppu) > 0 ? item.value("pixelsPerUnit", ppu) : 100;
      if (sprite->rect.x < 0 || sprite->rect.y < 0 || sprite->rect.x + sprite->rect.w > float(texture->width()) ||
          sprite->rect.y + sprite->rect.h > float(texture->height()))
        return fail("sprite '" + name + "' lies outside the texture");
      atlas->Add(sprite);
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("a sprite entry is malformed (") + e.what() + ")");
  }
  return atlas;
}

eng::SpriteAtlasPtr SdlAssetLoader::LoadAtlas(const std::string& path) {
  std::vector<PendingSprite> pending;
  std::string atlasName = fs::path(path).stem().string();
  auto fail = [&](const std::string& why) -> eng::SpriteAtlasPtr {
    for (auto& p : pending)
      if (p.surface) SDL_FreeSurface(p.surface);
    eng::DebugLog::Error("Could not load the atlas '" + path + "': " + why);
    return nullptr;
  };
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(path, ec))
      if (entry.is_regular_file() && IsImage(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
      std::string error;
      PendingSprite p;
      p.name = f.stem().string();
      p.surface = LoadImageSurface(f.string(), 0, 0, error);
      if (!p.surface) return fail(f.filename().string() + ": " + error);
      pending.push_back(p);
    }
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("the file can not be read");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json doc = eng::ParseJson(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites"))
      return fail("not an atlas (a JSON object with \"sprites\")");
    if (doc["sprites"].is_object()) return LoadPackedAtlas(path, doc);
    if (!doc["sprites"].is_array()) return fail("\"sprites\" must be a list or an object");
    if (doc.contains("name") && doc["name"].is_string()) atlasName = doc["name"].get<std::string>();
    fs::path base = fs::path(path).parent_path();
    for (auto& item : doc["sprites"]) {
      if (!item.is_object() || !item.contains("name") || !item.contains("file") || !item["name"].is_string() ||
          !item["file"].is_string())
        return fail("a sprite needs a \"name\" and a \"file\"");
      std::string file = item["file"].get<std::string>();
      if (fs::path(file).is_absolute() || file.find("..") != std::string::npos)
        return fail("sprite file '" + file + "' must lie beside the atlas");
      PendingSprite p;
      p.name = item["name"].get<std::string>();
      std::string error;
      p.surface = LoadImageSurface((base / file).string(), item.value("width", 0), item.value("height", 0), error);
      if (!p.surface) return fail(file + ": " + error);
      if (item.contains("pivot") && item["pivot"].is_array() && item["pivot"].size() == 2)
        p.pivot = {item["pivot"][0].get<float>(), item["pivot"][1].get<float>()};
      p.pixelsPerUnit = item.value("pixelsPerUnit", 100.0f);
      if (item.contains("border") && item["border"].is_array() && item["border"].size() == 4)
        p.border = {item["border"][0].get<float>(), item["border"][1].get<float>(), item["border"][2].get<float>(),
                    item["border"][3].get<float>()};
      pending.push_back(p);
    }
  }
  for (auto& p : pending)
    if (p.surface->w + kPad > kPageWidth || p.surface->h + kPad > kPageMaxHeight)
      return fail("sprite '" + p.name + "' is larger than an atlas page");

  std::vector<PendingSprite*> order;
  for (auto& p : pending) order.push_back(&p);
  std::vector<int> heights;
  int pages = pending.empty() ? 0 : Pack(order, heights);
  auto atlas = std::make_shared<eng::SpriteAtlas>(atlasName);
  for (int page = 0; page < pages; ++page) {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kPageWidth, std::max(1, heights[size_t(page)]), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return fail(SDL_GetError());
    SDL_FillRect(sheet, nullptr, 0);
    for (auto& p : pending) {
      if (p.page != page) continue;
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
      SDL_Rect dst{p.x, p.y, p.surface->w, p.surface->h};
      SDL_BlitSurface(p.surface, nullptr, sheet, &dst);
    }
    eng::TexturePtr texture = renderer_.CreateTexture(sheet, atlasName + "#" + std::to_string(page));
    if (!texture) return fail("the device refused the atlas page");
    for (auto& p : pending) {
      if (p.page != page) continue;
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = p.name;
      sprite->texture = texture;
      sprite->rect = {float(p.x), float(p.y), float(p.surface->w), float(p.surface->h)};
      sprite->pivot = p.pivot;
      sprite->pixelsPerUnit = p.pixelsPerUnit > 0 ? p.pixelsPerUnit : 100;
      sprite->border = p.border;
      atlas->Add(sprite);
    }
  }
  for (auto& p : pending) SDL_FreeSurface(p.surface);
  return atlas;
}

}  // namespace plat
