#pragma once
// The form base's types: "Ombrel.GuiGroupHelper" by class name (the form manager's group helper),
// the template types "UIBehavior" and "GuiFormEx" (a form without behaviour of its own), and the
// one way a form class becomes a template type:
//   RegisterFormType<UIMainForm>("UIMainForm");   // {"type": "UIMainForm"} on a form's root
#include <string>

#include "engine/core/game_object.h"

namespace Ombrel {

// Safe to call again.
void RegisterFormBase();

namespace detail {
void RegisterFormFactory(const std::string& typeName, eng::Component* (*add)(eng::GameObject&));
}

// A template type without fields that adds the form class T (a GuiForm) to the root it is on.
template <class T>
void RegisterFormType(const std::string& typeName) {
  detail::RegisterFormFactory(
      typeName, [](eng::GameObject& o) -> eng::Component* { return o.AddComponent<T>(); });
}

}  // namespace Ombrel
