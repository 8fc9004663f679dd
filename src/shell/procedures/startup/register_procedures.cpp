/*
 * Enters the start-up and update procedures into the class registry under string names, then has
 * the form components registered. The names are a contract, because the update procedures change
 * state by these strings rather than by type, and a name altered here must be altered at those
 * calls too.
 */
#include "shell/procedures/startup/register_procedures.h"

#include "framework/core/class_registry.h"
#include "shell/procedures/forms/startup_forms.h"
#include "shell/procedures/startup/procedure_init_resources.h"
#include "shell/procedures/startup/procedure_launch.h"
#include "shell/procedures/startup/procedure_loading_scene.h"
#include "shell/procedures/startup/procedure_menu.h"
#include "shell/procedures/startup/procedure_preload.h"
#include "shell/procedures/startup/procedure_splash.h"
#include "shell/procedures/update/procedure_check_resources.h"
#include "shell/procedures/update/procedure_check_version.h"
#include "shell/procedures/update/procedure_update_resources.h"
#include "shell/procedures/update/procedure_update_version.h"

namespace Ombrel {

void RegisterStartupProcedures() {
  fw::ClassRegistry::Register<ProcedureLaunch>("Ombrel.ProcedureLaunch");
  fw::ClassRegistry::Register<ProcedureSplash>("Ombrel.ProcedureSplash");
  fw::ClassRegistry::Register<ProcedureInitResources>("Ombrel.ProcedureInitResources");
  fw::ClassRegistry::Register<ProcedurePreload>("Ombrel.ProcedurePreload");
  fw::ClassRegistry::Register<ProcedureLoadingScene>("Ombrel.ProcedureLoadingScene");
  fw::ClassRegistry::Register<ProcedureMenu>("Ombrel.ProcedureMenu");
  // The update chain is tied together by the names below: the version check goes to
  // ProcedureUpdateVersion or straight to ProcedureCheckResources, which goes to
  // ProcedureUpdateResources or ProcedurePreload.
  fw::ClassRegistry::Register<ProcedureCheckVersion>("Ombrel.ProcedureCheckVersion");
  fw::ClassRegistry::Register<ProcedureUpdateVersion>("Ombrel.ProcedureUpdateVersion");
  fw::ClassRegistry::Register<ProcedureCheckResources>("Ombrel.ProcedureCheckResources");
  fw::ClassRegistry::Register<ProcedureUpdateResources>("Ombrel.ProcedureUpdateResources");
  // The loading screen and the agreement form are built from templates by these procedures.
  RegisterStartupFormComponents();
}

}  // namespace Ombrel
