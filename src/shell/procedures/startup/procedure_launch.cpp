/*
 * Does its set-up in one pass on entry and moves to the splash at the first update, with nothing
 * to wait for. The language is set in the localization package and in the settings, while the
 * resource variant is chosen from the language of the localization manager.
 */
#include "shell/procedures/startup/procedure_launch.h"

#include "framework/core/framework_driver.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "framework/setting/setting_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/startup/procedure_splash.h"

namespace Ombrel {

ProcedureLaunch::ProcedureLaunch()
    : cultureNameList{{"zh-CN", fw::PackageLanguage::ChineseSimplified},
                      {"pt-BR", fw::PackageLanguage::Portuguese}} {}

void ProcedureLaunch::OnEnter(fw::ProcedureOwner& owner) {
  GameEntry::BuiltinData->InitBuildInfo();
  InitLanguageSettings();
  InitCurrentVariant();
  GameEntry::BuiltinData->InitDefaultDictionary();
  fw::ProcedureBase::OnEnter(owner);
}

// Writes English over any language saved earlier, at each entry, and saves at once.
void ProcedureLaunch::InitLanguageSettings() {
  fw::LocalizationPackage::Instance().SetCurrentLanguage(fw::PackageLanguage::English);
  GameEntry::Setting->SetInt("Setting.Language", static_cast<int>(fw::PackageLanguage::English));
  GameEntry::Setting->Save();
}

void ProcedureLaunch::InitCurrentVariant() {
  // In editor resource mode no variant is set at all.
  if (GameEntry::Base->EditorResourceMode) return;
  std::string variant;
  // The two Chinese languages have their own variants; any other value ends as "en-us", so the
  // variant is never empty.
  switch (GameEntry::Localization->language()) {
    case fw::Language::ChineseSimplified:
      variant = "zh-cn";
      break;
    case fw::Language::ChineseTraditional:
      variant = "zh-tw";
      break;
    default:
      variant = "en-us";
      break;
  }
  GameEntry::Resource->SetCurrentVariant(variant);
  fw::Log::Info("Init current variant complete.current variant :{0}.", variant);
}

void ProcedureLaunch::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                               float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  ChangeState<ProcedureSplash>(owner);
}

}  // namespace Ombrel
