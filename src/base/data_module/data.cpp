/*
 * Looks up the store's registered class name by its runtime type.
 */
#include "base/data_module/data.h"

#include <typeindex>

#include "framework/core/class_registry.h"

namespace fw::data {

std::string Data::Name() const { return fw::ClassRegistry::NameOf(std::type_index(typeid(*this))); }

}  // namespace fw::data
