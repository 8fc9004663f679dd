/*
 * Keeps one process-wide table from type name to factory, with field factories wrapped to fit the
 * raw JSON form.
 */
#include "engine/templates/component_registry.h"

#include <map>

#include "engine/templates/field_reader.h"

namespace eng {
namespace {
// The table is built on first use, so registering from another file's static initialiser does not
// depend on initialisation order.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, ComponentFactory factory) {
  Factories()[typeName] = std::move(factory);
}

void ComponentRegistry::Register(const std::string& typeName, FieldFactory factory) {
  Register(typeName,
           [factory = std::move(factory)](GameObject& owner, const nlohmann::json& fields,
                                          TemplateContext& context) -> Component* {
             FieldReader reader(fields, context);
             Component* component = factory(owner, reader);
             // Must follow the factory, since only then are the keys it reads marked; problems
             // reach the context as errors.
             reader.Finish();
             return component;
           });
}

const ComponentFactory* ComponentRegistry::Find(std::string_view typeName) {
  auto& f = Factories();
  auto it = f.find(typeName);
  return it == f.end() ? nullptr : &it->second;
}

}  // namespace eng
