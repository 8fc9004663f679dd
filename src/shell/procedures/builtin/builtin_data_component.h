#pragma once
// What the game needs before any asset loads: the build information, the default dictionary and
// the two start-up templates (the loading screen and the agreement form), held by the launcher
// scene.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/core/framework_component.h"
#include "shell/procedures/builtin/build_info.h"

namespace Ombrel {

class BuiltinDataComponent : public fw::FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "BuiltinDataComponent"; }

  // Set by the launcher scene; empty optionals when the scene holds none.
  std::optional<std::string> m_BuildInfoTextAsset;
  std::optional<std::string> m_DefaultDictionaryTextAsset;
  struct TemplateRef {
    std::string assetPath;
    std::shared_ptr<const nlohmann::json> document;
  };
  TemplateRef m_UpdateResourceFormTemplate;
  TemplateRef m_AgreementFormTemplate;

  const std::optional<BuildInfo>& GetBuildInfo() const { return m_BuildInfo; }
  const TemplateRef& UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }
  const TemplateRef& AgreementFormTemplate() const { return m_AgreementFormTemplate; }

  void InitBuildInfo();
  void InitDefaultDictionary();

 private:
  std::optional<BuildInfo> m_BuildInfo;
};

// "BuiltinDataComponent" for the launcher scene: "buildInfo" and "defaultDictionary" name JSON
// files, kept as text (one that can not be read is a warning and stays absent), and
// "updateResourceFormTemplate" and "agreementFormTemplate" name templates.
void RegisterBuiltinDataComponent();

}  // namespace Ombrel
