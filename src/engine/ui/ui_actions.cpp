/*
 * Keeps one process-wide map from a component type name and a method name to a callable, filled by
 * Register and read by Find.
 */
#include "engine/ui/ui_actions.h"

#include <map>
#include <utility>

namespace eng::ui {

namespace {
std::map<std::pair<std::string, std::string>, UiAction, std::less<>>& Table() {
  static std::map<std::pair<std::string, std::string>, UiAction, std::less<>> table;
  return table;
}
}  // namespace

void UiActions::Register(const std::string& componentType, const std::string& method,
                         UiAction action) {
  Table()[{componentType, method}] = std::move(action);
}

// The pointer stays valid while other pairs are added, since map nodes do not move; registering
// the same pair again replaces the action behind it.
const UiAction* UiActions::Find(std::string_view componentType, std::string_view method) {
  auto it = Table().find(std::pair<std::string, std::string>(componentType, method));
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace eng::ui
