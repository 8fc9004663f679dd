// template_check CONTENT_DIR: reads every skeleton under CONTENT_DIR/skeletons and builds every
// template and scene under CONTENT_DIR/templates and CONTENT_DIR/scenes in a scratch world;
// prints each error and exits 1 when there is any.
// template_check --layout CONTENT_DIR GAMEMAIN_DIR: copies them where the game loads them:
//   templates/<rel>        -> GAMEMAIN_DIR/<rel>
//   scenes/<rel>           -> GAMEMAIN_DIR/Scenes/<rel>
//   skeletons/<name>.json  -> GAMEMAIN_DIR/Res/Skeleton/<name>.asset
// (checking is the test's job, so a template being written never stops the build).
// Component types come from the game's one list (app/components/template_components.h).
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "app/components/template_components.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text_renderer.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/templates/template_instantiator.h"
#include "engine/templates/template_validator.h"
#include "shell/form_base/form_contract.h"

namespace fs = std::filesystem;

namespace {

// A sprite "Atlas/name" is art when content/art/Atlas/name.svg or .png exists (or the atlas is a
// JSON description, which the render module checks itself).
bool SpriteExists(const fs::path& art, const std::string& spriteName) {
  auto slash = spriteName.find('/');
  if (slash == std::string::npos) return false;
  std::string atlas = spriteName.substr(0, slash), sprite = spriteName.substr(slash + 1);
  std::error_code ec;
  if (fs::exists(art / (atlas + ".json"), ec)) return true;
  return fs::exists(art / atlas / (sprite + ".svg"), ec) ||
         fs::exists(art / atlas / (sprite + ".png"), ec);
}

// Copies every .json file under from to the same place under to, with the extension given.
bool CopyTree(const fs::path& from, const fs::path& to, const std::string& extension) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return true;
  for (auto& e : fs::recursive_directory_iterator(from, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    fs::path target = to / fs::relative(e.path(), from);
    target.replace_extension(extension);
    fs::create_directories(target.parent_path(), ec);
    if (!fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing, ec)) {
      std::fprintf(stderr, "template_check: cannot copy '%s' to '%s': %s\n", e.path().c_str(),
                   target.c_str(), ec.message().c_str());
      return false;
    }
  }
  return !ec;
}

int Layout(const fs::path& content, const fs::path& gameMain) {
  bool ok = CopyTree(content / "templates", gameMain, ".json") &&
            CopyTree(content / "scenes", gameMain / "Scenes", ".json") &&
            CopyTree(content / "skeletons", gameMain / "Res" / "Skeleton", ".asset");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--layout") return Layout(argv[2], argv[3]);
  if (argc != 2) {
    std::fprintf(
        stderr,
        "usage: template_check CONTENT_DIR | template_check --layout CONTENT_DIR GAMEMAIN_DIR\n");
    return 2;
  }
  const fs::path content = argv[1];
  Ombrel::App::RegisterTemplateComponents();

  std::vector<std::string> errors;
  eng::MemoryAssetProvider assets;
  // A sprite "Atlas/name" is known when its art file exists.
  assets.SetLoader<eng::Sprite>([&content](std::string_view name) {
    return SpriteExists(content / "art", std::string(name)) ? std::make_shared<eng::Sprite>()
                                                            : nullptr;
  });
  // Materials by name: content/materials/UI/<name>.mat, where the game's resolver finds them.
  assets.SetLoader<eng::Material>(
      [&content](std::string_view name) -> std::shared_ptr<eng::Material> {
        std::error_code ec;
        if (!fs::exists(content / "materials" / "UI" / (std::string(name) + ".mat"), ec))
          return nullptr;
        return eng::Material::Create(std::string(name));
      });
  // Fonts by name: the game's one family, DejaVu Sans ("DejaVuSans", "DejaVuSans-Bold").
  struct NamedFont : eng::Font {
    explicit NamedFont(std::string name) : eng::Font(std::move(name), "") {}
  };
  assets.SetLoader<eng::Font>([](std::string_view name) -> std::shared_ptr<eng::Font> {
    if (name != "DejaVuSans" && name != "DejaVuSans-Bold") return nullptr;
    return std::make_shared<NamedFont>(std::string(name));
  });

  // Skeletons by name: content/skeletons/<name>.json.
  size_t skeletons = 0;
  std::error_code ec;
  const fs::path skeletonDir = content / "skeletons";
  const fs::path art = content / "art";
  if (fs::is_directory(skeletonDir, ec)) {
    for (auto& e : fs::recursive_directory_iterator(skeletonDir, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      std::string name = fs::relative(e.path(), skeletonDir).replace_extension().generic_string();
      std::string error;
      auto data = eng::LoadSkeletonFile(e.path(), name, error);
      ++skeletons;
      if (!data) {
        errors.push_back(error);
        continue;
      }
      if (fs::is_directory(art, ec))
        for (auto& sprite : data->SpriteNames())
          if (!SpriteExists(art, sprite))
            errors.push_back("Skeleton '" + name + "': no art for sprite '" + sprite + "'");
      assets.Add<eng::SkeletonData>(name, data);
    }
  }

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
    for (auto& e : eng::ValidateTemplateDocument(*assets.FindTemplate(path), path, assets))
      errors.push_back(e);

  // Every form and cell template keeps the widget names and kinds its code looks up.
  for (const std::string& path : Ombrel::ContractTemplates()) {
    std::shared_ptr<const nlohmann::json> doc = assets.FindTemplate(path);
    if (!doc) {
      errors.push_back(path + ": no such template, though the widget table names it");
      continue;
    }
    eng::World scratch;
    eng::TemplateInstantiator builder(scratch, assets);
    builder.logErrors = false;
    builder.activateRoots = false;
    eng::InstantiateResult made =
        builder.InstantiateDocument(*doc, path, nullptr, &scratch.CreateScene("contract"));
    if (!made) continue;  // reported above
    for (auto& e : Ombrel::CheckContract(*made.root, path)) errors.push_back(e);
  }

  for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::printf("template_check: %zu skeleton(s), %zu template(s), %zu error(s)\n", skeletons,
              files.size(), errors.size());
  return errors.empty() ? 0 : 1;
}
