/*
 * Derives the hole's two corners from the target's box collider, taking its world bounds through
 * the main camera to screen pixels and then measuring them from the screen's centre.
 */
#include "ui/devtools/hollow_out_room.h"

#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

namespace Ombrel {

void HollowOutRoom::CalcBounds() {
  eng::GameObject* inner = inner_trans.Get();
  if (!inner) return;
  const eng::Camera* camera = eng::Camera::Main(world());
  const eng::Screen* screen = world().Service<eng::Screen>();
  auto* box = inner->GetComponent<eng::BoxCollider2D>();
  // Without a collider, camera or screen the hole keeps its last corners, while the outer rect is
  // still taken.
  if (box && camera && screen) {
    eng::Rect bounds = box->bounds();
    eng::Vec2 half{float(screen->width()) * 0.5f, float(screen->height()) * 0.5f};
    // On a 1000 by 600 screen a corner at pixel (700, 400) becomes (200, 100).
    inner_rt = camera->WorldToScreenPoint(bounds.Max()) - half;
    inner_lb = camera->WorldToScreenPoint(bounds.Min()) - half;
  }
  TakeOuterRect();
}

}  // namespace Ombrel
