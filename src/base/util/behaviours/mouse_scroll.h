#pragma once
// Scrolls a scroll view to follow the mouse while it is over the view.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Ombrel {

class MouseScroll : public eng::Component {
 public:
  std::string_view TypeName() const override { return "MouseScroll"; }

  bool clampScroll = true;
  // Fractions of the view's width and height left at each side.
  float scrollXBuffer = 0;
  float scrollYBuffer = 0;
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  eng::Ref<eng::ui::RectTransform> m_ScrollRectTransform;
  bool m_OverrideScrolling = false;
  bool m_HasRightBuffer = false;

  void Init() { m_OverrideScrolling = false; }
  void SetHasRightBuffer(bool rightBuffer) { m_HasRightBuffer = rightBuffer; }

 protected:
  void Update(float) override;
};

}  // namespace Ombrel
