#pragma once
// Components by type name, so templates and scenes (JSON) can create them with their fields.
// Each engine or game module registers its own component types once at start-up:
//   eng::ComponentRegistry::Register("Image", [](eng::GameObject& o, const nlohmann::json& f,
//                                                eng::TemplateContext& ctx) -> eng::Component* { ... });
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class Component;
class GameObject;
class TemplateContext;

using ComponentFactory =
    std::function<Component*(GameObject& owner, const nlohmann::json& fields, TemplateContext& context)>;

class ComponentRegistry {
 public:
  // Registering a name twice keeps the last factory (tests may re-register).
  static void Register(const std::string& typeName, ComponentFactory factory);
  static const ComponentFactory* Find(std::string_view typeName);
  static bool Has(std::string_view typeName) { return Find(typeName) != nullptr; }
};

}  // namespace eng
