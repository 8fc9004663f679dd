/*
 * Checks and splits asset names as plain text, without touching the file system. ToRelative strips
 * the "Assets/" prefix and passes the rest through IsSafeRelative; Join then puts such a name
 * under a root folder.
 */
#include "framework/resource/asset_path.h"

#include <cctype>

namespace fw::AssetPath {

bool IsSafeRelative(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // Windows treats a back slash as a separator, and an embedded null would end the path early in C
  // file calls.
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:/..."
  size_t start = 0;
  // The <= gives a trailing slash its own empty segment: for "a/" the second pass starts at 2,
  // equal to the size, and refuses the name.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ToRelative(std::string_view assetName, std::string* error) {
  constexpr std::string_view prefix = "Assets/";
  // substr shortens the count for short names, so they fail the comparison without throwing.
  if (assetName.substr(0, prefix.size()) != prefix) {
    if (error)
      *error = "Asset name '" + std::string(assetName) + "' does not start with 'Assets/'.";
    return {};
  }
  std::string_view rest = assetName.substr(prefix.size());
  if (!IsSafeRelative(rest)) {
    if (error) *error = "Asset name '" + std::string(assetName) + "' is not a safe relative path.";
    return {};
  }
  return std::string(rest);
}

std::string Join(std::string_view root, std::string_view relative) {
  std::string out(root);
  while (!out.empty() && out.back() == '/') out.pop_back();
  if (out.empty()) return std::string(relative);
  out += '/';
  out += relative;
  return out;
}

std::string Extension(std::string_view name) {
  size_t slash = name.rfind('/');
  size_t dot = name.rfind('.');
  // A dot before the last slash belongs to a folder: "v1.2/readme" has its dot at 2 and its slash
  // at 4, so it has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string ext(name.substr(dot + 1));
  // tolower is undefined for negative values, which a plain char above 127 can have.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace fw::AssetPath
