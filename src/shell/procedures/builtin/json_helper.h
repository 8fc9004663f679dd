#pragma once
// The game's JSON converter: an object's members to JSON text and back, member by exact name.
// Members missing from the text keep their defaults; a member of the wrong type fails the read.
//   std::optional<BuildInfo> info = JsonHelper::ToObject<BuildInfo>(text);
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/json_text.h"
#include "shell/procedures/builtin/build_info.h"

namespace Ombrel {

void to_json(nlohmann::json& j, const BuildInfo& v);
void from_json(const nlohmann::json& j, BuildInfo& v);

class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const T& object) {
    nlohmann::json j = object;
    return j.dump();
  }
  // Nothing when the text is not a JSON object of the class's shape.
  template <class T>
  static std::optional<T> ToObject(std::string_view json) {
    try {
      auto j = eng::ParseJson(json);
      if (!j.is_object()) return std::nullopt;
      return j.get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
  // Reading into a class named at run time is not supported.
  [[noreturn]] static void ToObject(std::string_view /*objectType*/, std::string_view /*json*/) {
    throw std::logic_error("ToObject(Type objectType, string json)");
  }
};

// Reads member `name` into field when present (a wrong type throws).
template <class T>
void ReadMember(const nlohmann::json& j, const char* name, T& field) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(field);
}

}  // namespace Ombrel
