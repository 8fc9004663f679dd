#pragma once
// Methods of game components that a template can bind to a widget event, by component type name
// and method name. The game registers them at start-up:
//   eng::ui::UiActions::Register("UIAgreementForm", "OnYesButtonClick",
//       [](eng::Component& c) { static_cast<UIAgreementForm&>(c).OnYesButtonClick(); });
// and a template binds them:
//   {"type": "Button", "onClick": [{"target": "", "component": "UIAgreementForm",
//                                   "method": "OnYesButtonClick"}]}
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Component;
}

namespace eng::ui {

using UiAction = std::function<void(Component&)>;

class UiActions {
 public:
  // Registering a pair twice keeps the last action.
  static void Register(const std::string& componentType, const std::string& method,
                       UiAction action);
  static const UiAction* Find(std::string_view componentType, std::string_view method);
};

}  // namespace eng::ui
