/*
 * Rebuilds two draw lists from the live object trees each frame, sorts them and replays them
 * through one shared RenderContext. The world list is replayed once per enabled camera, under that
 * camera's view and layer mask; the screen list runs once, after the cameras, so it lands on top.
 * Entries hold raw drawable pointers and copies of the sort keys, and are gathered anew before
 * each use.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace eng {
namespace {
bool WorldLess(const auto& a, const auto& b) {
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  return a.treeIndex < b.treeIndex;
}
bool ScreenLess(const auto& a, const auto& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  return a.treeIndex < b.treeIndex;
}
}  // namespace

RenderSystem::RenderSystem(World& world, Renderer& renderer, const Screen& screen,
                           TextRenderer* text)
    : world_(world), renderer_(renderer), ctx_(renderer, text, screen) {}

// An inactive object ends the walk for its whole subtree, while a disabled component drops only
// itself.
void RenderSystem::Collect(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (auto& c : object.components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    auto* d = dynamic_cast<Drawable*>(c.get());
    if (!d || !d->IsVisible()) continue;
    // The mask keeps the shift within 0..31, so layer 33 shares bit 1 with layer 1. The combined
    // size of both lists gives each entry a distinct index, parents before children.
    Entry e{d, 1u << (unsigned(object.layer()) & 31u), d->sortingLayer(), d->sortingOrder(),
            world_entries_.size() + screen_entries_.size()};
    (d->drawSpace() == DrawSpace::World ? world_entries_ : screen_entries_).push_back(e);
  }
  for (auto& child : object.children()) Collect(*child);
}

void RenderSystem::RenderFrame() {
  world_entries_.clear();
  screen_entries_.clear();
  for (auto& scene : world_.scenes())
    for (auto& root : scene->roots()) Collect(*root);
  // Sorting keys end with the tree index, so an unstable sort is deterministic and needs no buffer.
  std::sort(world_entries_.begin(), world_entries_.end(),
            [](const Entry& a, const Entry& b) { return WorldLess(a, b); });
  std::sort(screen_entries_.begin(), screen_entries_.end(),
            [](const Entry& a, const Entry& b) { return ScreenLess(a, b); });
  Camera::EnabledCameras(world_, cameras_);

  renderer_.BeginFrame(clearColor);
  lastDrawn_ = 0;
  for (Camera* cam : cameras_) {
    if (cam->clearFlags == CameraClear::SolidColor) renderer_.Clear(cam->backgroundColor);
    ctx_.SetView(cam->WorldToScreenMatrix(), cam);
    for (const Entry& e : world_entries_)
      if (cam->cullingMask & e.layerBit) {
        e.drawable->Draw(ctx_);
        ++lastDrawn_;
      }
  }
  // With the identity view, screen drawables work in target pixels directly; without this reset
  // they would inherit the last camera's view.
  ctx_.SetView(Affine{}, nullptr);
  for (const Entry& e : screen_entries_) {
    e.drawable->Draw(ctx_);
    ++lastDrawn_;
  }
  renderer_.EndFrame();
}

}  // namespace eng
