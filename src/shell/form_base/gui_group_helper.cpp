/*
 * Gives a form group's object its canvas and raycaster and sorts it by the group's depth. SetDepth
 * may run before or after Awake and Start, so each of them goes through CacheCanvas, and m_Depth
 * carries the depth over to Start.
 */
#include "shell/form_base/gui_group_helper.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "shell/form_base/gui_form.h"

namespace Ombrel {

// The early return makes repeated calls harmless: the canvas is looked up or added once, then
// reused.
void GuiGroupHelper::CacheCanvas() {
  if (m_CachedCanvas) return;
  m_CachedCanvas = gameObject().GetComponent<eng::ui::Canvas>();
  if (!m_CachedCanvas) m_CachedCanvas = gameObject().AddComponent<eng::ui::Canvas>();
  if (!gameObject().GetComponent<eng::ui::GraphicRaycaster>())
    gameObject().AddComponent<eng::ui::GraphicRaycaster>();
}

void GuiGroupHelper::Awake() {
  CacheCanvas();
  StretchOverParent(eng::ui::RectTransform::Of(gameObject()));
}

void GuiGroupHelper::Start() {
  CacheCanvas();
  m_CachedCanvas->SetOverrideSorting(true);
  // Applies the stored depth again, so one set before the object woke still holds: depth 3 sorts
  // at 300, and a group never given a depth sorts at 0.
  m_CachedCanvas->SetSortingOrder(DepthFactor * m_Depth);
  StretchOverParent(eng::ui::RectTransform::Of(gameObject()));
}

// The manager sets the depth as it makes the group, possibly before the object woke.
void GuiGroupHelper::SetDepth(int depth) {
  fw::UIGroupHelper::SetDepth(depth);
  m_Depth = depth;
  CacheCanvas();
  m_CachedCanvas->SetOverrideSorting(true);
  m_CachedCanvas->SetSortingOrder(DepthFactor * depth);
}

int GuiGroupHelper::SortingOrder() const {
  return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0;
}

}  // namespace Ombrel
