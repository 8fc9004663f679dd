#include "engine/templates/component_registry.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, ComponentFactory factory) {
  Factories()[typeName] = std::move(factory);
}

const ComponentFactory* ComponentRegistry::Find(std::string_view typeName) {
  auto& f = Factories();
  auto it = f.find(typeName);
  return it == f.end() ? nullptr : &it->second;
}

}  // namespace eng
