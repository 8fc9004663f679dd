/*
 * Fills a set of static pointers with the components that FrameworkComponents finds by type, so
 * other code can reach them without a lookup. Start fetches the framework's components first and
 * the game's own second; OnDestroy sets the same pointers back to null. The pointers own nothing
 * and are shared by all GameEntry objects, so they are of use only between Start and OnDestroy. A
 * separate function registers the factory through which a template can create the component by
 * name.
 */
#include "shell/entry/game_entry.h"

#include "base/data_module/data_component.h"
#include "base/item_module/item_component.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "framework/config/config_manager.h"
#include "framework/core/framework_driver.h"
#include "framework/datanode/data_node_manager.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/debugger/debugger_manager.h"
#include "framework/download/download_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/filesystem/file_system_manager.h"
#include "framework/fsm/fsm_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/network/network_manager.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/resource/resource_component.h"
#include "framework/scene/scene_manager.h"
#include "framework/setting/setting_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/webrequest/web_request_manager.h"
#include "shell/procedures/builtin/builtin_data_component.h"

namespace Ombrel {

// Looks each component up by its type and keeps the raw pointer. A new framework component needs a
// field in the header, a line here and a line in OnDestroy.
void GameEntry::InitBuiltinComponents() {
  using fw::FrameworkComponents;
  Base = FrameworkComponents::Get<fw::BaseComponent>();
  Config = FrameworkComponents::Get<fw::ConfigComponent>();
  DataNode = FrameworkComponents::Get<fw::DataNodeComponent>();
  DataTable = FrameworkComponents::Get<fw::DataTableComponent>();
  Debugger = FrameworkComponents::Get<fw::DebuggerComponent>();
  Download = FrameworkComponents::Get<fw::DownloadComponent>();
  Entity = FrameworkComponents::Get<fw::EntityComponent>();
  Event = FrameworkComponents::Get<fw::EventComponent>();
  FileSystem = FrameworkComponents::Get<fw::FileSystemComponent>();
  Fsm = FrameworkComponents::Get<fw::FsmComponent>();
  Localization = FrameworkComponents::Get<fw::LocalizationComponent>();
  Network = FrameworkComponents::Get<fw::NetworkComponent>();
  ObjectPool = FrameworkComponents::Get<fw::ObjectPoolComponent>();
  Procedure = FrameworkComponents::Get<fw::ProcedureComponent>();
  Resource = FrameworkComponents::Get<fw::ResourceComponent>();
  Scene = FrameworkComponents::Get<fw::SceneComponent>();
  Setting = FrameworkComponents::Get<fw::SettingComponent>();
  Sound = FrameworkComponents::Get<fw::SoundComponent>();
  UI = FrameworkComponents::Get<fw::UIComponent>();
  WebRequest = FrameworkComponents::Get<fw::WebRequestComponent>();
}

// Runs after InitBuiltinComponents in Start, so the framework's pointers are already assigned when
// these lookups run.
void GameEntry::InitCustomComponents() {
  BuiltinData = fw::FrameworkComponents::Get<BuiltinDataComponent>();
  Item = fw::FrameworkComponents::Get<fw::item::ItemComponent>();
  Data = fw::FrameworkComponents::Get<fw::data::DataComponent>();
}

// Only the pointers are cleared; nothing is deleted here. Because they are static, they would
// otherwise keep their old addresses after this object is gone.
void GameEntry::OnDestroy() {
  Base = nullptr;
  Config = nullptr;
  DataNode = nullptr;
  DataTable = nullptr;
  Debugger = nullptr;
  Download = nullptr;
  Entity = nullptr;
  Event = nullptr;
  FileSystem = nullptr;
  Fsm = nullptr;
  Localization = nullptr;
  Network = nullptr;
  ObjectPool = nullptr;
  Procedure = nullptr;
  Resource = nullptr;
  Scene = nullptr;
  Setting = nullptr;
  Sound = nullptr;
  UI = nullptr;
  WebRequest = nullptr;
  BuiltinData = nullptr;
  Item = nullptr;
  Data = nullptr;
}

void RegisterGameEntryComponent() {
  // The factory ignores the JSON settings and the template context, as the component takes no data
  // from them; AddComponent attaches it to the owner object.
  eng::ComponentRegistry::Register(
      "GameEntry",
      [](eng::GameObject& owner, const nlohmann::json&, eng::TemplateContext&) -> eng::Component* {
        return owner.AddComponent<GameEntry>();
      });
}

}  // namespace Ombrel
