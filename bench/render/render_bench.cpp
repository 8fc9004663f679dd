// 5,000 sprites and 300 texts a frame on the headless software renderer: through the engine's
// render system (scene walk, sorting, materials, batching, text cache) beside plain SDL calls
// drawing the same images at the same places. Counters: allocations per frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "platform/sdl_assets/sdl_asset_loader.h"
#include "platform/sdl_text/sdl_text_renderer.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "platform/sdl_video/sdl_system.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacement of the global allocator (malloc and free underneath, on purpose).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  // Relaxed is enough: just the total matters, and no other data is ordered by it. The library's
  // default new[] calls this operator, so arrays are counted too.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSprites = 5000;
constexpr int kTexts = 300;
constexpr int kScreenW = 1080, kScreenH = 2340;
// Placement::sprite indexes this table, so its length must match the % 4 in Fixture and the four
// source rectangles in BM_BareSdl.
const char* kSpriteNames[] = {"monster", "coin", "carriage", "button"};

std::string Assets() {
  const char* env = std::getenv("OMBREL_ASSETS");
  return env ? env : "Assets";
}

// A screen-space text like a UI label: asks the text cache each frame, as the UI does.
class BenchLabel final : public eng::Component, public eng::Drawable {
 public:
  eng::TextSettings settings;
  std::string text;
  eng::Vec2 at;
  eng::DrawSpace drawSpace() const override { return eng::DrawSpace::Screen; }
  void Draw(eng::RenderContext& ctx) override {
    if (auto image = ctx.text()->Render(settings, text))
      ctx.DrawText(*image, eng::Affine{}, at, 1, eng::Color::White(), eng::Color::Black());
  }
};

struct Placement {
  eng::Vec2 screen;  // centre, screen pixels
  int sprite;
};

// The order of the members matters: SDL starts first, the renderer follows, then the text renderer
// and loader that use it, then what the loader loads. Destruction runs in reverse, so the atlas
// and font handles go before the renderer.
struct Fixture {
  plat::SdlSystem sdl{true};
  std::unique_ptr<plat::SdlRenderer> renderer =
      plat::SdlRenderer::CreateHeadless(kScreenW, kScreenH);
  plat::SdlTextRenderer text{*renderer};
  eng::NullAudio audio;
  plat::SdlAssetLoader loader{*renderer, text, audio};
  eng::SpriteAtlasPtr atlas = loader.LoadAtlas(Assets() + "/GameMain/Res/Atlas/Demo.atlas");
  eng::FontPtr font = loader.LoadFont(Assets() + "/GameMain/Fonts/DejaVuSans.ttf");
  std::vector<Placement> sprites;
  std::vector<eng::Vec2> texts;

  Fixture() {
    // Without the assets the placements stay empty, and ok() lets each benchmark report an error
    // instead of drawing.
    if (!atlas || !font) return;
    uint32_t seed = 12345;
    // Unsigned overflow wraps, so the sequence is the same on each run. The shift drops the low
    // bits, which repeat soonest in such a generator.
    auto next = [&seed]() { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kSprites; ++i)
      sprites.push_back({{float(next() % kScreenW), float(next() % kScreenH)}, int(next() % 4)});
    // x is 0 to 879, leaving 200 pixels for the text's width; y is 100 to 2339, measured upward.
    for (int i = 0; i < kTexts; ++i)
      texts.push_back({float(next() % (kScreenW - 200)), float(100 + next() % (kScreenH - 100))});
  }
  bool ok() const { return atlas && font; }
  // 37 shares no factor with 1000, so the 300 texts all differ and none can reuse another's image:
  // 1 gives "Damage 37", 28 gives "Damage 36".
  static std::string TextOf(int i) { return "Damage " + std::to_string(i * 37 % 1000); }
};

