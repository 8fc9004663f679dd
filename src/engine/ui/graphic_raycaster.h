#pragma once
// Marks a canvas as taking pointer hits. A sorting-root canvas takes them unless it carries a
// disabled GraphicRaycaster.
#include <string_view>

#include "engine/core/component.h"

namespace eng::ui {

class GraphicRaycaster final : public Component {
 public:
  std::string_view TypeName() const override { return "GraphicRaycaster"; }
};

}  // namespace eng::ui
