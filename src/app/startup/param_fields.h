#pragma once
// Reading the probe's open parameters from JSON: a field of a type, and only known fields.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace Ombrel::App {

// Reads key as a T when present; false (error set) when it has another type.
template <class T>
bool Field(const nlohmann::json& j, const char* key, T& out, std::string& error) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  try {
    out = it->get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    error = std::string("'") + key + "' has the wrong type";
    return false;
  }
}

// False (error set) when j has a key besides "type" that is not in keys.
inline bool OnlyKeys(const nlohmann::json& j, std::initializer_list<const char*> keys,
                     std::string& error) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) {
      error = "the parameter has no field '" + it.key() + "'";
      return false;
    }
  }
  return true;
}

}  // namespace Ombrel::App
