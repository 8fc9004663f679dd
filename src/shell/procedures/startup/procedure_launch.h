#pragma once
// The entrance: build information, language setting, resource variant, default dictionary; the
// splash at the first update.
#include <map>
#include <string>

#include "framework/localization/localization_package.h"
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureLaunch : public fw::ProcedureBase {
 public:
  ProcedureLaunch();
  // Not read by anything the game runs.
  std::map<std::string, fw::PackageLanguage> cultureNameList;

  void InitLanguageSettings();
  void InitCurrentVariant();

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
