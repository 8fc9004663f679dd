/*
 * Turns the pointer position into a normalized scroll position on each update, leaving the view
 * alone when scrolling is off, a reference is unset or the pointer is outside.
 */
#include "base/util/behaviours/mouse_scroll.h"

#include "base/util/behaviours/scroll_follow.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace Ombrel {

void MouseScroll::Update(float) {
  if (!m_OverrideScrolling) return;
  eng::ui::ScrollRect* scroll = m_ScrollRect.Get();
  eng::ui::RectTransform* view = m_ScrollRectTransform.Get();
  const eng::Input* input = world().Service<eng::Input>();
  if (scroll == nullptr || view == nullptr || input == nullptr) return;
  eng::Vec2 mouse = input->pointerPosition();
  if (!view->ContainsScreenPoint(mouse)) return;
  // Filled by the conversion below and used only when that succeeds.
  eng::Vec2 local;
  if (!view->ScreenPointToLocal(mouse, local)) return;
  std::optional<eng::Vec2> n = ScrollFollowPosition(local, view->size(), view->pivot(),
                                                    scrollXBuffer, scrollYBuffer, clampScroll);
  // An empty result keeps the current scroll position.
  if (n) scroll->SetNormalizedPosition(*n);
}

}  // namespace Ombrel
