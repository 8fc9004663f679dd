#include "ui/devtools/hollow_out_room.h"

#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/frame_mesh.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

void HollowOutRoom::Awake() {
  eng::ui::Graphic::Awake();
  outer_trans = &rectTransform();
  CalcBounds();
}

void HollowOutRoom::Update(float) {
  if (!realtimeRefresh) return;
  CalcBounds();
  SetVerticesDirty();
}

void HollowOutRoom::CalcBounds() {
  eng::GameObject* inner = inner_trans.Get();
  if (!inner) return;
  const eng::Camera* camera = eng::Camera::Main(world());
  const eng::Screen* screen = world().Service<eng::Screen>();
  auto* box = inner->GetComponent<eng::BoxCollider2D>();
  if (box && camera && screen) {
    eng::Rect bounds = box->bounds();
    eng::Vec2 half{float(screen->width()) * 0.5f, float(screen->height()) * 0.5f};
    inner_rt = camera->WorldToScreenPoint(bounds.Max()) - half;
    inner_lb = camera->WorldToScreenPoint(bounds.Min()) - half;
  }
  eng::Rect r = outer_trans ? outer_trans->rect() : rectTransform().rect();
  outer_lb = r.Min();
  outer_rt = r.Max();
}

void HollowOutRoom::OnPopulateMesh(eng::ui::VertexHelper& vh) {
  if (!inner_trans) {
    eng::ui::Graphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  eng::ui::AddHoleFrame(vh, outer_lb, outer_rt, inner_lb, inner_rt, color());
}

}  // namespace Ombrel
