#pragma once
// The UI of a world: knows its canvases, reads the input pointer stream into the event system
// before the updates, and after LateUpdate brings every canvas's rects and layouts up to date
// (only when something changed) so that the render pass draws what the frame decided.
// The app creates one after the world's Input and Screen services:
//   eng::ui::UiSystem ui(world);   // registers itself as a hook and as world.Service<UiSystem>()
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/event_system.h"

namespace eng::ui {

class Canvas;
class LayoutGroup;

class UiSystem final : public FrameHook {
 public:
  static constexpr int kHookOrder = -900;  // after Input (-1000) in BeforeUpdate

  explicit UiSystem(World& world);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  World& world() const { return world_; }
  // The font of UI texts that name none.
  FontPtr defaultFont;
  EventSystem& events() { return events_; }
  const EventSystem& events() const { return events_; }

  int HookOrder() const override { return kHookOrder; }
  void BeforeUpdate(const Time&) override;
  void AfterLateUpdate(const Time&) override { UpdateCanvases(); }

  // Rects and layouts of every canvas, now.
  void UpdateCanvases();

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Canvases that draw on their own (roots and nested ones that override sorting), in drawing
  // order: by sorting order, then tree order.
  void SortingRoots(std::vector<Canvas*>& out) const;
  GameObject* RaycastTopmost(Vec2 screenPoint) const;

 private:
  World& world_;
  EventSystem events_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> rootsScratch_;
  mutable std::vector<Canvas*> raycastScratch_;
  uint64_t layoutEpoch_ = 0;
  std::vector<uint64_t> fingerprints_;
  std::vector<LayoutGroup*> groupsScratch_;
};

// Whether a is before b in the scene tree (depth first, scenes in load order).
bool TreeOrderLess(const GameObject& a, const GameObject& b);

}  // namespace eng::ui
