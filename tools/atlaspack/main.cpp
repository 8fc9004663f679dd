// atlaspack ART_DIR OUT_DIR : every folder ART_DIR/<Atlas>/ of SVG (or PNG) sprites becomes
// OUT_DIR/<Atlas>.png and OUT_DIR/<Atlas>.atlas (JSON: texture, sprites with rect, pivot, border,
// pixels-per-unit). ART_DIR/<Atlas>/sprites.json may give a sprite its "pivot" [x, y],
// "border" [left, bottom, right, top] in pixels, "scale" (rasterising factor) and the atlas a
// "pixelsPerUnit" (default 100).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "atlas_pack.h"

namespace fs = std::filesystem;

namespace {

SDL_Surface* Rasterise(const fs::path& file, double scale) {
  SDL_Surface* raw = nullptr;
  if (file.extension() == ".svg") {
    SDL_RWops* probe = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!probe) return nullptr;
    SDL_Surface* natural = IMG_LoadSizedSVG_RW(probe, 0, 0);
    SDL_RWclose(probe);
    if (!natural) return nullptr;
    int w = std::max(1, int(natural->w * scale + 0.5)),
        h = std::max(1, int(natural->h * scale + 0.5));
    SDL_FreeSurface(natural);
    SDL_RWops* src = SDL_RWFromFile(file.string().c_str(), "rb");
    raw = IMG_LoadSizedSVG_RW(src, w, h);
    SDL_RWclose(src);
  } else {
    raw = IMG_Load(file.string().c_str());
  }
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

// Copies src into dst at (x, y) and repeats its outermost pixels into the padding.
void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y, int pad) {
  auto* s = static_cast<uint32_t*>(src->pixels);
  auto* d = static_cast<uint32_t*>(dst->pixels);
  int sp = src->pitch / 4, dp = dst->pitch / 4;
  for (int j = -pad; j < src->h + pad; ++j)
    for (int i = -pad; i < src->w + pad; ++i) {
      int si = std::clamp(i, 0, src->w - 1), sj = std::clamp(j, 0, src->h - 1);
      int dx = x + i, dy = y + j;
      if (dx < 0 || dy < 0 || dx >= dst->w || dy >= dst->h) continue;
      // The padding repeats the edge whole: a sprite drawn scaled samples its edge against the
      // same pixel, so tiles meet without a seam and a soft edge (alpha 0) stays soft.
      d[dy * dp + dx] = s[sj * sp + si];
    }
}

int PackAtlas(const fs::path& dir, const fs::path& outDir) {
  std::string atlasName = dir.filename().string();
  nlohmann::json meta = nlohmann::json::object();
  if (fs::exists(dir / "sprites.json")) {
    std::ifstream in(dir / "sprites.json");
    meta = nlohmann::json::parse(in);
  }
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".svg" || e.path().extension() == ".png") files.push_back(e.path());
  std::sort(files.begin(), files.end());

  std::vector<atlaspack::Item> items;
  std::map<std::string, SDL_Surface*> surfaces;
  for (auto& f : files) {
    std::string name = f.stem().string();
    double scale = meta.contains(name) ? meta[name].value("scale", 1.0) : meta.value("scale", 1.0);
    SDL_Surface* s = Rasterise(f, scale);
    if (!s) {
      std::cerr << f.string() << ": cannot rasterise: " << IMG_GetError() << "\n";
      return 1;
    }
    surfaces[name] = s;
    items.push_back({name, s->w, s->h});
  }
  const int pad = 2;
  auto [w, h] = atlaspack::Pack(items, 4096, pad);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, 0);
  nlohmann::ordered_json out;
  out["texture"] = atlasName + ".png";
  out["pixelsPerUnit"] = meta.value("pixelsPerUnit", 100.0);
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (auto& item : items) {
    Blit(surfaces[item.name], sheet, item.x, item.y, pad);
    nlohmann::ordered_json s;
    s["rect"] = {item.x, item.y, item.w, item.h};
    const nlohmann::json m = meta.contains(item.name) ? meta[item.name] : nlohmann::json::object();
    s["pivot"] = m.value("pivot", std::vector<double>{0.5, 0.5});
    s["border"] = m.value("border", std::vector<double>{0, 0, 0, 0});
    sprites[item.name] = s;
    SDL_FreeSurface(surfaces[item.name]);
  }
  out["sprites"] = sprites;
  fs::create_directories(outDir);
  std::string png = (outDir / (atlasName + ".png")).string();
  if (IMG_SavePNG(sheet, (png + ".tmp").c_str()) != 0) {
    std::cerr << png << ": " << IMG_GetError() << "\n";
    SDL_FreeSurface(sheet);
    return 1;
  }
  SDL_FreeSurface(sheet);
  fs::rename(png + ".tmp", png);
  std::ofstream(outDir / (atlasName + ".atlas")) << out.dump(1) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: atlaspack ART_DIR OUT_DIR\n";
    return 2;
  }
  int failures = 0;
  std::vector<fs::path> dirs;
  for (auto& e : fs::directory_iterator(argv[1]))
    if (e.is_directory()) dirs.push_back(e.path());
  std::sort(dirs.begin(), dirs.end());
  for (auto& d : dirs) {
    try {
      failures += PackAtlas(d, argv[2]);
    } catch (const std::exception& e) {
      std::cerr << d.string() << ": " << e.what() << "\n";
      ++failures;
    }
  }
  IMG_Quit();
  return failures ? 1 : 0;
}
