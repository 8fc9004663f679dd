#pragma once
// The widget names forms and cells look up through UIBehavior, in one table: the template (its
// asset path), the child name and the widget kind (a component type name such as "Button", or
// "GameObject" for any object). The template checker and the probe check every template and live
// form against it, so a renamed or retyped widget fails before a form finds nothing.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace Ombrel {

struct ContractEntry {
  std::string_view templatePath;  // "Assets/GameMain/UI/UIForms/UIBattlingForm.json"
  std::string_view name;
  std::string_view kind;
};

const std::vector<ContractEntry>& FormContract();
// The templates the table names, in table order, once each.
std::vector<std::string> ContractTemplates(
    const std::vector<ContractEntry>& contract = FormContract());

// One line per broken entry of that template: "<template>: '<name>' <reason>", where the reason
// is "is missing", "is a <kinds> but must be a <kind>", or "is hidden behind an earlier object of
// the same name (<path>)" when the first object of the name (the one the lookup gives: root first,
// depth first, inactive included) lacks the kind and a later one has it.
std::vector<std::string> CheckContract(eng::GameObject& root, std::string_view templatePath,
                                       const std::vector<ContractEntry>& contract = FormContract());

}  // namespace Ombrel
