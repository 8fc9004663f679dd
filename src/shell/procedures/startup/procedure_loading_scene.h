#pragma once
// Unloads the loaded scenes, closes every form, loads the scene that "NextSceneId" names and, once
// it has loaded, enters the procedure the scene row names ("Ombrel.{0}").
#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"

namespace Ombrel {
namespace Data {
class SceneData;
}

class ProcedureLoadingScene : public fw::ProcedureBase {
 public:
  bool loadSceneCompleted = false;
  Data::SceneData* sceneData = nullptr;
  int loadingSceneId = -1;

  void OnLoadSceneSuccess(void* sender, fw::GameEventArgs& e);
  void OnLoadSceneFailure(void* sender, fw::GameEventArgs& e);
  void OnLoadSceneUpdate(void* sender, fw::GameEventArgs& e);
  void OnLoadSceneDependencyAsset(void* sender, fw::GameEventArgs& e);

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;
};

}  // namespace Ombrel
