#pragma once
// Full class names of entity logic in the game's namespace.
#include <string>
#include <string_view>

namespace Ombrel {

class TypeUtility {
 public:
  static constexpr std::string_view NAMESPACE_NAME = "Ombrel";
  // "" for an empty name; the name itself when it starts with "Ombrel."; else "Ombrel.{name}".
  static std::string GetEntitFullTypeName(std::string_view entityTypeName);
};

}  // namespace Ombrel
