#pragma once
// Checking templates and scenes without running them: each document is built in a scratch world
// with the real component factories, so every error instantiation would report is found here.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/templates/asset_provider.h"

namespace eng {

// Asset path prefix of everything the game loads; content/templates/<rel> is laid out as
// "Assets/GameMain/<rel>" and content/scenes/<rel> as "Assets/GameMain/Scenes/<rel>".
inline constexpr std::string_view kAssetRoot = "Assets/GameMain/";
inline constexpr std::string_view kTemplateExtension = ".json";

// The errors of one template ({"root": ...}) or scene ({"roots": [...]}) document; empty when
// sound.
std::vector<std::string> ValidateTemplateDocument(const nlohmann::json& document,
                                                  std::string_view assetPath,
                                                  AssetProvider& assets);

struct ContentTemplateFile {
  std::string assetPath;
  std::filesystem::path file;
};
// Every template and scene file under contentDir/templates and contentDir/scenes, sorted by path.
std::vector<ContentTemplateFile> ListContentTemplates(const std::filesystem::path& contentDir);

// Reads a JSON file; false with a message naming the file, line and column on failure.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

}  // namespace eng
