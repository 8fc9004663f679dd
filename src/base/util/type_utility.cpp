/*
 * Builds the full name of an entity class and looks up the type registered under it.
 */
#include "base/util/type_utility.h"

#include <fmt/format.h>

#include "framework/core/class_registry.h"

namespace Ombrel {

std::string TypeUtility::GetEntitFullTypeName(std::string_view entityTypeName) {
  if (entityTypeName.empty()) return "";
  // The dot is part of the test, so "OmbrelFoo" still gets the prefix and becomes
  // "Ombrel.OmbrelFoo".
  std::string prefix = fmt::format("{0}.", NAMESPACE_NAME);
  if (entityTypeName.starts_with(prefix)) return std::string(entityTypeName);
  return fmt::format("{0}.{1}", NAMESPACE_NAME, entityTypeName);
}

std::optional<std::type_index> TypeUtility::GetEntityType(std::string_view entityTypeName) {
  std::string fullName = GetEntitFullTypeName(entityTypeName);
  if (fullName.empty()) return std::nullopt;
  return fw::ClassRegistry::TypeOf(fullName);
}

}  // namespace Ombrel
