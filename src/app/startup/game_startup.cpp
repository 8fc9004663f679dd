#include "app/startup/game_startup.h"

#include <typeindex>

#include "app/host/game_host.h"
#include "app/startup/form_actions.h"
#include "battle/level/procedure_level.h"
#include "data/player/player_store.h"
#include "data/stores/combat/combat_stores.h"
#include "framework/core/class_registry.h"
#include "framework/file/paths.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/launch/launch.h"
#include "shell/procedures/forms/application_quit.h"
#include "ui/battle/battle_forms_opener.h"
#include "ui/battle/register_battle_forms.h"
#include "ui/guide/register_guide_forms.h"
#include "ui/home/register_home_forms.h"
#include "ui/widgets/register_widgets.h"

namespace Ombrel::App {

namespace {
void ReportStatus(GameHost& host) {
  host.status().procedureName = [] {
    fw::ProcedureBase* current = fw::ModuleRegistry::Get<fw::ProcedureManager>().CurrentProcedure();
    if (!current) return std::string();
    std::string name = fw::ClassRegistry::NameOf(std::type_index(typeid(*current)));
    return name.empty() ? std::string(typeid(*current).name()) : name;
  };
}
}  // namespace

bool StartGameShell(GameHost& host) {
  fw::Paths::SetUserDataDir(host.dataDir());
  fw::Paths::SetAssetsDir(host.assetsDir());
  auto& resources = fw::ModuleRegistry::Get<fw::ResourceManager>();
  resources.SetReadOnlyPath(host.assetsDir());
  fw::RegisterEngineAssetDecoders(resources.decoders(), host.assets());
  fw::ModuleRegistry::Get<fw::SceneManager>().SetWorld(&host.world());
  fw::ModuleRegistry::Get<fw::SoundManager>().SetAudio(&host.audio());

  RegisterShell();
  Data::RegisterCombatStores();
  Data::RegisterPlayerStore();
  RegisterLevelProcedure();
  RegisterWidgetComponents();
  RegisterHomeForms();
  RegisterGuideForms();
  RegisterBattleForms();
  InstallGameBattleForms();
  ConfigureShellAssets();
  ReportStatus(host);
  ProvideFormActions(host);
  ApplicationQuit::SetHandler([&host] { host.RequestQuit(); });
  host.AtShutdown([] { ApplicationQuit::SetHandler(nullptr); });
  return LoadLauncherScene(host.world());
}

}  // namespace Ombrel::App
