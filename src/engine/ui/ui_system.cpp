/*
 * Feeds pointer events to the event system before the updates, refreshes rects and layouts after
 * LateUpdate, and finds the topmost object under a point. Construction publishes the services,
 * adds the frame hook and collects canvases that are already enabled. Both the layout pass and the
 * raycast start from canvases_ and filter it by enabled state at the time of the call.
 * SortingRoots gives the drawing order, which RaycastTopmost walks backwards.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"

namespace eng::ui {

UiSystem::UiSystem(World& world) : world_(world), events_(*this) {
  world_.SetService<UiSystem>(this);
  world_.SetService<EventSystem>(&events_);
  world_.AddHook(this);
  // Canvases enabled before the system existed.
  world_.ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    std::vector<Canvas*> found;
    o.GetComponents(found);
    for (Canvas* c : found)
      if (c->isActiveAndEnabled()) AddCanvas(c);
  });
}

UiSystem::~UiSystem() {
  world_.RemoveHook(this);
  // Cleared only while it still points here, so another system that has since taken over the
  // service keeps it.
  if (world_.Service<UiSystem>() == this) world_.SetService<UiSystem>(nullptr);
  if (world_.Service<EventSystem>() == &events_) world_.SetService<EventSystem>(nullptr);
}

void UiSystem::AddCanvas(Canvas* canvas) {
  // A canvas listed twice would be laid out and searched twice, so a repeated add does nothing.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
    canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiSystem::BeforeUpdate(const Time&) {
  Input* input = world_.Service<Input>();
  if (!input) return;
  bool mouseMoved = false;
  for (const PointerEvent& e : input->events()) {
    events_.Process(e);
    // Set by any event with the mouse's id, whatever its kind. Hover is refreshed separately only
    // in frames without one, when widgets may still have moved under a resting pointer.
    mouseMoved = mouseMoved || e.id == PointerEvent::kMouseId;
  }
  if (!mouseMoved) events_.RefreshHover();
}

void UiSystem::UpdateCanvases() {
  // Root canvases follow the screen; children follow their parents.
  rootsScratch_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) rootsScratch_.push_back(c);
  for (Canvas* c : rootsScratch_) c->rectTransform().SyncTree();

  // Layout groups whose children changed (added, removed, reordered, shown, hidden).
  size_t i = 0;
  bool childrenChanged = false;
  for (Canvas* c : rootsScratch_)
    c->gameObject().GetComponentsInChildren<LayoutGroup>(groupsScratch_);
  for (LayoutGroup* g : groupsScratch_) {
    // Fingerprints are matched by position in this walk, not by group. With three stored and two
    // groups found now, the list is cut to two and the layout counts as changed.
    uint64_t f = g->ChildrenFingerprint();
    if (i >= fingerprints_.size()) fingerprints_.push_back(0);
    if (fingerprints_[i] != f) childrenChanged = true;
    fingerprints_[i++] = f;
  }
  if (i != fingerprints_.size()) {
    fingerprints_.resize(i);
    childrenChanged = true;
  }
  groupsScratch_.clear();

  // Both tests are needed: the epoch covers rect changes, the fingerprints cover changes among a
  // group's children.
  if (!childrenChanged && layoutEpoch_ == RectTransform::LayoutEpoch()) return;
  for (Canvas* c : rootsScratch_) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
  // Read after the rebuild, so that epoch steps made by the rebuild itself do not cause another
  // one next frame.
  layoutEpoch_ = RectTransform::LayoutEpoch();
}

bool TreeOrderLess(const GameObject& a, const GameObject& b) {
  // An object is not before itself; without this test both chains would run out and the ancestor
  // case below would answer true.
  if (&a == &b) return false;
  constexpr int kMaxDepth = 64;
  const GameObject* pa[kMaxDepth];
  const GameObject* pb[kMaxDepth];
  int na = 0, nb = 0;
  for (const GameObject* o = &a; o && na < kMaxDepth; o = o->parent()) pa[na++] = o;
  for (const GameObject* o = &b; o && nb < kMaxDepth; o = o->parent()) pb[nb++] = o;
  // Walk down from the roots while the chains agree.
  int ia = na - 1, ib = nb - 1;
  while (ia >= 0 && ib >= 0 && pa[ia] == pb[ib]) {
    --ia;
    --ib;
  }
  if (ia < 0) return true;   // a is an ancestor of b
  if (ib < 0) return false;  // b is an ancestor of a
  const GameObject* x = pa[ia];
  const GameObject* y = pb[ib];
  if (x->parent() == nullptr) {
    // Two roots: by scene, then by place among the scene's roots.
    const World& w = x->world();
    Scene* sx = x->scene();
    Scene* sy = y->scene();
    if (sx != sy) {
      for (auto& s : w.scenes()) {
        if (s.get() == sx) return true;
        if (s.get() == sy) return false;
      }
    }
  }
  // x and y are where the two chains part. For a under the parent's child 0 and b under its child
  // 1, this compares 0 < 1, however deep a and b lie below them.
  return x->GetSiblingIndex() < y->GetSiblingIndex();
}

void UiSystem::SortingRoots(std::vector<Canvas*>& out) const {
  out.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && &c->sortingRoot() == c) out.push_back(c);
  // Insertion sort: stable, and unlike std::stable_sort it takes no scratch memory.
  auto before = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return TreeOrderLess(a->gameObject(), b->gameObject());
  };
  // Sorting orders 2, 0, 1 become 0, 2, 1 after the first pass and 0, 1, 2 after the second.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

namespace {

// The last hit in draw order inside one sorting root (nested sorting roots excluded).
void RaycastTree(GameObject& o, const Canvas& root, Vec2 p, GameObject*& hit) {
  if (!o.activeInHierarchy()) return;
  // A nested sorting root is skipped because RaycastTopmost visits it in its own turn; a disabled
  // nested canvas takes its whole subtree out of the search.
  if (auto* cv = o.GetComponent<Canvas>();
      cv && cv != &root && (!cv->enabled() || &cv->sortingRoot() == cv))
    return;
  auto& list = o.components();
  for (size_t i = 0; i < list.size(); ++i) {
    auto* g = dynamic_cast<Graphic*>(list[i].get());
    if (!g || g->IsDestroyed() || !g->enabled() || !g->raycastTarget) continue;
    // Later hits overwrite earlier ones: the parent is tested first, then its children in order,
    // so a child wins over its parent and a later sibling over an earlier one.
    if (g->Raycast(p)) hit = &o;
  }
  for (size_t i = 0; i < o.childCount(); ++i) RaycastTree(*o.GetChild(i), root, p, hit);
}

}  // namespace

GameObject* UiSystem::RaycastTopmost(Vec2 screenPoint) const {
  SortingRoots(raycastScratch_);
  for (auto it = raycastScratch_.rbegin(); it != raycastScratch_.rend(); ++it) {
    Canvas* c = *it;
    // A disabled raycaster excludes its canvas, while a canvas that has no raycaster at all is
    // still searched.
    if (auto* gr = c->gameObject().GetComponent<GraphicRaycaster>(); gr && !gr->enabled()) continue;
    GameObject* hit = nullptr;
    RaycastTree(c->gameObject(), *c, screenPoint, hit);
    if (hit) return hit;
  }
  return nullptr;
}

}  // namespace eng::ui
