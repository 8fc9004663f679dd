/*
 * Runs a chain of registration calls, first the engine's modules, then the framework's, then the
 * game's own. The function takes no arguments and returns nothing, so whatever a call records is
 * kept outside this code and no call reports a result here. A new module needs its header among
 * the includes as well as its call in the list.
 */
#include "app/components/template_components.h"

#include "base/assets/text/localization_text.h"
#include "base/data_module/data_component.h"
#include "base/item_module/item_component.h"
#include "base/util/behaviours/scene_behaviours.h"
#include "battle/route/route_components.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/templates/core_components.h"
#include "engine/ui/register_ui_components.h"
#include "framework/datanode/data_node_manager.h"
#include "framework/debugger/debugger_manager.h"
#include "framework/download/download_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/filesystem/file_system_manager.h"
#include "framework/launcher/core_component_types.h"
#include "framework/network/network_manager.h"
#include "framework/resource/resource_component.h"
#include "framework/scene/scene_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/register_form_base.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/builtin/json_localization_helper.h"
#include "shell/procedures/forms/startup_forms.h"
#include "shell/services/service_components.h"
#include "shell/sound/sound_extension.h"
#include "ui/battle/register_battle_forms.h"
#include "ui/devtools/devtool_components.h"
#include "ui/guide/guide_forms.h"
#include "ui/home/register_home_forms.h"
#include "ui/rewards/reward_forms.h"
#include "ui/widgets/register_widgets.h"

namespace Ombrel::App {

// The calls run one after another with no condition between them, so the set of types does not
// depend on options or platform. Nothing here remembers an earlier run: calling this twice repeats
// each registration. DemoSpin has no call in the list, because BuildWorld adds it from code by its
// C++ type and not by a name in a template.
void RegisterTemplateComponents() {
  // The engine's.
  eng::RegisterCoreComponents();
  eng::RegisterRenderComponents();
  eng::RegisterUiComponents();
  eng::RegisterSkeletonComponents();
  eng::RegisterPhysicsComponents();
  eng::RegisterParticleComponents();
  // The framework's.
  fw::RegisterCoreComponentTypes();
  fw::RegisterDataNodeComponentType();
  fw::RegisterDebuggerComponentType();
  fw::RegisterDownloadComponentType();
  fw::RegisterEntityComponentType();
  fw::RegisterFileSystemComponentType();
  fw::RegisterNetworkComponentType();
  fw::RegisterResourceComponentType();
  fw::RegisterSceneComponentType();
  fw::RegisterSoundComponentType();
  fw::RegisterUIComponentType();
  // The game's.
  fw::data::RegisterDataComponent();
  fw::item::RegisterItemComponent();
  // From here on the calls carry no namespace, so each function must be declared in Ombrel::App or
  // in a namespace around it for the name to be found.
  RegisterLocalizeTextComponent();
  RegisterSceneBehaviourComponents();
  RegisterGameEntryComponent();
  RegisterBuiltinDataComponent();
  RegisterJsonLocallizationHelper();
  RegisterRandomSoundComponent();
  RegisterServiceComponents();
  RegisterStartupFormComponents();
  RegisterFormBase();
  RegisterWidgetComponents();
  RegisterRouteComponents();
  RegisterDevToolComponents();  // for development scenes; the game loads none
  RegisterRewardForms();
  RegisterGuideForms();
  RegisterHomeForms();
  RegisterBattleForms();
}

}  // namespace Ombrel::App
