/*
 * Checks a document by building it in a throwaway world, lists the template and scene files under
 * a content directory, and reads JSON files with errors that name the file. The three functions
 * share no state.
 */
#include "engine/templates/template_validator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/json/json_text.h"
#include "engine/templates/template_instantiator.h"

namespace eng {

std::vector<std::string> ValidateTemplateDocument(const nlohmann::json& document,
                                                  std::string_view assetPath,
                                                  AssetProvider& assets) {
  // The world and what is built in it end with this call; only the error strings leave.
  World scratch;
  Scene& scene = scratch.CreateScene("check");
  TemplateInstantiator builder(scratch, assets);
  builder.logErrors = false;
  builder.activateRoots = false;
  // The "roots" key alone selects the scene form. Anything else, even a document that is not an
  // object, is built as a template and gets its errors there.
  if (document.is_object() && document.contains("roots"))
    return builder.LoadSceneDocument(document, assetPath, scene).errors;
  return builder.InstantiateDocument(document, assetPath, nullptr, &scene).errors;
}

std::vector<ContentTemplateFile> ListContentTemplates(const std::filesystem::path& contentDir) {
  namespace fs = std::filesystem;
  std::vector<ContentTemplateFile> out;
  auto scan = [&](const fs::path& dir, const std::string& prefix) {
    std::error_code ec;
    // A missing directory is skipped, so content without scenes still lists its templates.
    if (!fs::is_directory(dir, ec)) return;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
      if (!e.is_regular_file() || e.path().extension() != kTemplateExtension) continue;
      // For templates/UI/Menu.json this is "UI/Menu.json", listed as
      // "Assets/GameMain/UI/Menu.json"; generic_string gives forward slashes on every platform.
      std::string rel = fs::relative(e.path(), dir).generic_string();
      out.push_back({prefix + rel, e.path()});
    }
  };
  scan(contentDir / "templates", std::string(kAssetRoot));
  scan(contentDir / "scenes", std::string(kAssetRoot) + "Scenes/");
  // Directory iteration has no specified order.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.assetPath < b.assetPath; });
  return out;
}

namespace {
// Appended rather than "'" + name: GCC 12 warns falsely (-Wrestrict) on that form when optimising.
std::string FileMessage(const std::filesystem::path& file, std::string_view what) {
  std::string m = "'";
  m += file.generic_string();
  m += "': ";
  m += what;
  return m;
}
}  // namespace

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = FileMessage(file, "cannot be read");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Tested on the raw text, before the parser builds a tree from it.
  if (!JsonDepthWithin(text.view())) {
    error = FileMessage(file, "nested too deep");
    return false;
  }
  try {
    // A parse that throws leaves out as it was.
    out = nlohmann::json::parse(text.view());
  } catch (const nlohmann::json::parse_error& e) {
    error = FileMessage(file, "not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace eng
