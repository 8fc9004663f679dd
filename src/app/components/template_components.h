#pragma once
// Every component type that a template or a scene may name, in one list: the game registers it
// at start-up and the template checker checks the content against the same list. A module with
// component types of its own adds its Register...() call to RegisterTemplateComponents.

namespace Ombrel::App {

void RegisterTemplateComponents();

}  // namespace Ombrel::App
