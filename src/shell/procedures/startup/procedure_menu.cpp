/*
 * Waits in a menu until a scene-change event arrives, then hands over to the scene loading. The
 * event handler stores the scene id and raises a flag, and the next OnUpdate makes the change.
 * Subscriptions last from OnEnter to OnLeave.
 */
#include "shell/procedures/startup/procedure_menu.h"

#include "base/events/game_events.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/startup/procedure_loading_scene.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

void ProcedureMenu::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  // Reset on entry, or a second visit would leave again at its first update.
  changeScene = false;
  // Kept because an event handler is not given the owner, yet OnChangeScene has to store data in
  // it.
  procedureOwner = &owner;
  GameEntry::Event->Subscribe(fw::OpenUIFormSuccessEventArgs::EventId,
                              fw::EventHandler(this, &ProcedureMenu::OnOpenUIFormSuccess));
  GameEntry::Event->Subscribe(ChangeSceneEventArgs::EventId,
                              fw::EventHandler(this, &ProcedureMenu::OnChangeScene));
}

void ProcedureMenu::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                             float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (changeScene) ChangeState<ProcedureLoadingScene>(owner);
}

void ProcedureMenu::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  fw::ProcedureBase::OnLeave(owner, isShutdown);
  SoundExtension::StopMusic(GameEntry::Sound);
  // These calls must name the same ids and methods as OnEnter, so a change to one list belongs in
  // the other.
  GameEntry::Event->Unsubscribe(fw::OpenUIFormSuccessEventArgs::EventId,
                                fw::EventHandler(this, &ProcedureMenu::OnOpenUIFormSuccess));
  GameEntry::Event->Unsubscribe(ChangeSceneEventArgs::EventId,
                                fw::EventHandler(this, &ProcedureMenu::OnChangeScene));
}

void ProcedureMenu::OnOpenUIFormSuccess(void*, fw::GameEventArgs&) {}

void ProcedureMenu::OnChangeScene(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<ChangeSceneEventArgs&>(e);
  changeScene = true;
  // Stored now, ahead of the state change, because the loading procedure reads the id as it
  // enters. If two events come before the next update, the later id wins.
  if (procedureOwner) procedureOwner->SetData<int>("NextSceneId", ne.SceneId);
}

}  // namespace Ombrel
