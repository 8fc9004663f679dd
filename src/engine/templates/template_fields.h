#pragma once
// Reading a component's fields from its JSON object, with errors that name the field.
// Each Read leaves `out` as it was when the key is absent and returns true; on a value of the
// wrong type it reports through the context and returns false.
//   float, int, bool, string; Vec2 as [x, y] or {"x":, "y":}; Color as "#RRGGBB", "#RRGGBBAA",
//   [r, g, b(, a)] in 0..1 or {"r":, "g":, "b":, "a":}; enums by name through ReadEnum.
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/templates/template_context.h"

namespace eng {

// Value parsers without a context, shared with other JSON formats (skeleton data).
bool ParseVec2(const nlohmann::json& value, Vec2& out);
bool ParseColor(const nlohmann::json& value, Color& out);
// "#RRGGBBAA" for writing colours back.
std::string ColorToHex(const Color& c);
// "a string", "a number", ... for error messages.
const char* JsonTypeName(const nlohmann::json& value);

namespace fields {

bool Read(const nlohmann::json& fields, std::string_view key, float& out, TemplateContext& ctx);
bool Read(const nlohmann::json& fields, std::string_view key, int& out, TemplateContext& ctx);
bool Read(const nlohmann::json& fields, std::string_view key, bool& out, TemplateContext& ctx);
bool Read(const nlohmann::json& fields, std::string_view key, std::string& out,
          TemplateContext& ctx);
bool Read(const nlohmann::json& fields, std::string_view key, Vec2& out, TemplateContext& ctx);
bool Read(const nlohmann::json& fields, std::string_view key, Color& out, TemplateContext& ctx);
// Reports the key as missing when it is absent.
bool Require(const nlohmann::json& fields, std::string_view key, TemplateContext& ctx);
// Reports every key of `fields` outside `known` ("type" is always known): catches misspelt fields.
// Component factories read through a FieldReader instead, which names each key once.
bool OnlyKnown(const nlohmann::json& fields, std::initializer_list<std::string_view> known,
               TemplateContext& ctx);

void ReportWrongType(std::string_view key, const char* expected, const nlohmann::json& value,
                     TemplateContext& ctx);

// The one body of both ReadEnum forms: `lookup` gives the value of a name (or nullopt), `list`
// the known names for the error.
template <class E, class Lookup, class List>
bool ReadEnumBy(const nlohmann::json& fields, std::string_view key, E& out, Lookup&& lookup,
                List&& list, TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!it->is_string()) {
    ReportWrongType(key, "a name", *it, ctx);
    return false;
  }
  const std::string& s = it->template get_ref<const std::string&>();
  if (std::optional<E> value = lookup(s)) {
    out = *value;
    return true;
  }
  ctx.Error("field '" + std::string(key) + "': unknown value '" + s + "' (one of: " + list() + ")");
  return false;
}

// Enum values through the enum's one table of names.
template <class E, std::size_t N>
bool ReadEnum(const nlohmann::json& fields, std::string_view key, E& out,
              const EnumNames<E, N>& names, TemplateContext& ctx) {
  return ReadEnumBy(
      fields, key, out, [&](std::string_view s) { return names.Value(s); },
      [&] { return names.List(); }, ctx);
}

// The same with the names written in place.
template <class E>
bool ReadEnum(const nlohmann::json& fields, std::string_view key, E& out,
              std::initializer_list<std::pair<std::string_view, E>> names, TemplateContext& ctx) {
  auto lookup = [&](std::string_view s) -> std::optional<E> {
    for (auto& [name, value] : names)
      if (name == s) return value;
    return std::nullopt;
  };
  auto list = [&] {
    std::string known;
    for (auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    return known;
  };
  return ReadEnumBy(fields, key, out, lookup, list, ctx);
}

}  // namespace fields
}  // namespace eng
