#pragma once
// eng::Renderer on SDL_Renderer. Draws are batched into SDL_RenderGeometry calls (one per run
// of the same texture and blend mode); on the software renderer, axis-aligned quads (and mesh
// triangle pairs that make one) are rect copies instead, which it blits far faster than it fills
// triangles, and right where its triangle filler samples wrong texels. In a window the game's
// screen is drawn straight into the window at the window's own size: its coordinates are scaled
// once into a letterboxed viewport. Headless, a software renderer draws into an offscreen
// surface of the screen's size. Either way a frame is recorded and drawn at its end, and only
// when it differs from the frame on show (in a window also when it was uncovered or resized, and
// every half second).
#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "platform/sdl_video/frame_record.h"
#include "platform/sdl_video/sdl_texture.h"

namespace plat {

class SdlRenderer final : public eng::Renderer {
 public:
  // Throw std::runtime_error with SDL's message when the device can not be made.
  static std::unique_ptr<SdlRenderer> CreateHeadless(int screenWidth, int screenHeight);
  // A resizable desktop window sized to fit the display, showing screen.
  static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, eng::Screen& screen);
  ~SdlRenderer() override;

  int screenWidth() const override { return screenW_; }
  int screenHeight() const override { return screenH_; }
  void BeginFrame(eng::Color clear) override;
  void EndFrame() override;
  void DrawQuad(const eng::DrawState& state, const eng::Vec2 corners[4], const eng::Vec2 uvs[4],
                eng::Color color) override;
  void DrawGeometry(const eng::DrawState& state, std::span<const eng::Vertex> vertices,
                    std::span<const int> indices) override;
  void Clear(eng::Color color) override;
  void PushClipRect(eng::Rect rect) override;
  void PopClipRect() override;
  eng::TexturePtr CreateRenderTarget(int width, int height, const std::string& name) override;
  void SetRenderTarget(const eng::Texture* target) override;
  const eng::Texture* renderTarget() const override { return target_; }
  eng::TexturePtr CreatePixelTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                     const std::string& name) override;
  bool UpdatePixelTexture(eng::Texture& texture, std::span<const std::uint8_t> rgba) override;
  bool SaveScreenshot(const std::string& path) override;
  bool ReadTargetPixel(const eng::Texture& target, int x, int y, eng::Color& out) override;
  int lastFrameBatches() const override { return lastBatches_; }

  // A texture from RGBA pixels; takes the surface. Without reload the surface is kept for the grey
  // and silhouette variants; with it the surface is freed at once and reload reads the pixels
  // again when a variant is first asked.
  eng::TexturePtr CreateTexture(SDL_Surface* surface, const std::string& name,
                                SdlTexture::Reload reload = nullptr);
  // A texture that keeps no pixels (text images).
  eng::TexturePtr CreateStaticTexture(SDL_Surface* surface, const std::string& name);
  // Reads the screen's pixels into a new RGBA surface (caller frees), null on failure.
  SDL_Surface* ReadScreen();

  // Whether axis-aligned quads become rect copies (on by default for the software renderer).
  void SetRectCopies(bool on) { software_ = on; }
  bool rectCopies() const { return software_; }

  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool headless() const { return window_ == nullptr; }

 private:
  SdlRenderer() = default;
  void Flush();
  bool CopyRect(SDL_Texture* texture, const eng::DrawState& state, const eng::Vec2 corners[4],
                const eng::Vec2 uvs[4], eng::Color color);
  SDL_Texture* Resolve(const eng::DrawState& state);
  void Prepare(SDL_Texture* texture, eng::BlendMode blend, size_t vertexCount);
  float TargetHeight() const;
  SDL_Rect WindowViewport() const;  // where the screen lies in the window, in output pixels
  void SetWindowView();             // the window's viewport and scale on the device
  void ResetWindowView();           // the whole window, unscaled
  void ShowFrame();                 // the recorded frame, drawn and shown unless it is on show
  FrameRecord& Record() { return inFrame_ ? frame_ : between_; }
  void Drawn();         // after each recorded command: between frames, draws it now
  void StartDrawing();  // the device ready for a frame's commands
  void DrawSoFar();     // the frame's commands recorded so far, sent now
  static int WatchWindow(void* self, SDL_Event* event);
  void ApplyClip();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless: what the software renderer draws into
  eng::Screen* screen_ = nullptr;
  std::shared_ptr<RendererLife> life_;
  int screenW_ = 0, screenH_ = 0;
  bool software_ = false;  // axis-aligned quads become rect copies

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::array<int, 3>>
      triangles_;  // DrawGeometry's valid triangles, kept to reuse memory
  SDL_Texture* batchTexture_ = nullptr;
  eng::BlendMode batchBlend_ = eng::BlendMode::Alpha;
  const eng::Texture* target_ = nullptr;
  std::vector<SDL_Rect> clips_;
  int batches_ = 0;
  int lastBatches_ = 0;
  // The frame being drawn and the one on show (in the window, or on the headless screen).
  FrameRecord frame_, shown_;
  FrameRecord between_;  // a command drawn between frames, sent at once
  bool inFrame_ = false;
  bool changedOffRecord_ = false;  // drawn between frames or pixels rewritten: show the next frame
  size_t drawnUpTo_ = 0;           // the frame's commands already sent (before a pixel rewrite)
  SDL_Rect shownViewport_{};
  uint64_t shownFreed_ = 0;
  Uint64 shownAt_ = 0;
  bool redraw_ = true;  // the window was uncovered, resized or shown again
};

}  // namespace plat
