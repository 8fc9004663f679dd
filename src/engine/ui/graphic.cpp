/*
 * Builds a graphic's mesh lazily in local space and moves it to the screen at draw time. Setters
 * only mark the mesh dirty, and Mesh rebuilds it when DrawTo next asks. Raycast is independent of
 * the mesh and tests the rect and the components up the parent chain.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform().canvas(); }

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  // The colour is baked into the vertices, so it needs a rebuild, whereas the tint is applied in
  // DrawTo and does not.
  SetVerticesDirty();
}

void Graphic::SetLayoutDirty() { RectTransform::BumpEpoch(); }

const VertexHelper& Graphic::Mesh() {
  Rect r = rectTransform().rect();
  if (dirty_ || !(r == builtRect_)) {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    builtRect_ = r;
    // Cleared after the populate call, so marking the graphic dirty from inside OnPopulateMesh has
    // no effect.
    dirty_ = false;
    ++meshBuilds_;
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.AddRect(rectTransform().rect(), {0, 0, 1, 1}, color_);
}

bool Graphic::Raycast(Vec2 screenPoint) const {
  if (!rectTransform().ContainsScreenPoint(screenPoint)) return false;
  bool groupsApply = true;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    bool stopAfter = false;
    for (auto& c : o->components()) {
      if (c->IsDestroyed() || !c->enabled()) continue;
      // A mask on the graphic's own object does not limit it; only those on its ancestors do.
      if (auto* mask = dynamic_cast<const RectMask2D*>(c.get()); mask && o != &gameObject())
        if (!mask->ContainsScreenPoint(screenPoint)) return false;
      if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get()))
        if (!filter->IsRaycastLocationValid(screenPoint)) return false;
      if (groupsApply)
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
          if (!g->blocksRaycasts) return false;
          // Ends the group checks from here up, but masks and filters further up still apply.
          if (g->ignoreParentGroups) groupsApply = false;
        }
      if (auto* cv = dynamic_cast<const Canvas*>(c.get()); cv && cv->overrideSorting())
        stopAfter = true;
    }
    // A canvas that sorts on its own is a raycast boundary for groups above it, not for masks.
    if (stopAfter) groupsApply = false;
  }
  return true;
}

void Graphic::DrawTo(RenderContext& ctx, const Affine& toScreen, float alpha) {
  const VertexHelper& vh = Mesh();
  if (vh.indices().empty()) return;
  Color mod = tint_;
  mod.a *= alpha;
  if (mod.a <= 0) return;
  // Positions and colours go into the scratch copy, leaving the cached mesh reusable. Vertex order
  // is unchanged, so the mesh's own indices still fit.
  scratch_.resize(vh.vertexCount());
  const auto& src = vh.vertices();
  for (size_t i = 0; i < src.size(); ++i) {
    scratch_[i].position = toScreen.Apply(src[i].position);
    scratch_[i].uv = src[i].uv;
    scratch_[i].color = src[i].color * mod;
  }
  ctx.DrawMesh(mainTexture(), scratch_, vh.indices(), material_.get());
}

}  // namespace eng::ui
