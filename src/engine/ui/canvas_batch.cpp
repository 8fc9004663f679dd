/*
 * Walks the object tree on each draw, carrying alpha down and setting clips around children. An
 * object's components are first read for canvases, groups and masks, and only then are its
 * graphics drawn, so a group or mask works wherever it sits in the list.
 */
#include "engine/ui/canvas_batch.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

void CanvasBatch::Draw(Canvas& canvas, RenderContext& ctx) {
  GameObject& o = canvas.gameObject();
  if (!canvas.world().Service<UiSystem>()) {
    // Without a UI system nobody laid the canvas out this frame.
    if (canvas.isRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(canvas.rectTransform());
  }
  // Starts from the groups above; Visit applies the object's own, which would otherwise count
  // twice.
  float alpha = o.parent() ? CanvasGroup::AlphaOf(*o.parent()) : 1.0f;
  Visit(o, canvas, ctx, alpha);
}

void CanvasBatch::Visit(GameObject& o, const Canvas& root, RenderContext& ctx, float alpha) {
  if (!o.activeInHierarchy()) return;
  const RectMask2D* mask = nullptr;
  for (auto& c : o.components()) {
    if (c->IsDestroyed()) continue;
    if (auto* cv = dynamic_cast<const Canvas*>(c.get()); cv && cv != &root) {
      if (!cv->enabled()) return;            // a switched-off canvas hides its subtree
      if (&cv->sortingRoot() == cv) return;  // drawn on its own, in its own order
    }
    if (!c->enabled()) continue;
    // Under a parent alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores its parents.
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()))
      alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (auto* m = dynamic_cast<const RectMask2D*>(c.get())) mask = m;
  }
  // At zero the children are still visited, since a group below may ignore its parents.
  if (alpha > 0) {
    Affine toScreen = root.WorldToScreenMatrix() * o.transform().LocalToWorld();
    auto& list = o.components();
    for (size_t i = 0; i < list.size(); ++i) {
      auto* g = dynamic_cast<Graphic*>(list[i].get());
      if (g && !g->IsDestroyed() && g->enabled()) g->DrawTo(ctx, toScreen, alpha);
    }
  }
  // Set after the object's own graphics, so the mask clips only what is below it.
  if (mask) ctx.PushClip(mask->ScreenClipRect());
  for (size_t i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), root, ctx, alpha);
  if (mask) ctx.PopClip();
}

}  // namespace eng::ui
