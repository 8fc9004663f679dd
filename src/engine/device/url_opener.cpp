/*
 * Lets an address through to OpenValidated only if IsAllowed accepts its length, scheme,
 * characters and host; otherwise it logs a warning and returns false.
 */
#include "engine/device/url_opener.h"

#include <cctype>

#include "engine/core/debug_log.h"

namespace eng {
namespace {
// Only s is lower-cased, so prefix must be given in lower case. The cast matters because tolower
// is undefined for negative char values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  if (url.size() > 2048) return false;
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f || ch == '"' || ch == '<' || ch == '>' || ch == '\\' || ch == '`')
      return false;
  // A host must follow: letters, digits, dots, dashes (or a bracketed address), up to the path.
  size_t end = url.find_first_of("/?#", rest);
  std::string_view authority =
      url.substr(rest, end == std::string_view::npos ? std::string_view::npos : end - rest);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty()) return false;
  if (authority.front() == '[') return authority.find(']') != std::string_view::npos;
  // Cuts off a port; without a colon, npos makes substr take the whole authority.
  size_t colon = authority.find(':');
  std::string_view host = authority.substr(0, colon);
  if (host.empty()) return false;
  for (unsigned char ch : host)
    if (!std::isalnum(ch) && ch != '.' && ch != '-') return false;
  // A host such as -a.b or .a passes the loop but is refused here.
  return std::isalnum(static_cast<unsigned char>(host.front())) != 0;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    DebugLog::Warning("Refused to open the address: not an http or https link.");
    return false;
  }
  return OpenValidated(std::string(url));
}

}  // namespace eng
