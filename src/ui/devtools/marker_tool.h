#pragma once
// A development aid: marks its object's position with a coloured sphere in a scene editor. The
// game has no scene editor, so at run time it only carries its settings.
#include "engine/core/component.h"

namespace Ombrel {

class MarkerTool : public eng::Component {
 public:
  std::string_view TypeName() const override { return "MarkerTool"; }

  float radius = 0.1f;
  eng::Color color{1, 0, 0, 1};
};

}  // namespace Ombrel
