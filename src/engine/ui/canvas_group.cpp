/*
 * Combines the groups on an object and above it in one upward walk, which each query can end early
 * through its visitor.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace eng::ui {

namespace {
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (auto& c : o->components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->enabled()) continue;
      if (!visit(*g)) return;
      // Stopping waits until the whole object is read, so other groups beside this one still
      // count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

// Groups of 0.5 and 0.4 give 0.2; without a group it is 1.
float CanvasGroup::AlphaOf(const GameObject& object) {
  float a = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // The first refusal ends the walk; with no groups the answer is yes.
    ok = ok && g.interactable;
    return ok;
  });
  return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    ok = ok && g.blocksRaycasts;
    return ok;
  });
  return ok;
}

}  // namespace eng::ui
