/*
 * Fills the engine's component registry with a factory per framework component, keyed by the type
 * name that templates use. A factory adds its component to the game object it is given and returns
 * it; two of them also copy fields from the reader. Registering creates no component: that happens
 * when a factory is called.
 */
#include "framework/launcher/core_component_types.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "framework/config/config_manager.h"
#include "framework/core/framework_driver.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/event/event_pool.h"
#include "framework/fsm/fsm_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/setting/setting_manager.h"
#include "framework/webrequest/web_request_manager.h"

namespace fw {
namespace {

// Serves components without template fields, so the factory leaves its reader unused.
template <class T>
void RegisterPlain(const char* name) {
  eng::ComponentRegistry::Register(
      name, [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<T>();
      });
}

// Appends the names under key to out. An absent key counts as success and leaves out as it was,
// while a wrong type is reported through the reader and gives false.
bool ReadNames(eng::FieldReader& read, std::string_view key, std::vector<std::string>& out) {
  const nlohmann::json* it = read.Find(key);
  if (!it) return true;
  if (!it->is_array()) {
    read.ReportWrongType(key, "an array of class names", *it);
    return false;
  }
  for (auto& v : *it) {
    if (!v.is_string()) {
      // The report carries the whole array, not the element. Names before the bad one stay in out:
      // ["A", 3, "B"] leaves "A" and returns false.
      read.ReportWrongType(key, "an array of class names", *it);
      return false;
    }
    out.push_back(v.get<std::string>());
  }
  return true;
}

}  // namespace

void RegisterCoreComponentTypes() {
  RegisterPlain<FrameworkDriver>("FrameworkDriver");
  RegisterPlain<EventComponent>("EventComponent");
  RegisterPlain<FsmComponent>("FsmComponent");
  RegisterPlain<ObjectPoolComponent>("ObjectPoolComponent");
  RegisterPlain<DataTableComponent>("DataTableComponent");
  RegisterPlain<ConfigComponent>("ConfigComponent");
  RegisterPlain<LocalizationComponent>("LocalizationComponent");
  RegisterPlain<SettingComponent>("SettingComponent");
  RegisterPlain<WebRequestComponent>("WebRequestComponent");
  eng::ComponentRegistry::Register(
      "BaseComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        auto* c = o.AddComponent<BaseComponent>();
        read("editorResourceMode", c->EditorResourceMode);
        return c;
      });
  eng::ComponentRegistry::Register(
      "ProcedureComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        auto* c = o.AddComponent<ProcedureComponent>();
        // The result is not needed here, since ReadNames has already reported a wrong type.
        ReadNames(read, "availableProcedureTypeNames", c->AvailableProcedureTypeNames);
        read("entranceProcedureTypeName", c->EntranceProcedureTypeName);
        return c;
      });
}

}  // namespace fw
