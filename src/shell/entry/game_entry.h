#pragma once
// Static access to every framework component of the launcher scene and to the game's own
// components (built-in data, items, data stores). The entry object fills them when it starts,
// before the first procedure enters.
#include "framework/core/framework_component.h"

namespace fw {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
namespace data {
class DataComponent;
}
namespace item {
class ItemComponent;
}
}  // namespace fw

namespace Ombrel {

class BuiltinDataComponent;

class GameEntry : public eng::Component {
 public:
  std::string_view TypeName() const override { return "GameEntry"; }

  static inline fw::BaseComponent* Base = nullptr;
  static inline fw::ConfigComponent* Config = nullptr;
  static inline fw::DataNodeComponent* DataNode = nullptr;
  static inline fw::DataTableComponent* DataTable = nullptr;
  static inline fw::DebuggerComponent* Debugger = nullptr;
  static inline fw::DownloadComponent* Download = nullptr;
  static inline fw::EntityComponent* Entity = nullptr;
  static inline fw::EventComponent* Event = nullptr;
  static inline fw::FileSystemComponent* FileSystem = nullptr;
  static inline fw::FsmComponent* Fsm = nullptr;
  static inline fw::LocalizationComponent* Localization = nullptr;
  static inline fw::NetworkComponent* Network = nullptr;
  static inline fw::ObjectPoolComponent* ObjectPool = nullptr;
  static inline fw::ProcedureComponent* Procedure = nullptr;
  static inline fw::ResourceComponent* Resource = nullptr;
  static inline fw::SceneComponent* Scene = nullptr;
  static inline fw::SettingComponent* Setting = nullptr;
  static inline fw::SoundComponent* Sound = nullptr;
  static inline fw::UIComponent* UI = nullptr;
  static inline fw::WebRequestComponent* WebRequest = nullptr;

  static inline BuiltinDataComponent* BuiltinData = nullptr;
  static inline fw::item::ItemComponent* Item = nullptr;
  static inline fw::data::DataComponent* Data = nullptr;

  static void InitBuiltinComponents();
  static void InitCustomComponents();

 protected:
  void Start() override {
    InitBuiltinComponents();
    InitCustomComponents();
  }
  void OnDestroy() override;
};

// Lets the launcher scene create the entry object's component ("GameEntry").
void RegisterGameEntryComponent();

}  // namespace Ombrel
