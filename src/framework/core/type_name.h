#pragma once
// A readable class name for logs ("fw::EventPool" rather than the compiler's mangled name).
#include <string>
#include <typeindex>
#include <typeinfo>

namespace fw {

std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

}  // namespace fw
