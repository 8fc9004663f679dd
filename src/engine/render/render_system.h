#pragma once
// Draws the live scene at the end of each frame: for each enabled camera by depth, its clear and
// its world drawables; then the screen drawables (UI canvases) over the whole screen.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_context.h"

namespace eng {

class Camera;
class Drawable;
class Screen;

class RenderSystem final : public FrameHook {
 public:
  static constexpr int kHookOrder = 1000;

  RenderSystem(World& world, Renderer& renderer, const Screen& screen,
               TextRenderer* text = nullptr);
  int HookOrder() const override { return kHookOrder; }
  void EndOfFrame() override { RenderFrame(); }

  // Draws and presents one frame.
  void RenderFrame();

  Color clearColor = Color::Black();  // behind everything when no camera clears
  size_t lastDrawnCount() const { return lastDrawn_; }

 private:
  struct Entry {
    Drawable* drawable;
    uint32_t layerBit;
    int sortingLayer;
    int sortingOrder;
    size_t treeIndex;
  };
  void Collect(GameObject& object);

  World& world_;
  Renderer& renderer_;
  RenderContext ctx_;
  std::vector<Entry> world_entries_;
  std::vector<Entry> screen_entries_;
  std::vector<Camera*> cameras_;
  size_t lastDrawn_ = 0;
};

}  // namespace eng
