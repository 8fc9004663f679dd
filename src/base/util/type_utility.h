#pragma once
// Full class names of entity logic in the game's namespace.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Ombrel {

class TypeUtility {
 public:
  static constexpr std::string_view NAMESPACE_NAME = "Ombrel";
  // "" for an empty name; the name itself when it starts with "Ombrel."; else "Ombrel.{name}".
  static std::string GetEntitFullTypeName(std::string_view entityTypeName);
  // The class registered under that full name (fw::ClassRegistry); nothing when the full name is
  // empty or no class has it.
  static std::optional<std::type_index> GetEntityType(std::string_view entityTypeName);
};

}  // namespace Ombrel
