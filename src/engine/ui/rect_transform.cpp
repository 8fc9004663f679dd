/*
 * Computes a rect from anchors, pivot and sizeDelta relative to the parent, and keeps its anchored
 * position in step with the object's Transform. Sizes are cached against a shared epoch, which is
 * bumped when something they depend on changes. Sync reconciles positions in both directions; most
 * setters call it first to take in outside moves, then change fields and apply them. World and
 * screen queries sync the ancestors before using the matrices.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace eng::ui {

// Adds the component if it is missing, so asking can change the object; Find only looks and may
// return null.
RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& object) {
  return object.GetComponent<RectTransform>();
}

void RectTransform::Awake() {
  // Children may have cached that this object has no RectTransform; the bump makes them look
  // again.
  BumpEpoch();
  Sync();
}

// Looks only at the direct parent. The answer, null included, is reused until the parent or the
// epoch changes.
RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  if (p != cachedParentObject_ || parentEpoch_ != s_epoch) {
    cachedParentRect_ = p ? p->GetComponent<RectTransform>() : nullptr;
    cachedParentObject_ = p;
    parentEpoch_ = s_epoch;
  }
  return cachedParentRect_;
}

// Takes the nearest enabled canvas, starting at this object; disabled ones are passed over.
Canvas* RectTransform::canvas() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

Vec2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect r = p->rect();
  return {r.w, r.h};
}

Rect RectTransform::rect() const {
  // A reparent anywhere above bumps this transform's version: the sizes above may differ.
  uint64_t version = gameObject().transform().Version();
  const GameObject* p = gameObject().parent();
  if (p != lastParent_) {
    lastParent_ = p;
    BumpEpoch();
  }
  if (cachedEpoch_ == s_epoch && cachedVersion_ == version) return cachedRect_;
  Vec2 ps = ParentSize();
  // In a parent 400 wide, anchors 0 to 1 with a sizeDelta of -20 give 380. The origin is the
  // pivot, so with pivot 0.5 the rect starts at x = -190. Without a parent rect the size is just
  // sizeDelta.
  Vec2 size = ps * (anchorMax_ - anchorMin_) + sizeDelta_;
  cachedRect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  cachedEpoch_ = s_epoch;
  cachedVersion_ = version;
  return cachedRect_;
}

// The point in the parent's space from which the anchored position is measured. In a parent 400
// wide with pivot 0.5, anchors 0.25 and 0.75 lie at -100 and 100, and an own pivot of 0.5 picks 0.
Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 lo = pr.Min() + Vec2{pr.w, pr.h} * anchorMin_;
  Vec2 hi = pr.Min() + Vec2{pr.w, pr.h} * anchorMax_;
  return lo + (hi - lo) * pivot_;
}

void RectTransform::Sync() const {
  // The flag stops recursion when the driver calls a method that syncs this same rect.
  if (driver_ && !driving_) {
    auto* self = const_cast<RectTransform*>(this);
    self->driving_ = true;
    driver_->DriveRect(*self);
    self->driving_ = false;
  }
  const GameObject* p = gameObject().parent();
  if (p != lastParent_) {
    lastParent_ = p;
    BumpEpoch();
  }
  Transform& t = gameObject().transform();
  Vec2 ref = AnchorReference();
  Vec2 local = t.localPosition();
  if (!synced_) {
    // First look: a position the Transform was given before (in a template's "transform", say)
    // stays where it is; an object at its parent's origin starts at anchored position 0.
    if (local != Vec2{}) anchored_ = local - ref;
  } else if (!driven_ && local != lastLocal_) {
    anchored_ = local - ref;  // moved from outside (a tween, SetPosition)
  }
  driven_ = false;
  Vec2 want = ref + anchored_;
  // Remembering the position written here lets the next Sync tell an outside move from a shifted
  // reference: the first changes the anchored position, the second keeps it and moves the object.
  if (want != local) t.SetLocalPosition(want);
  lastLocal_ = want;
  synced_ = true;
}

// Ancestors go first, up to the first parent without a RectTransform.
void RectTransform::SyncChain() const {
  if (RectTransform* p = parentRect()) p->SyncChain();
  Sync();
}

namespace {
// Objects without a rect transform pass the walk on to their children.
void SyncChildren(const GameObject& o) {
  for (size_t i = 0; i < o.childCount(); ++i) {
    const GameObject& child = *o.GetChild(i);
    if (auto* rt = child.GetComponent<RectTransform>())
      rt->SyncTree();
    else
      SyncChildren(child);
  }
}
}  // namespace

void RectTransform::SyncTree() const {
  Sync();
  SyncChildren(gameObject());
}

// The descendants' sizes and references may depend on this rect, so caches are dropped before the
// subtree is repositioned.
void RectTransform::Changed() {
  BumpEpoch();
  SyncTree();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // An outside move has to be converted with the old anchors; after the change it would be
  // measured from the wrong reference.
  Sync();
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(Vec2 v) {
  Sync();
  if (v == pivot_) return;
  pivot_ = v;
  Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  if (v == anchored_) return;
  anchored_ = v;
  // A move alters no size, so the epoch and the children's local positions can stay.
  Sync();
}

// Only stores the values; a Sync must follow to move the Transform, as happens when DriveRect
// calls this from within Sync.
void RectTransform::SetDriven(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                              Vec2 anchoredPosition) {
  bool sizes = anchorMin != anchorMin_ || anchorMax != anchorMax_ || pivot != pivot_ ||
               sizeDelta != sizeDelta_;
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  anchored_ = anchoredPosition;
  driven_ = true;  // the driver's position wins over the Transform's
  if (sizes) BumpEpoch();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (Vec2{1, 1} - pivot_);
}

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size 100 and position
// 0, going from -50 to -30 gives position 10 and size 80, so the far edge stays at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  anchored_ = anchored_ + offset * (Vec2{1, 1} - pivot_);
  sizeDelta_ = sizeDelta_ - offset;
  Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  // Weighted by the pivot, not its complement, because here the lower-left corner must stay put.
  anchored_ = anchored_ + offset * pivot_;
  sizeDelta_ = sizeDelta_ + offset;
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 ps = ParentSize();
  Vec2 sd = sizeDelta_;
  if (axis == Axis::Horizontal)
    sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Vec2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchored_;
  float& minA = vertical ? amin.y : amin.x;
  float& maxA = vertical ? amax.y : amax.x;
  float& s = vertical ? sd.y : sd.x;
  float& p = vertical ? ap.y : ap.x;
  float pv = vertical ? pivot_.y : pivot_.x;
  minA = maxA = anchor;
  s = size;
  // The inset points inward, hence the negative sign at the top and right. Top, inset 10, size 40
  // and pivot 0.5 give -30, so the rect spans -50 to -10 from the parent's top.
  p = fromEnd ? -inset - size * (1 - pv) : inset + size * pv;
  // A pure move skips the epoch bump, which would invalidate the cached sizes of other rects as
  // well.
  bool sizes = amin != anchorMin_ || amax != anchorMax_ || sd != sizeDelta_;
  anchorMin_ = amin;
  anchorMax_ = amax;
  sizeDelta_ = sd;
  anchored_ = ap;
  if (sizes)
    Changed();
  else
    Sync();
}

// Goes round from lower-left through upper-left and upper-right to lower-right, when the sizes are
// positive.
std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x + r.w, r.y}};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  auto c = GetLocalCorners();
  const Affine& m = gameObject().transform().LocalToWorld();
  for (auto& v : c) v = m.Apply(v);
  return c;
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
  auto c = GetWorldCorners();
  const Canvas* cv = canvas();
  // Without an enabled canvas, world coordinates are returned as screen coordinates.
  if (cv)
    for (auto& v : c) v = cv->WorldToScreen(v);
  return c;
}

// Returns the axis-aligned bounds, so a rotated rect gets a box larger than itself.
Rect RectTransform::ScreenRect() const {
  auto c = GetScreenCorners();
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// On failure, local is left as it was: either the canvas can't map the point or the matrix has no
// usable inverse.
bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
  SyncChain();
  const Canvas* cv = canvas();
  Vec2 world = screenPoint;
  if (cv && !cv->ScreenToWorld(screenPoint, world)) return false;
  const Affine& m = gameObject().transform().LocalToWorld();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
  local = m.Inverse().Apply(world);
  return true;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  SyncChain();
  Vec2 world = gameObject().transform().TransformPoint(local);
  const Canvas* cv = canvas();
  return cv ? cv->WorldToScreen(world) : world;
}

Rect RectTransform::RelativeBoundsOf(const RectTransform& other) const {
  auto corners = other.GetWorldCorners();
  SyncChain();
  Affine toLocal = gameObject().transform().WorldToLocal();
  // Starting from a real corner keeps the origin out of the bounds when the other rect lies away
  // from it.
  Vec2 lo = toLocal.Apply(corners[0]), hi = lo;
  for (Vec2 c : corners) {
    Vec2 p = toLocal.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  if (!ScreenPointToLocal(screenPoint, local)) return false;
  Rect r = rect();
  // Negative sizes still cover the area between their edges.
  float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
  float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
  // All edges are inclusive, so a point on the border shared by two rects hits both.
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

void RectTransform::Inspect(Inspector& out) const { out.RectField("rect", ScreenRect()); }

// An inactive object reports no rect and leaves out untouched.
bool RectTransform::ScreenRect(Rect& out) const {
  if (!gameObject().activeInHierarchy()) return false;
  out = ScreenRect();
  return true;
}

}  // namespace eng::ui
