/*
 * Loads the launcher scene's start-up data in two stages. While the scene is built, the registered
 * factory reads the two texts and finds the two templates, storing them in the component. Later
 * the Init methods parse the texts, so a bad text shows up only when its launch step runs.
 * Problems with the texts are logged and never stop the build, while a template that can not be
 * found is reported as an error of the scene.
 */
#include "shell/procedures/builtin/builtin_data_component.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "framework/file/file_io.h"
#include "framework/file/paths.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "shell/procedures/builtin/json_helper.h"

namespace Ombrel {

// An absent or empty text leaves m_BuildInfo as it was, while a failed parse sets it to empty.
// Users of GetBuildInfo must therefore test the optional.
void BuiltinDataComponent::InitBuildInfo() {
  if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty()) {
    fw::Log::Info("Build info can not be found or empty.");
    return;
  }
  m_BuildInfo = JsonHelper::ToObject<BuildInfo>(*m_BuildInfoTextAsset);
  if (!m_BuildInfo) fw::Log::Warning("Parse build info failure.");
}

void BuiltinDataComponent::InitDefaultDictionary() {
  if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->empty()) {
    fw::Log::Info("Default dictionary can not be found or empty.");
    return;
  }
  // With JsonLocallizationHelper's parser in place, only entries of the current language are
  // added, so the language has to be chosen before this call.
  if (!fw::ModuleRegistry::Get<fw::LocalizationManager>().ParseData(*m_DefaultDictionaryTextAsset))
    fw::Log::Warning("Parse default dictionary failure.");
}

void RegisterBuiltinDataComponent() {
  eng::ComponentRegistry::Register(
      "BuiltinDataComponent",
      [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* c = owner.AddComponent<BuiltinDataComponent>();
        // The two texts are read as they are: a file that is missing or not JSON must not stop the
        // launcher, its launch step reports it ("... can not be found or empty.", "Parse ...
        // failure.").
        auto text = [&](const char* key) -> std::optional<std::string> {
          // A key the scene does not give yields an empty optional without a warning; only a named
          // file that can not be read is warned about.
          const nlohmann::json* value = read.Find(key);
          if (!value) return std::nullopt;
          std::string path = value->get<std::string>();
          std::string error;
          // An unresolved path comes back empty and skips the read, so error still holds the
          // message of the step that failed.
          std::string file = fw::Paths::ResolveAsset(path, &error);
          std::optional<std::string> content =
              file.empty() ? std::nullopt : fw::FileIO::ReadAll(file, &error);
          if (!content)
            fw::Log::Warning("'{0}' names '{1}', which can not be read: {2}", key, path, error);
          return content;
        };
        auto templ = [&](const char* key) {
          BuiltinDataComponent::TemplateRef ref;
          const nlohmann::json* value = read.Find(key);
          if (!value) return ref;
          // The path is stored before the lookup and stays set when the document is null, which
          // lets CreateFromTemplate name the template in its error.
          ref.assetPath = value->get<std::string>();
          ref.document = read.context().assets().FindTemplate(ref.assetPath);
          if (!ref.document)
            read.context().Error("'" + std::string(key) + "' names '" + ref.assetPath +
                                 "', which can not be read");
          return ref;
        };
        // Both lambdas capture by reference and are used only inside this factory call, while read
        // is still valid.
        c->m_BuildInfoTextAsset = text("buildInfo");
        c->m_DefaultDictionaryTextAsset = text("defaultDictionary");
        c->m_UpdateResourceFormTemplate = templ("updateResourceFormTemplate");
        c->m_AgreementFormTemplate = templ("agreementFormTemplate");
        return c;
      });
}

}  // namespace Ombrel
