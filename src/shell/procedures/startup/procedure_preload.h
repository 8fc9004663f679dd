#pragma once
// Start-up between the resource road and the scene loading: shows the loading screen, loads the
// configuration and the default dictionary, has every data store request its tables and every
// asset cache load its defaults, waits for all of them, holds the game behind the agreement form
// until the player accepts, shows 2.5 s of progress, then sets up the stores, UI groups, sound
// groups and the player's progress and loads scene 2. An asset that fails to load, or a store that
// can not be built from its tables (missing, empty or refused), stops the start-up with one
// error and asks the application to quit, before anything is saved.
#include <map>
#include <string>
#include <vector>

#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"

namespace eng {
class GameObject;
}

namespace Ombrel {
namespace Data {
class DataBase;
}
class UIUpdateResourceForm;

class ProcedurePreload : public fw::ProcedureBase {
 public:
  static constexpr float kProgressSeconds = 2.5f;

  std::vector<Data::DataBase*> datas;
  std::map<std::string, bool> m_LoadedFlag;
  UIUpdateResourceForm* m_UpdateResourceForm = nullptr;
  eng::GameObject* m_UIAgreementForm = nullptr;
  float duration = 0;

  void PreloadResources();
  void LoadConfig(const std::string& configName);
  void LoadDictionary(const std::string& dictionaryName);
  void SetComponents();
  void SetDataComponent();
  void SetUIComponent();
  void SetSoundComponent();
  // Not called: entity groups are made when an entity of the group is first shown.
  void SetEntityComponent();

  void OnLoadConfigSuccess(void* sender, fw::GameEventArgs& e);
  void OnLoadConfigFailure(void* sender, fw::GameEventArgs& e);
  void OnLoadDictionarySuccess(void* sender, fw::GameEventArgs& e);
  void OnLoadDictionaryFailure(void* sender, fw::GameEventArgs& e);

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

 private:
  bool Ready() const;
  // The first load failure of the start-up's own assets or of a store ("" when none).
  std::string LoadFailure() const;
  void StopStartUp(const std::string& reason);
  void SetPlayerData();

  bool stopped_ = false;
  std::vector<std::string> loadErrors_;
};

}  // namespace Ombrel
