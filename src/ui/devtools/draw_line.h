#pragma once
// A development aid: draws a fixed test polyline where a scene object carries it.
#include <array>

#include "engine/core/component.h"
#include "engine/render/line_renderer.h"

namespace Ombrel {

class DrawLine : public eng::Component {
 public:
  std::string_view TypeName() const override { return "DrawLine"; }

  eng::LineRenderer* line = nullptr;  // added when the object starts
  // The test polyline (world units; the 2D view drops depth).
  std::array<eng::Vec2, 4> pos{};
  float startTime = 0;
  float curTime = 0;

 protected:
  void Start() override;
};

}  // namespace Ombrel
