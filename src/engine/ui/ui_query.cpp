/*
 * Answers tool questions about a single UI object by combining its active state, its rect
 * transform and the UiSystem's raycast.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

std::optional<Rect> ScreenRectOf(const GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  auto* rt = RectTransform::Find(object);
  if (!rt) return std::nullopt;
  return rt->ScreenRect();
}

bool IsInteractable(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  // A Selectable's own answer is final here; the canvas groups are asked directly for objects
  // without one.
  if (auto* s = object.GetComponent<Selectable>()) return s->IsInteractable();
  return CanvasGroup::AllowsInteraction(object);
}

bool IsHitAtCentre(const GameObject& object) {
  auto rect = ScreenRectOf(object);
  auto* ui = object.world().Service<UiSystem>();
  if (!rect || !ui) return false;
  GameObject* hit = ui->RaycastTopmost(rect->Center());
  // A hit on a child, such as a label drawn over its button, still counts.
  return hit && (hit == &object || hit->IsChildOf(&object));
}

}  // namespace eng::ui
