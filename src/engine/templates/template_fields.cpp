/*
 * Converts JSON values to typed fields and reports those that do not fit. The Parse functions
 * judge a value alone and write `out` only on success; the Read overloads find the key, count an
 * absent one as success and add the error. A field of the wrong type therefore keeps the value it
 * had before, usually the component's default.
 */
#include "engine/templates/template_fields.h"

#include <cstdio>

namespace eng {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColor(const std::string& s, Color& out) {
  // Length 7 is #RRGGBB and 9 is #RRGGBBAA; without the last pair alpha stays 255.
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  uint8_t v[4] = {0, 0, 0, 255};
  // Each step takes the two digits after i, past the '#', into v[i / 2]: "#ff8000" gives 255, 128,
  // 0 at i = 0, 2, 4.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = Color::FromRgba8(v[0], v[1], v[2], v[3]);
  return true;
}

}  // namespace

// The phrases carry their article because ReportWrongType puts them straight after "got".
const char* JsonTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "an unsupported value";
  }
}

bool ParseVec2(const nlohmann::json& value, Vec2& out) {
  // The size is checked before indexing, as a const JSON array does not check its bounds.
  if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
  }
  if (value.is_object()) {
    auto x = value.find("x"), y = value.find("y");
    // With both x and y found, a size other than 2 means an extra key, so {"x": 1, "y": 2, "z": 3}
    // is refused.
    if (x == value.end() || y == value.end() || !x->is_number() || !y->is_number() ||
        value.size() != 2)
      return false;
    out = {x->get<float>(), y->get<float>()};
    return true;
  }
  return false;
}

bool ParseColor(const nlohmann::json& value, Color& out) {
  if (value.is_string()) return ParseHexColor(value.get_ref<const std::string&>(), out);
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1, so [1, 0.5, 0] is opaque. Numbers are taken as they stand, neither
    // clamped nor divided by 255, unlike the bytes of the hex form.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      c[i] = value[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (value.is_object()) {
    Color c;
    float* slots[4] = {&c.r, &c.g, &c.b, &c.a};
    const char* names[4] = {"r", "g", "b", "a"};
    size_t seen = 0;
    for (int i = 0; i < 4; ++i) {
      auto it = value.find(names[i]);
      if (it == value.end()) continue;
      if (!it->is_number()) return false;
      *slots[i] = it->get<float>();
      ++seen;
    }
    // Fewer matches than keys means an unknown name: r, g, b and "alpha" give 3 seen against size
    // 4, and the colour is refused. At least three of the four names must be present.
    if (seen != value.size() || seen < 3) return false;
    out = c;
    return true;
  }
  return false;
}

std::string ColorToHex(const Color& c) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128, written as 80.
  auto byte = [](float v) { return static_cast<unsigned>(Clamp01(v) * 255.0f + 0.5f); };
  // Holds '#', eight digits and the terminating null, exactly 10 characters.
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

namespace fields {

void ReportWrongType(std::string_view key, const char* expected, const nlohmann::json& value,
                     TemplateContext& ctx) {
  ctx.Error("field '" + std::string(key) + "': expected " + expected + ", got " +
            JsonTypeName(value));
}

bool Read(const nlohmann::json& fields, std::string_view key, float& out, TemplateContext& ctx) {
  // find returns end on a value that is not an object, so that too counts as an absent key.
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // Whole numbers pass too, so 2 reads as 2.0. The comma reports the error first, then returns
  // false.
  if (!it->is_number()) return ReportWrongType(key, "a number", *it, ctx), false;
  out = it->get<float>();
  return true;
}

bool Read(const nlohmann::json& fields, std::string_view key, int& out, TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // Goes by how the number is written: 3 passes, but 3.0 is parsed as a float and refused.
  if (!it->is_number_integer()) return ReportWrongType(key, "an integer", *it, ctx), false;
  out = it->get<int>();
  return true;
}

bool Read(const nlohmann::json& fields, std::string_view key, bool& out, TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // 0 and 1 do not stand in for false and true.
  if (!it->is_boolean()) return ReportWrongType(key, "a bool", *it, ctx), false;
  out = it->get<bool>();
  return true;
}

bool Read(const nlohmann::json& fields, std::string_view key, std::string& out,
          TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // An empty string is accepted here, unlike in TemplateContext::AssetName.
  if (!it->is_string()) return ReportWrongType(key, "a string", *it, ctx), false;
  out = it->get<std::string>();
  return true;
}

bool Read(const nlohmann::json& fields, std::string_view key, Vec2& out, TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!ParseVec2(*it, out)) return ReportWrongType(key, "a vector [x, y]", *it, ctx), false;
  return true;
}

bool Read(const nlohmann::json& fields, std::string_view key, Color& out, TemplateContext& ctx) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!ParseColor(*it, out))
    return ReportWrongType(key, "a colour (\"#RRGGBB(AA)\" or [r, g, b, a])", *it, ctx), false;
  return true;
}

bool Require(const nlohmann::json& fields, std::string_view key, TemplateContext& ctx) {
  // Checks presence only; a key holding null or the wrong type passes here and is left to the
  // read.
  if (fields.contains(key)) return true;
  ctx.Error("missing field '" + std::string(key) + "'");
  return false;
}

// For factories that take the raw JSON and list their keys themselves. It goes through the whole
// object, so two misspelt keys give two errors in one run.
bool OnlyKnown(const nlohmann::json& fields, std::initializer_list<std::string_view> known,
               TemplateContext& ctx) {
  bool ok = true;
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    if (it.key() == "type") continue;
    bool found = false;
    for (auto k : known) found = found || k == it.key();
    if (!found) {
      ctx.Error("unknown field '" + it.key() + "'");
      ok = false;
    }
  }
  return ok;
}

}  // namespace fields
}  // namespace eng
