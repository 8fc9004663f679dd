/*
 * Clears away the old scenes and forms, requests the next scene and waits for the event that
 * reports it loaded. The state before this one must have put "NextSceneId" in the owner's data.
 * The event handlers only log and set a flag; OnUpdate reads the flag and changes to the procedure
 * named by the scene row.
 */
#include "shell/procedures/startup/procedure_loading_scene.h"

#include "base/data_module/data_component.h"
#include "data/stores/data_scene.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "framework/scene/scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/startup/download_form.h"

namespace Ombrel {

namespace {
using Self = ProcedureLoadingScene;
// Pairs an event id with its handler. OnEnter and OnLeave walk the same table, so an entry added
// to it is both subscribed and unsubscribed.
struct Handler {
  int id;
  void (Self::*method)(void*, fw::GameEventArgs&);
};
const Handler kHandlers[] = {
    {fw::LoadSceneSuccessEventArgs::EventId, &Self::OnLoadSceneSuccess},
    {fw::LoadSceneFailureEventArgs::EventId, &Self::OnLoadSceneFailure},
    {fw::LoadSceneUpdateEventArgs::EventId, &Self::OnLoadSceneUpdate},
    {fw::LoadSceneDependencyAssetEventArgs::EventId, &Self::OnLoadSceneDependencyAsset},
};
}  // namespace

void ProcedureLoadingScene::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  // A flag left true by an earlier visit would make OnUpdate leave before the new scene has
  // loaded.
  loadSceneCompleted = false;
  // Subscribed before LoadScene is called, so that no report of this load can come too early to be
  // heard.
  for (const Handler& h : kHandlers)
    GameEntry::Event->Subscribe(h.id, fw::EventHandler(this, h.method));

  for (const std::string& name : GameEntry::Scene->GetLoadedSceneAssetNames())
    GameEntry::Scene->UnloadScene(name);
  DownloadForm::Close(GameEntry::UI);
  GameEntry::UI->CloseAllLoadedUIForms();

  // ProcedurePreload stores 2 here; ProcedureMenu stores the id carried by the scene-change event.
  loadingSceneId = owner.GetData<int>("NextSceneId");
  sceneData = GameEntry::Data->GetData<Data::DataScene>()->GetSceneData(loadingSceneId);
  // Without a row no load is requested and the flag stays false, which keeps OnUpdate from using
  // the null sceneData.
  if (!sceneData) {
    fw::Log::Warning("Can not can scene data id :'{0}'.", loadingSceneId);
    return;
  }
  // The last argument comes back as UserData in the load events, and the handlers use it to tell
  // this load from others.
  GameEntry::Scene->LoadScene(sceneData->AssetPath(), 0, this);
}

void ProcedureLoadingScene::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                     float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!loadSceneCompleted) return;
  // A row that names "ProcedureMenu" gives "Ombrel.ProcedureMenu"; the owner looks the state up by
  // that full text.
  std::string procedureName = fw::Log::Format("Ombrel.{0}", sceneData->Procedure());
  if (!owner.ChangeState(procedureName))
    fw::Log::Warning("Can not change state,scene procedure '{0}' error, from scene '{1}.{2}'.",
                     sceneData->Procedure(), loadingSceneId, sceneData->AssetPath());
}

void ProcedureLoadingScene::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  fw::ProcedureBase::OnLeave(owner, isShutdown);
  loadingSceneId = -1;
  for (const Handler& h : kHandlers)
    GameEntry::Event->Unsubscribe(h.id, fw::EventHandler(this, h.method));
}

void ProcedureLoadingScene::OnLoadSceneSuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadSceneSuccessEventArgs&>(e);
  // The subscription is by event id alone, so loads requested elsewhere arrive here too and must
  // not complete this one.
  if (ne.UserData != this) return;
  loadSceneCompleted = true;
  fw::Log::Info("Load scene '{0}' OK.", ne.SceneAssetName);
}

void ProcedureLoadingScene::OnLoadSceneFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadSceneFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Error("Load scene '{0}' failure, error message '{1}'.", ne.SceneAssetName,
                 ne.ErrorMessage);
}

void ProcedureLoadingScene::OnLoadSceneUpdate(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadSceneUpdateEventArgs&>(e);
  if (ne.UserData != this) return;
  // Progress is a fraction: 0.5 is logged as "50.00%".
  fw::Log::Info("Load scene '{0}' update, progress '{1}'.", ne.SceneAssetName,
                fmt::format("{:.2f}%", ne.Progress * 100.0));
}

void ProcedureLoadingScene::OnLoadSceneDependencyAsset(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadSceneDependencyAssetEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", ne.SceneAssetName,
                ne.DependencyAssetName, ne.LoadedCount, ne.TotalCount);
}

}  // namespace Ombrel
