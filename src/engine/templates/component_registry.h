#pragma once
// Components by type name, so templates and scenes (JSON) can create them with their fields.
// Each engine or game module registers its own component types once at start-up, reading the
// fields through a FieldReader (which reports the keys nobody read):
//   eng::ComponentRegistry::Register("Image", [](eng::GameObject& o, eng::FieldReader& read)
//                                                -> eng::Component* { ... });
// A factory may also take the raw JSON object and the context, checking its keys itself.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class Component;
class GameObject;
class TemplateContext;
class FieldReader;

using ComponentFactory = std::function<Component*(GameObject& owner, const nlohmann::json& fields,
                                                  TemplateContext& context)>;
using FieldFactory = std::function<Component*(GameObject& owner, FieldReader& fields)>;

class ComponentRegistry {
 public:
  // Registering a name twice keeps the last factory (tests may re-register).
  static void Register(const std::string& typeName, ComponentFactory factory);
  static void Register(const std::string& typeName, FieldFactory factory);
  static const ComponentFactory* Find(std::string_view typeName);
  static bool Has(std::string_view typeName) { return Find(typeName) != nullptr; }
};

}  // namespace eng
