/*
 * Builds the platform devices, the world and the engine systems in the order they depend on each
 * other, then drives them frame by frame. The constructor hands its members to the world as
 * services by raw pointer, so they must outlive the world's use of them. Frame feeds input and
 * ticks the loop once; RunWindowLoop repeats Frame at the display's pace. The headless option
 * swaps the window, the clock and the link opener, while the rest of the wiring is the same. The
 * destructor undoes the hooks and empties the scenes before the members go.
 */
#include "app/host/game_host.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/debug_log.h"
#include "engine/physics/physics_world.h"
#include "engine/skeleton/skeleton_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_system.h"
#include "framework/log/log.h"
#include "platform/sdl_assets/sdl_asset_loader.h"
#include "platform/sdl_audio/sdl_audio.h"
#include "platform/sdl_device/sdl_url_opener.h"
#include "platform/sdl_input/event_pump.h"
#include "platform/sdl_text/sdl_text_renderer.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "platform/sdl_video/sdl_system.h"

namespace Ombrel::App {
namespace fs = std::filesystem;
namespace {

// The first match wins: the given folder, then OMBREL_ASSETS if it is set and not empty, then the
// search below. The first two are returned without a look at the disk. If the search finds
// nothing, the result is still "Assets" under the base path, so a missing folder shows up later,
// when something is loaded.
std::string FindAssets(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* env = std::getenv("OMBREL_ASSETS"); env && *env) return env;
  std::string base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  // SDL's base path ends in a separator, and the first parent_path step takes off just that. From
  // "/opt/game/bin/" the four tries look in bin, bin again, game and opt.
  fs::path dir = base.empty() ? fs::current_path() : fs::path(base);
  // The build puts the executables beside "Assets"; look a few folders up for tools run elsewhere.
  for (int i = 0; i < 4 && !dir.empty(); ++i, dir = dir.parent_path())
    if (fs::is_directory(dir / "Assets" / "GameMain")) return (dir / "Assets").string();
  return (fs::path(base) / "Assets").string();
}

// Converts by number, so the two enums must give the same level the same value. A level added to
// one must be added at the same place in the other.
fw::LogLevel ToFw(eng::LogLevel l) { return static_cast<fw::LogLevel>(static_cast<int>(l)); }

}  // namespace

GameHost::GameHost(const HostOptions& options)
    : options_(options), screen_(options.screenWidth, options.screenHeight) {
  // Checked before SDL starts, so a bad size opens no window. Both 16 and 8192 are accepted.
  if (options.screenWidth < 16 || options.screenHeight < 16 || options.screenWidth > 8192 ||
      options.screenHeight > 8192)
    throw std::runtime_error("The screen size must be between 16 and 8192 pixels each way.");
  eng::DebugLog::SetSink([](eng::LogLevel l, std::string_view m) { fw::Log::Write(ToFw(l), m); });
  // SDL comes up before the renderer, the text and the audio that use it. sdl_ is also declared
  // before them in the class, so it is destroyed after them.
  sdl_ = std::make_unique<plat::SdlSystem>(options.headless);
  assetsDir_ = FindAssets(options.assetsDir);
  if (!options_.dataDir.empty()) {
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    if (ec)
      fw::Log::Warning("Can not make the data folder '{0}': {1}", options_.dataDir, ec.message());
  }
  renderer_ = options.headless
                  ? plat::SdlRenderer::CreateHeadless(screen_.width(), screen_.height())
                  : plat::SdlRenderer::CreateWindowed(options.title, screen_);
  text_ = std::make_unique<plat::SdlTextRenderer>(*renderer_);
  // With audio off a silent device stands in, so audio_ is set either way and can be passed on by
  // reference.
  if (options.audio)
    audio_ = plat::SdlAudio::Open();
  else
    audio_ = std::make_unique<eng::NullAudio>();
  assetLoader_ = std::make_unique<plat::SdlAssetLoader>(*renderer_, *text_, *audio_);
  if (options.headless)
    urlOpener_ = std::make_unique<eng::RecordingUrlOpener>();
  else
    urlOpener_ = std::make_unique<plat::SdlUrlOpener>();

  // The world gets plain pointers and owns none of these. The members behind them are declared
  // before world_, so they are destroyed after it.
  world_.SetService<eng::Screen>(&screen_);
  world_.SetService<eng::Input>(&input_);
  // Without drawing, game code finds no renderer and paints nothing off screen either.
  if (options.rendering || options.shotsOnly) world_.SetService<eng::Renderer>(renderer_.get());
  world_.SetService<eng::TextRenderer>(text_.get());
  world_.SetService<eng::Audio>(audio_.get());
  world_.SetService<eng::AssetLoader>(assetLoader_.get());
  world_.SetService<eng::UrlOpener>(urlOpener_.get());
  world_.SetService<eng::LocalClock>(&localClock_);
  world_.AddHook(&input_);
  // Made even when rendering is off, because RenderNow and SetRenderEveryFrame use it without a
  // test. Just the hook depends on the option, and renderEveryFrame_ records whether that hook is
  // in place.
  renderSystem_ = std::make_unique<eng::RenderSystem>(world_, *renderer_, screen_, text_.get());
  if (options.rendering) world_.AddHook(renderSystem_.get());
  renderEveryFrame_ = options.rendering;
  // Each system joins the world's hooks and services itself.
  ui_ = std::make_unique<eng::ui::UiSystem>(world_);
  tweens_ = std::make_unique<eng::TweenManager>(world_);
  skeletons_ = std::make_unique<eng::SkeletonSystem>(world_);
  physics_ = std::make_unique<eng::PhysicsWorld>(world_);
  templateAssets_ = std::make_unique<HostAssetProvider>(
      *assetLoader_, (fs::path(assetsDir_) / "GameMain").string());

  // The frame loop refers to the clock it is given, so the clock is made first. One of the two
  // clocks stays null, which is why virtualClock() gives null in a window.
  if (options.headless) {
    virtualClock_ = std::make_unique<eng::VirtualClock>();
    loop_ = std::make_unique<eng::FrameLoop>(world_, *virtualClock_);
  } else {
    steadyClock_ = std::make_unique<eng::SteadyClock>();
    loop_ = std::make_unique<eng::FrameLoop>(world_, *steadyClock_);
  }
}

