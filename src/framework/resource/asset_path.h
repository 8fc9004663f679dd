#pragma once
// Asset names as the game writes them ("Assets/GameMain/UI/UIForms/UIMainForm.json") mapped onto
// files under the build's asset folder, which holds "GameMain/...". Names come from data tables and
// downloaded version lists, so anything that could leave the folder is refused.
#include <string>
#include <string_view>

namespace fw {

namespace AssetPath {

// True for a relative name of plain segments: not empty, no "..", ".", empty segment, back slash,
// drive letter or leading "/".
bool IsSafeRelative(std::string_view name);

// "Assets/GameMain/x.json" -> "GameMain/x.json"; empty (with error set) when the name does not
// start with "Assets/" or is not safe.
std::string ToRelative(std::string_view assetName, std::string* error = nullptr);

// root + "/" + relative name, with no doubled separator.
std::string Join(std::string_view root, std::string_view relative);

// Lower-case extension without the dot ("json", "png"); empty when there is none.
std::string Extension(std::string_view name);

}  // namespace AssetPath

}  // namespace fw
