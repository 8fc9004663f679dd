/*
 * Answers size queries for one object by comparing the layout elements among its live, enabled
 * components.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace eng::ui {

namespace {
// A negative value is skipped before priority is looked at. An Image of priority 0 reporting 64
// loses to a LayoutElement of priority 1 reporting 200, but wins if that one reports -1. Equal
// priorities take the larger value, and the fallback stays when nobody has an opinion.
template <class Get>
float Query(const RectTransform& rt, float fallback, Get get) {
  float best = fallback;
  int bestPriority = -1000000;
  for (auto& c : rt.gameObject().components()) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    float v = get(*e);
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (p > bestPriority) {
      bestPriority = p;
      best = v;
    } else if (p == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) {
  return axis == Axis::Horizontal
             ? Query(rt, 0, [](const ILayoutElement& e) { return e.minWidth(); })
             : Query(rt, 0, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
  float pref = axis == Axis::Horizontal ? Query(rt, 0,
                                                [](const ILayoutElement& e) {
                                                  return std::max(e.minWidth(), e.preferredWidth());
                                                })
                                        : Query(rt, 0, [](const ILayoutElement& e) {
                                            return std::max(e.minHeight(), e.preferredHeight());
                                          });
  // Min and preferred may come from different elements: if priority 2 gives only a preferred 30
  // and priority 1 a min of 80, the result is 80.
  return std::max(pref, GetMinSize(rt, axis));
}

// Returns 0, meaning no growth, when no element gives a weight.
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) {
  return axis == Axis::Horizontal
             ? Query(rt, 0, [](const ILayoutElement& e) { return e.flexibleWidth(); })
             : Query(rt, 0, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace eng::ui
