#pragma once
// The one way the game parses JSON text it reads (saves, settings, version lists, dictionaries,
// templates, replies): a document nested deeper than a sane limit is refused before parsing, as
// copying, comparing or writing such a value recurses once per level and would overflow the stack.
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Far deeper than any file of the game nests.
inline constexpr int kMaxJsonDepth = 512;

// True when no array or object of text opens more than maxDepth levels deep (brackets inside
// strings do not count). Text that is not JSON may pass: the parse judges it.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// The parsed document, or a discarded value (is_discarded()) when text is not JSON or nests
// deeper than maxDepth. Never throws.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth) {
  if (!JsonDepthWithin(text, maxDepth)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false);
}

}  // namespace eng
