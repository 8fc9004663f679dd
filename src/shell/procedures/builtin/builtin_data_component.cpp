#include "shell/procedures/builtin/builtin_data_component.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "shell/procedures/builtin/json_helper.h"

namespace Ombrel {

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
  if (!fw::ModuleRegistry::Get<fw::LocalizationManager>().ParseData(*m_DefaultDictionaryTextAsset))
    fw::Log::Warning("Parse default dictionary failure.");
}

void RegisterBuiltinDataComponent() {
  eng::ComponentRegistry::Register(
      "BuiltinDataComponent", [](eng::GameObject& owner, const nlohmann::json& fields, eng::TemplateContext& ctx) -> eng::Component* {
        auto* c = owner.AddComponent<BuiltinDataComponent>();
        auto text = [&](const char* key) -> std::optional<std::string> {
          if (!fields.contains(key)) return std::nullopt;
          std::string path = fields.at(key).get<std::string>();
          auto doc = ctx.assets().FindTemplate(path);
          if (!doc) {
            ctx.Error("'" + std::string(key) + "' names '" + path + "', which can not be read");
            return std::nullopt;
          }
          return doc->dump();
        };
        auto templ = [&](const char* key) {
          BuiltinDataComponent::TemplateRef ref;
          if (!fields.contains(key)) return ref;
          ref.assetPath = fields.at(key).get<std::string>();
          ref.document = ctx.assets().FindTemplate(ref.assetPath);
          if (!ref.document) ctx.Error("'" + std::string(key) + "' names '" + ref.assetPath + "', which can not be read");
          return ref;
        };
        c->m_BuildInfoTextAsset = text("buildInfo");
        c->m_DefaultDictionaryTextAsset = text("defaultDictionary");
        c->m_UpdateResourceFormTemplate = templ("updateResourceFormTemplate");
        c->m_AgreementFormTemplate = templ("agreementFormTemplate");
        return c;
      });
}

}  // namespace Ombrel
