// template_check CONTENT_DIR: builds every template and scene under CONTENT_DIR/templates and
// CONTENT_DIR/scenes in a scratch world and prints each error; exits 1 when there is any.
// Component modules add their Register...Components() call below so their types are known.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/templates/core_components.h"
#include "engine/templates/template_validator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: template_check CONTENT_DIR\n");
    return 2;
  }
  const std::filesystem::path content = argv[1];
  eng::RegisterCoreComponents();

  eng::MemoryAssetProvider assets;
  std::vector<std::string> errors;
  auto files = eng::ListContentTemplates(content);
  std::vector<std::string> loaded;
  for (auto& f : files) {
    nlohmann::json doc;
    std::string error;
    if (!eng::ReadJsonFile(f.file, doc, error)) {
      errors.push_back(error);
      continue;
    }
    assets.AddTemplate(f.assetPath, std::move(doc));
    loaded.push_back(f.assetPath);
  }
  for (auto& path : loaded)
    for (auto& e : eng::ValidateTemplateDocument(*assets.FindTemplate(path), path, assets)) errors.push_back(e);

  for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::printf("template_check: %zu file(s), %zu error(s)\n", files.size(), errors.size());
  return errors.empty() ? 0 : 1;
}
