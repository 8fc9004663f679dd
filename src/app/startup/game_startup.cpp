/*
 * Prepares the game to run inside a host: directories, resource loading, scene and sound back ends
 * first, then the registrations, then the status and action callables. Loading the launcher scene
 * comes last and starts the game on top of all this. The callables look up the current procedure
 * or event component when called, because neither need exist while they are being installed.
 */
#include "app/startup/game_startup.h"

#include <typeindex>

#include "app/components/template_components.h"
#include "app/host/game_host.h"
#include "app/startup/form_actions.h"
#include "base/events/game_events.h"
#include "battle/effects/register_battle_effects.h"
#include "battle/families/register_weapon_families.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/level/procedure_level.h"
#include "battle/monsters/entity_monster_ballistic_object.h"
#include "battle/projectiles/register_projectiles.h"
#include "battle/records/battling_unit.h"
#include "data/player/player_store.h"
#include "data/stores/combat/combat_stores.h"
#include "framework/core/class_registry.h"
#include "framework/event/event_pool.h"
#include "framework/file/paths.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/launch/launch.h"
#include "shell/procedures/forms/application_quit.h"

namespace Ombrel::App {

namespace {
// Installs readers that query the procedure manager on each call, so they follow the game from one
// procedure to the next.
void ReportStatus(GameHost& host) {
  host.status().procedureName = [] {
    fw::ProcedureBase* current = fw::ModuleRegistry::Get<fw::ProcedureManager>().CurrentProcedure();
    if (!current) return std::string();
    // typeid on the dereferenced pointer gives the running procedure's own class, not the base. A
    // class without a registered name falls back to the name the language runtime gives it.
    std::string name = fw::ClassRegistry::NameOf(std::type_index(typeid(*current)));
    return name.empty() ? std::string(typeid(*current).name()) : name;
  };
  host.status().train = [] {
    std::vector<TrainUnitInfo> units;
    // The cast yields null both for no procedure and for one that is not a level, so the train is
    // simply empty outside a battle.
    auto* level = dynamic_cast<ProcedureLevel*>(
        fw::ModuleRegistry::Get<fw::ProcedureManager>().CurrentProcedure());
    if (!level || !level->levelControl) return units;
    // Units without a battling record are left out, so the list can be shorter than the train;
    // carriageIndex tells which unit a row belongs to.
    for (EntityUnitLogicBase* unit : level->levelControl->Units())
      if (const BattlingUnit* b = unit->Battling())
        units.push_back({b->EquipId, unit->carriageIndex, b->AttackBase, b->AttackRate, b->CDBase,
                         b->CDRate, b->MaxHp});
    return units;
  };
}
}  // namespace

// A count does not depend on how fast the machine is, which a time budget would.
constexpr int kHeadlessLoadsPerFrame = 12;
// In seconds, so 0.004 is 4 ms; at 60 frames a second that is about a quarter of a frame.
constexpr double kWindowLoadSecondsPerFrame = 0.004;

// Returns whether the launcher scene loaded. The host is captured by reference in callables set
// here and must outlive them.
bool StartGameShell(GameHost& host) {
  fw::Paths::SetUserDataDir(host.dataDir());
  fw::Paths::SetAssetsDir(host.assetsDir());
  auto& resources = fw::ModuleRegistry::Get<fw::ResourceManager>();
  resources.SetReadOnlyPath(host.assetsDir());
  fw::RegisterEngineAssetDecoders(resources.decoders(), host.assets());
  // A few milliseconds of loading a frame, so the loading screen keeps moving. On the virtual
  // clock a fixed number of loads a frame instead, so every run loads on the same frames.
  fw::ResourceManager::Pacing pacing;
  if (host.virtualClock()) {
    pacing.loads = kHeadlessLoadsPerFrame;
    // Background work finishes at a different moment on every run, so the virtual clock waits for
    // it to keep the load frames repeatable.
    pacing.waitForBackground = true;
  } else {
    pacing.seconds = kWindowLoadSecondsPerFrame;
  }
  resources.SetPacing(pacing);
  // The scene and sound managers get the host's world and audio before the launcher scene is
  // loaded into that world.
  fw::ModuleRegistry::Get<fw::SceneManager>().SetWorld(&host.world());
  fw::ModuleRegistry::Get<fw::SoundManager>().SetAudio(&host.audio());

  RegisterTemplateComponents();
  RegisterShell();
  Data::RegisterCombatStores();
  Data::RegisterPlayerStore();
  RegisterLevelProcedure();
  RegisterProjectiles();
  RegisterBattleEffects();
  RegisterMonsters();
  RegisterWeaponFamilies();
  ConfigureShellAssets();
  ReportStatus(host);
  ProvideFormActions(host);
  // True means only that the event was fired, not that the stage exists or the battle began.
  // Before the event component is up there is nothing to fire it through, and the call fails with
  // a text.
  host.actions().startBattle = [](int stageId, std::string& error) {
    if (!GameEntry::Event) {
      error = "the game's events are not up yet";
      return false;
    }
    GameEntry::Event->Fire(nullptr, StartLevelEventArgs::Create(LevelType::MainLine, stageId));
    return true;
  };
  // The handler refers to the host but is kept outside it, so it is removed at shutdown; otherwise
  // a later quit could call into a host that is gone.
  ApplicationQuit::SetHandler([&host] { host.RequestQuit(); });
  host.AtShutdown([] { ApplicationQuit::SetHandler(nullptr); });
  // Kept last, so the paths, decoders, registrations and quit handler are in place before any
  // object of the scene comes up.
  return LoadLauncherScene(host.world());
}

}  // namespace Ombrel::App
