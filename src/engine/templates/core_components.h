#pragma once
// Components of the engine core that templates can name, and the registration pattern every
// module follows: one Register...Components() function, called once at start-up (and by the
// template checker), which registers each type with eng::ComponentRegistry.
#include <string>

#include "engine/core/component.h"

namespace eng {

// Marks an object for code or tools that look for it; carries an optional label.
// Template: {"type": "Marker", "label": "spawn_point"}
class Marker : public Component {
 public:
  std::string_view TypeName() const override { return "Marker"; }
  std::string label;
};

void RegisterCoreComponents();

}  // namespace eng
