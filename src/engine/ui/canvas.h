#pragma once
// A UI surface. A root canvas covers the screen (scaled by its CanvasScaler) and draws its
// graphics in tree order as one screen drawable; a nested canvas draws with its parent unless it
// overrides sorting, in which case it is drawn (and hit) in the order of its own sortingOrder.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace eng {
class Camera;
class RenderContext;
class Screen;
}  // namespace eng

namespace eng::ui {

class CanvasBatch;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component, public RectDriver, public Drawable {
 public:
  Canvas();
  ~Canvas() override;
  std::string_view TypeName() const override { return "Canvas"; }

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The camera of a ScreenSpaceCamera canvas; without one it behaves as an overlay.
  Camera* worldCamera() const { return camera_.Get(); }
  void SetWorldCamera(Camera* camera) { camera_ = camera; }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // No enabled canvas above it.
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* parentCanvas() const;
  Canvas* rootCanvas();
  // The canvas this one is drawn and hit with: itself when root or overriding, else the
  // sorting root of its parent canvas.
  const Canvas& sortingRoot() const;
  // The sorting order it is drawn with.
  int renderOrder() const { return sortingRoot().sortingOrder_; }
  // Canvas units to screen pixels (1 without a scaler).
  float scaleFactor() const;

  // World space of this canvas's objects <-> screen pixels.
  Vec2 WorldToScreen(Vec2 world) const;
  bool ScreenToWorld(Vec2 screen, Vec2& world) const;
  Affine WorldToScreenMatrix() const;

  RectTransform& rectTransform() { return RectTransform::Of(gameObject()); }

  // Drawable: only sorting roots draw (their nested canvases with them).
  DrawSpace drawSpace() const override { return DrawSpace::Screen; }
  bool IsVisible() const override;
  void Draw(RenderContext& ctx) override;

  void DriveRect(RectTransform& rect) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const Screen& screen() const;
  const Canvas* root() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  CanvasBatch* batch_ = nullptr;  // drawing scratch, owned
};

}  // namespace eng::ui
