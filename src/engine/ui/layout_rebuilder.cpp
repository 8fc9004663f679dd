/*
 * Walks a subtree in four recursive passes, two per axis, letting layout elements measure and
 * layout controllers place. Inactive objects are skipped with all their descendants.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace eng::ui {

namespace {

template <class Visit>
void ForEachLayoutComponent(GameObject& o, Visit visit) {
  // Indexing with a fresh size check tolerates a visit that adds a component, as RectTransform::Of
  // may.
  auto& list = o.components();
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (!c->IsDestroyed() && c->isActiveAndEnabled()) visit(c);
  }
}

void CalcInputs(GameObject& o, int axis) {
  if (!o.activeInHierarchy()) return;
  // Children go first because a group's totals are built from their results.
  for (auto& child : o.children()) CalcInputs(*child, axis);
  ForEachLayoutComponent(o, [&](Component* c) {
    if (auto* e = dynamic_cast<ILayoutElement*>(c))
      axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
  });
}

void SetLayouts(GameObject& o, int axis) {
  if (!o.activeInHierarchy()) return;
  // Self controllers (fitters) first, then the groups of the same object.
  for (int pass = 0; pass < 2; ++pass)
    ForEachLayoutComponent(o, [&](Component* c) {
      if (auto* ctl = dynamic_cast<ILayoutController*>(c);
          ctl && ctl->isSelfController() == (pass == 0))
        axis == 0 ? ctl->SetLayoutHorizontal() : ctl->SetLayoutVertical();
    });
  // Children go last, since their own layout reads the rect just set here.
  for (auto& child : o.children()) SetLayouts(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  GameObject& o = root.gameObject();
  // Brings the ancestors' positions up to date before measuring; the closing SyncTree settles the
  // subtree's transforms.
  root.SyncChain();
  CalcInputs(o, 0);
  SetLayouts(o, 0);
  CalcInputs(o, 1);
  SetLayouts(o, 1);
  root.SyncTree();
}

}  // namespace eng::ui