GameHost::~GameHost() {
  // Last added runs first, so an action can rely on what was set up before it.
  for (auto it = atShutdown_.rbegin(); it != atShutdown_.rend(); ++it) (*it)();
  // Scene objects hold textures and sounds: let them go while the devices still live.
  while (!world_.scenes().empty()) world_.UnloadScene(*world_.scenes().back());
  // Removed only if it was added; renderEveryFrame_ tells which.
  if (renderEveryFrame_) world_.RemoveHook(renderSystem_.get());
  world_.RemoveHook(&input_);
  eng::DebugLog::SetSink(nullptr);
}

eng::Renderer& GameHost::renderer() { return *renderer_; }

void GameHost::SetRenderEveryFrame(bool every) {
  // Without this return a repeated call would add the hook a second time or remove one that is not
  // there.
  if (every == renderEveryFrame_) return;
  renderEveryFrame_ = every;
  if (every)
    world_.AddHook(renderSystem_.get());
  else
    world_.RemoveHook(renderSystem_.get());
}

void GameHost::RenderNow() { renderSystem_->RenderFrame(); }

int GameHost::urlsOpened() const {
  // The cast gives null for the window's opener, which keeps no record, so the count is then 0.
  auto* recording = dynamic_cast<const eng::RecordingUrlOpener*>(urlOpener_.get());
  return recording ? recording->openedCount() : 0;
}

std::string GameHost::lastUrlOpened() const {
  auto* recording = dynamic_cast<const eng::RecordingUrlOpener*>(urlOpener_.get());
  return recording ? recording->lastOpened() : std::string();
}

std::string GameHost::AssetPath(const std::string& underGameMain) const {
  return (fs::path(assetsDir_) / "GameMain" / underGameMain).string();
}

// A quit seen in the events does not skip the tick: that last frame runs in full and then false is
// returned. A RequestQuit made during the tick ends the loop in the same way, and quit_ is not
// cleared again.
bool GameHost::Frame() {
  if (!options_.headless) {
    if (plat::PumpEvents(input_, screen_, world_.time().unscaledTime).quit) quit_ = true;
  } else {
    // Headless input comes from the probe alone; drop whatever SDL queued on its own.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  loop_->Tick();
  return !quit_;
}

void GameHost::RunWindowLoop(const std::function<bool()>& afterFrame) {
  // Never faster than the display refreshes (60 a second when it does not say): vsync paces the
  // window where it works, this where it does not.
  SDL_DisplayMode mode;
  int hz = 60;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  // Counter ticks for one frame. With a counter of 10,000,000 ticks a second and 60 Hz this is
  // 166,666.
  const Uint64 period = ticksPerSecond / Uint64(hz);
  Uint64 next = SDL_GetPerformanceCounter() + period;
  while (Frame()) {
    if (afterFrame && !afterFrame()) return;
    Uint64 now = SDL_GetPerformanceCounter();
    // Waits out the rest of the frame, rounded down to whole milliseconds: 100,000 ticks left at
    // 10,000,000 a second make 10 ms. The test matters because the values are unsigned, and next -
    // now would wrap to a huge wait when the frame is late.
    if (now < next) SDL_Delay(Uint32((next - now) * 1000 / ticksPerSecond));
    // A late frame starts the count again rather than rushing to catch up.
    next = std::max(next, SDL_GetPerformanceCounter()) + period;
  }
}

}  // namespace Ombrel::App
