#pragma once
// Everything the game runs on, wired once: SDL, the screen, renderer, text, audio, input, links,
// local time, asset loading, the world with its frame loop, and the render system. The window
// and the probe both build one; the game's start-up then fills the world (StartGame).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/host/host_assets.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/device/local_clock.h"
#include "engine/device/screen.h"
#include "engine/device/url_opener.h"
#include "engine/input/input.h"
#include "engine/render/asset_loader.h"
#include "engine/render/render_system.h"
#include "engine/render/text_renderer.h"

namespace eng {
class PhysicsWorld;
class SkeletonSystem;
class TweenManager;
namespace ui {
class UiSystem;
}
}  // namespace eng

namespace plat {
class SdlSystem;
class SdlRenderer;
}  // namespace plat

namespace Ombrel::App {

struct HostOptions {
  bool headless = false;
  int screenWidth = eng::Screen::kDefaultWidth;
  int screenHeight = eng::Screen::kDefaultHeight;
  std::string dataDir;    // the per-user data folder (created when missing)
  std::string assetsDir;  // the folder holding "GameMain"; empty: beside the executable
  std::string title = "Ombrel";
  // Off for the simulator: no frame is drawn and no sound is played (assets still load).
  bool rendering = true;
  bool audio = true;
  // With rendering off: the renderer is still there for shots drawn on request (RenderNow).
  bool shotsOnly = false;
};

// What higher rooms report to the probe's status file; each is optional.
struct FormInfo {
  int id = 0;
  std::string name;
  int tableId = 0;  // its row of the form table; 0 for a form opened by asset path alone
};
// A unit of the battle's train with the numbers it fights with.
struct TrainUnitInfo {
  int equipId = 0;
  int carriage = 0;  // place in the train, 0 = the head
  double attackBase = 0, attackRate = 1, cooldownBase = 0, cooldownRate = 1, maxHp = 0;
};
struct StatusProviders {
  std::function<std::string()> procedureName;
  std::function<std::vector<FormInfo>()> openForms;
  // Sound and music ids started so far, in order.
  std::function<std::vector<int>()> soundsStarted;
  std::function<std::vector<int>()> musicStarted;
  // The running battle's train, in carriage order; empty outside a battle.
  std::function<std::vector<TrainUnitInfo>()> train;
};
// What the probe may ask of the game besides input; each is optional. The parameter is the text
// of a JSON object (or empty); false with error set when the game refuses.
struct GameActions {
  std::function<bool(int formId, const std::string& param, std::string& error)> openForm;
  std::function<bool(const std::string& assetPath, const std::string& group,
                     const std::string& param, std::string& error)>
      openFormAt;
  std::function<bool(int formId, std::string& error)> closeForm;
  // One line per widget that an open form's table entry names and its live tree lacks.
  std::function<std::vector<std::string>()> checkOpenForms;
  // The battle preparation form's start of a main-line stage.
  std::function<bool(int stageId, std::string& error)> startBattle;
};

class GameHost {
 public:
  // Throws std::runtime_error when SDL or the screen can not be made.
  explicit GameHost(const HostOptions& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  const HostOptions& options() const { return options_; }
  const std::string& dataDir() const { return options_.dataDir; }
  // "<assets>/GameMain/..." paths start here.
  const std::string& assetsDir() const { return assetsDir_; }
  std::string AssetPath(const std::string& underGameMain) const;

  eng::World& world() { return world_; }
  eng::Screen& screen() { return screen_; }
  eng::Input& input() { return input_; }
  eng::Renderer& renderer();
  eng::TextRenderer& text() { return *text_; }
  eng::Audio& audio() { return *audio_; }
  eng::AssetLoader& assets() { return *assetLoader_; }
  eng::UrlOpener& urlOpener() { return *urlOpener_; }
  eng::LocalClock& localClock() { return localClock_; }
  eng::RenderSystem& renderSystem() { return *renderSystem_; }
  // Off: frames are not drawn (long headless runs); RenderNow draws the current one.
  void SetRenderEveryFrame(bool every);
  void RenderNow();
  // The addresses asked to open in a headless run (count and last one); 0 in a window.
  int urlsOpened() const;
  std::string lastUrlOpened() const;
  StatusProviders& status() { return status_; }
  const StatusProviders& status() const { return status_; }
  GameActions& actions() { return actions_; }
  // Engine systems, each also a service of the world.
  eng::ui::UiSystem& ui() { return *ui_; }
  eng::TweenManager& tweens() { return *tweens_; }
  eng::SkeletonSystem& skeletons() { return *skeletons_; }
  eng::PhysicsWorld& physics() { return *physics_; }
  // Templates and named assets for the demo (the framework's resource manager replaces it).
  HostAssetProvider& templateAssets() { return *templateAssets_; }

  // The probe's clock (headless only; null in a window).
  eng::VirtualClock* virtualClock() { return virtualClock_.get(); }

  // One frame: window events (in a window), then the frame loop (which draws at its end).
  // False once the window was asked to close.
  bool Frame();
  uint64_t frameCount() const { return world_.time().frameCount; }
  // Runs frames until the window closes, or until afterFrame (when given) returns false.
  void RunWindowLoop(const std::function<bool()>& afterFrame = nullptr);
  // Ends the frame loop after the current frame (the game asked to quit).
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Runs first when the host goes, while everything still lives (handlers that point at it).
  void AtShutdown(std::function<void()> action) { atShutdown_.push_back(std::move(action)); }

 private:
  HostOptions options_;
  std::string assetsDir_;
  std::unique_ptr<plat::SdlSystem> sdl_;
  eng::Screen screen_;
  std::unique_ptr<plat::SdlRenderer> renderer_;
  std::unique_ptr<eng::TextRenderer> text_;
  std::unique_ptr<eng::Audio> audio_;
  std::unique_ptr<eng::AssetLoader> assetLoader_;
  std::unique_ptr<eng::UrlOpener> urlOpener_;
  eng::LocalClock localClock_;
  eng::Input input_;
  eng::World world_;
  std::unique_ptr<eng::RenderSystem> renderSystem_;
  std::unique_ptr<eng::ui::UiSystem> ui_;
  std::unique_ptr<eng::TweenManager> tweens_;
  std::unique_ptr<eng::SkeletonSystem> skeletons_;
  std::unique_ptr<eng::PhysicsWorld> physics_;
  std::unique_ptr<HostAssetProvider> templateAssets_;
  std::unique_ptr<eng::Clock> steadyClock_;
  std::unique_ptr<eng::VirtualClock> virtualClock_;
  std::unique_ptr<eng::FrameLoop> loop_;
  StatusProviders status_;
  GameActions actions_;
  bool renderEveryFrame_ = true;
  bool quit_ = false;
  std::vector<std::function<void()>> atShutdown_;
};

}  // namespace Ombrel::App