// Built on the first call and then kept, so both benchmarks draw the same placements with one
// renderer, and loading stays out of the timed loops.
Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_EngineLayers(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.ok()) {
    state.SkipWithError("demo atlas or font missing: build the assets first");
    return;
  }
  eng::Screen screen(kScreenW, kScreenH);
  eng::World world;
  world.CreateScene("Bench");
  // The world gets a pointer to a local, so screen is declared before it and outlives it.
  world.SetService<eng::Screen>(&screen);
  eng::RenderSystem system(world, *f.renderer, screen, &f.text);
  auto* cam = world.CreateObject("cam")->AddComponent<eng::Camera>();
  cam->orthographicSize = kScreenH / 200.0f;  // 100 pixels per unit
  cam->clearFlags = eng::CameraClear::Nothing;
  for (const Placement& p : f.sprites) {
    auto* o = world.CreateObject("s");
    // Turns screen pixels into world units around the centre of the view: pixel (540, 1170)
    // becomes (0, 0), and x = 1080 becomes 5.4.
    o->transform().SetPosition(
        {(p.screen.x - kScreenW / 2) / 100, (p.screen.y - kScreenH / 2) / 100});
    // Must equal the 0.4f in BM_BareSdl, or the two sides fill different areas.
    o->transform().SetLocalScale({0.4f, 0.4f});
    o->AddComponent<eng::SpriteRenderer>()->sprite = f.atlas->GetSprite(kSpriteNames[p.sprite]);
  }
  for (int i = 0; i < kTexts; ++i) {
    auto* l = world.CreateObject("t")->AddComponent<BenchLabel>();
    l->settings.font = f.font.get();
    l->settings.pixelSize = 28;
    l->settings.outlinePixels = 0;
    l->text = Fixture::TextOf(i);
    l->at = f.texts[size_t(i)];
  }
  world.RunUpdate(0);  // wakes the components
  // Two frames before the loop, so that what is built on first use, such as the text images, is
  // not counted.
  system.RenderFrame();
  system.RenderFrame();
  long allocs = 0, frames = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    system.RenderFrame();
    allocs += g_allocations.load() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocs) / double(frames);
  state.counters["batches"] = f.renderer->lastFrameBatches();
}

void BM_BareSdl(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.ok()) {
    state.SkipWithError("demo atlas or font missing: build the assets first");
    return;
  }
  SDL_Renderer* r = f.renderer->sdl();
  // All four sprites are drawn from the page that holds "coin", so they must share one atlas page.
  // The cast relies on the atlas coming from the SDL loader.
  auto* page = static_cast<plat::SdlTexture*>(f.atlas->GetSprite("coin")->texture.get())->handle();
  // The same texts, made once, as a hand-written SDL program would keep them.
  TTF_Font* font = TTF_OpenFont(f.font->path().c_str(), 28);
  std::vector<SDL_Texture*> texts;
  for (int i = 0; i < kTexts; ++i) {
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(font, Fixture::TextOf(i).c_str(), SDL_Color{255, 255, 255, 255});
    texts.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_FreeSurface(s);
  }
  std::vector<SDL_Rect> src(4);
  // Looked up once here, so the loop does no search by name.
  for (int i = 0; i < 4; ++i) {
    eng::Rect rc = f.atlas->GetSprite(kSpriteNames[i])->rect;
    src[size_t(i)] = {int(rc.x), int(rc.y), int(rc.w), int(rc.h)};
  }
  long allocs = 0, frames = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    // The renderer is shared with the other benchmark, so target and colour are set each frame and
    // not assumed.
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Placement& p : f.sprites) {
      const SDL_Rect& s = src[size_t(p.sprite)];
      float w = s.w * 0.4f, h = s.h * 0.4f;
      // SDL wants the top left corner with y downward, while placements hold the centre with y
      // upward. A 100 x 50 sprite at (540, 2000) becomes 40 x 20 at (520, 330).
      SDL_FRect dst{p.screen.x - w / 2, float(kScreenH) - p.screen.y - h / 2, w, h};
      SDL_RenderCopyF(r, page, &s, &dst);
    }
    for (int i = 0; i < kTexts; ++i) {
      int w = 0, h = 0;
      SDL_QueryTexture(texts[size_t(i)], nullptr, nullptr, &w, &h);
      SDL_FRect dst{f.texts[size_t(i)].x, float(kScreenH) - f.texts[size_t(i)].y, float(w),
                    float(h)};
      SDL_RenderCopyF(r, texts[size_t(i)], nullptr, &dst);
    }
    SDL_RenderPresent(r);
    // The counter sees C++ new only; memory that SDL takes through malloc does not show here.
    allocs += g_allocations.load() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocs) / double(frames);
  // The renderer lives on after this function, which the library may call several times, so the
  // textures would pile up if they were not destroyed here.
  for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
  TTF_CloseFont(font);
}

BENCHMARK(BM_BareSdl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EngineLayers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
