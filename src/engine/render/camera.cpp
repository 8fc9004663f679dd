/*
 * Cameras add themselves to one shared list while enabled, and the lookups filter that list by
 * world. The conversions all rest on WorldToScreenMatrix, which is rebuilt from the object's
 * position and the current screen on each call, so nothing cached can go stale.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"

namespace eng {
namespace {
std::vector<Camera*>& EnabledList() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledList().push_back(this); }

// The list holds raw pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() {
  auto& list = EnabledList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Reuses the caller's buffer; cameras of equal depth stay in the order they were enabled.
void Camera::EnabledCameras(const World& world, std::vector<Camera*>& out) {
  out.clear();
  for (Camera* c : EnabledList())
    if (&c->world() == &world) out.push_back(c);
  // Insertion sort: stable and free of the buffer std::stable_sort takes (runs every frame).
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
      std::swap(out[j], out[j - 1]);
}

Camera* Camera::Main(const World& world) {
  Camera* best = nullptr;
  for (Camera* c : EnabledList()) {
    if (&c->world() != &world) continue;
    // A tagged camera wins at once, whatever its depth; with several, the one enabled first is
    // returned.
    if (c->gameObject().tag() == "MainCamera") return c;
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}

void Camera::Inspect(Inspector& out) const {
  out.Number("orthographicSize", orthographicSize);
  out.Number("depth", depth);
  out.RectField("view", WorldBounds());
}

const Screen& Camera::screen() const {
  static const Screen fallback;
  const Screen* s = world().Service<Screen>();
  return s ? *s : fallback;
}

float Camera::PixelsPerUnit() const {
  // The floor keeps a zero or negative size from dividing by zero or flipping the view. A 1280
  // pixel high screen at size 5 gives 1280 / 10 = 128.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return float(screen().height()) / (2 * size);
}

float Camera::aspect() const { return float(screen().width()) / float(screen().height()); }

Affine Camera::WorldToScreenMatrix() const {
  float ppu = PixelsPerUnit();
  Vec2 p = transform().position();
  const Screen& s = screen();
  // The translation puts the camera's position at the screen centre: at 720 x 1280, 128 pixels per
  // unit and camera x = 1, it is 360 - 128 = 232, so world x = 1 lands on 128 + 232 = 360.
  return {ppu, 0, 0, ppu, s.width() * 0.5f - p.x * ppu, s.height() * 0.5f - p.y * ppu};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
  return WorldToScreenMatrix().Inverse().Apply(screenPoint);
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
  Vec2 s = WorldToScreenPoint(world);
  return {s.x / float(screen().width()), s.y / float(screen().height())};
}

Rect Camera::WorldBounds() const {
  Vec2 p = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

}  // namespace eng
