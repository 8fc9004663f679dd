#pragma once
// Registers the UI toolkit's components with eng::ComponentRegistry under their plain names, with
// their JSON fields (see register_ui_components.cpp for the field list of each type). Sprites are
// "Atlas/sprite" names, fonts and materials asset names; node fields ("targetGraphic", "content",
// "fillRect", "group", ...) are paths from the template's root.
namespace eng {

void RegisterUiComponents();

}  // namespace eng
