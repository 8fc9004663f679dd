/*
 * Fits a UI surface to the screen, converts points and starts the drawing. The mode, camera and
 * scaler that count are those of the root, found by climbing through the enabled canvases above.
 * The canvas drives its own rect: Awake registers it as the driver, DriveRect sets place, scale
 * and size, and OnDestroy takes it off again. Drawing is passed to a CanvasBatch made on first
 * use.
 */
#include "engine/ui/canvas.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

Canvas::Canvas() = default;
// Defined here because the delete needs the full CanvasBatch type, which the header only
// forward-declares.
Canvas::~Canvas() { delete batch_; }

void Canvas::Awake() {
  RectTransform& rt = RectTransform::Of(gameObject());
  rt.SetDriver(this);
  rt.SyncTree();
}

void Canvas::OnEnable() {
  if (auto* ui = world().Service<UiSystem>()) ui->AddCanvas(this);
  RectTransform::BumpEpoch();
}

void Canvas::OnDisable() {
  if (auto* ui = world().Service<UiSystem>()) ui->RemoveCanvas(this);
  RectTransform::BumpEpoch();
}

void Canvas::OnDestroy() {
  if (auto* rt = RectTransform::Find(gameObject())) rt->SetDriver(nullptr);
  if (auto* ui = world().Service<UiSystem>()) ui->RemoveCanvas(this);
}

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  RectTransform::BumpEpoch();
}

// Disabled canvases are passed over, so a canvas whose parents are all switched off counts as a
// root.
Canvas* Canvas::parentCanvas() const {
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return c;
}

const Canvas* Canvas::root() const { return const_cast<Canvas*>(this)->rootCanvas(); }

const Canvas& Canvas::sortingRoot() const {
  const Canvas* c = this;
  // Stops at the first canvas that overrides sorting, this one included, or at the root.
  while (!c->overrideSorting_) {
    const Canvas* p = c->parentCanvas();
    if (!p) break;
    c = p;
  }
  return *c;
}

const Screen& Canvas::screen() const {
  static const Screen kDefault;
  const Screen* s = world().Service<Screen>();
  return s ? *s : kDefault;
}

float Canvas::scaleFactor() const {
  const Canvas* r = root();
  const auto* scaler = r->gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled() || r->renderMode_ == RenderMode::WorldSpace) return 1;
  const Screen& s = screen();
  return scaler->ScaleFor({float(s.width()), float(s.height())});
}

void Canvas::DriveRect(RectTransform& rect) {
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  const Screen& s = screen();
  float k = scaleFactor();
  Vec2 size{float(s.width()), float(s.height())};
  Transform& t = gameObject().transform();
  // Where the canvas must be in world space: over the screen, canvas units at k pixels each.
  float worldScale = k;
  Vec2 centre = size * 0.5f;
  // Without a camera the overlay values above stand.
  if (const Camera* cam = worldCamera(); renderMode_ == RenderMode::ScreenSpaceCamera && cam) {
    // The camera shows a screen pixel as 1 / PixelsPerUnit world units.
    worldScale = k / cam->PixelsPerUnit();
    centre = cam->ScreenToWorldPoint(centre);
  }
  // The same from the parent's space, whatever object holds the canvas.
  Vec2 parentScale{1, 1};
  if (Transform* p = t.parent()) {
    centre = p->InverseTransformPoint(centre);
    parentScale = p->lossyScale();
  }
  t.SetRotation(0);
  // Divides the parent's scale out: a world scale of 1.5 under a parent scale of 0.5 needs a local
  // scale of 3. An axis where the parent's scale is zero takes the world scale as it is, to avoid
  // dividing by zero.
  t.SetLocalScale({parentScale.x != 0 ? worldScale / parentScale.x : worldScale,
                   parentScale.y != 0 ? worldScale / parentScale.y : worldScale});
  // On a 1920 x 1080 screen with k at 1.5 the rect is 1280 x 720 units, which the scale turns back
  // into the full screen.
  rect.SetDriven({0, 0}, {0, 0}, {0.5f, 0.5f}, size / k, centre);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }

// Returns false, with world untouched, only for a WorldSpace root when no camera is found.
bool Canvas::ScreenToWorld(Vec2 screenPoint, Vec2& world) const {
  const Canvas* r = root();
  if (r->renderMode_ == RenderMode::ScreenSpaceCamera || r->renderMode_ == RenderMode::WorldSpace) {
    const Camera* cam = r->worldCamera();
    if (!cam) cam = Camera::Main(this->world());
    if (cam) {
      world = cam->ScreenToWorldPoint(screenPoint);
      return true;
    }
    if (r->renderMode_ == RenderMode::WorldSpace) return false;
  }
  world = screenPoint;
  return true;
}

Affine Canvas::WorldToScreenMatrix() const {
  const Canvas* r = root();
  if (r->renderMode_ != RenderMode::ScreenSpaceOverlay) {
    const Camera* cam = r->worldCamera();
    if (!cam) cam = Camera::Main(world());
    if (cam) return cam->WorldToScreenMatrix();
  }
  return {};
}

// A nested canvas that does not override sorting reports false, as its sorting root draws it.
bool Canvas::IsVisible() const { return isActiveAndEnabled() && &sortingRoot() == this; }

void Canvas::Draw(RenderContext& ctx) {
  if (!batch_) batch_ = new CanvasBatch();
  batch_->Draw(*this, ctx);
}

}  // namespace eng::ui
