/*
 * Ties one LevelControl to the frame loop and the game's events for as long as the battle scene's
 * procedure is active. OnEnter creates the controller and subscribes the handlers, OnUpdate drives
 * it, and OnLeave undoes both. Most handlers only forward to the controller and do nothing while
 * it is null; a scene change is instead noted in a flag that the next OnUpdate takes up.
 */
#include "battle/level/procedure_level.h"

#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "battle/level/battling_display.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/route/camera_control.h"
#include "battle/route/level_manager.h"
#include "data/player/data_player.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/core/class_registry.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/scene/scene_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/forms/ui_update_resource_form.h"
#include "shell/procedures/startup/procedure_loading_scene.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {
eng::World* SceneWorld() { return fw::ModuleRegistry::Get<fw::SceneManager>().World(); }

eng::GameObject* FindSceneObject(eng::World& world, std::string_view name) {
  return world.FindObject(name);
}

// Searches the loaded scenes root by root and returns the first match, or null when no root holds
// a T.
template <class T>
T* FindComponentAnywhere(eng::World& world) {
  for (const auto& scene : world.scenes())
    for (const auto& root : scene->roots())
      if (T* found = root->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}
}  // namespace

// The single list of event and handler pairs, used both to subscribe and to unsubscribe, so the
// two can't drift apart: a new event is added here only. Each call builds the handlers afresh from
// this object and the method.
template <class F>
void ProcedureLevel::ForEachHandler(F&& f) {
  f(ChangeSceneEventArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnChangeScene));
  f(ChangeBattleStateEventArgs::EventId,
    fw::EventHandler(this, &ProcedureLevel::OnChangeBattleState));
  f(ChangeStageBgEventArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnChangeStageBg));
  f(LevelSpeedUpEventArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnSpeedUp));
  f(ReturnUIMainFormEventArgs::EventId,
    fw::EventHandler(this, &ProcedureLevel::OnReturnUIMainForm));
  f(OpenMainFormSuccessEventArgs::EventId,
    fw::EventHandler(this, &ProcedureLevel::OnMainFormOpenSuccess));
  f(StartLevelEventArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnStartLevel));
  f(FinishSelectBattleBuffEventArgs::EventId,
    fw::EventHandler(this, &ProcedureLevel::OnFinishSelectBuff));
  f(OnBattlePauseEventsArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnBattlePause));
  f(OnBattleContinueEventsArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnBattleContinue));
  f(UIFormOpenedEventArgs::EventId, fw::EventHandler(this, &ProcedureLevel::OnUIFormOpened));
  f(PauseSettleLevelEventArgs::EventId,
    fw::EventHandler(this, &ProcedureLevel::OnPauseSettleLevel));
}

void ProcedureLevel::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  fw::Log::Info("Enter level procedure.");
  eng::World* world = SceneWorld();
  eng::GameObject* managerObject = world ? FindSceneObject(*world, "LevelManager") : nullptr;
  LevelManager* levelManager =
      managerObject ? managerObject->GetComponent<LevelManager>() : nullptr;
  // Without a level manager levelControl stays null and nothing is subscribed; OnUpdate and
  // OnLeave test for that.
  if (!levelManager) {
    fw::Log::Error("Can not find LevelPathManager instance in scene");
    return;
  }
  // The camera is optional here: the controller is created with null when the object or its
  // component is absent.
  eng::GameObject* cameraObject = FindSceneObject(*world, "GameCamera");
  levelControl = LevelControl::Create(
      levelManager, cameraObject ? cameraObject->GetComponent<CameraControl>() : nullptr);
  // Subscribed once the controller exists but before its OnEnter, so an event fired from there
  // already finds its handler.
  ForEachHandler([](int id, fw::EventHandler handler) {
    GameEntry::Event->Subscribe(id, std::move(handler));
  });
  changeScene = false;
  procedureOwner = &owner;
  levelControl->OnEnter();
}

void ProcedureLevel::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                              float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  // The change is made here and not in the event handler, so the procedure isn't switched in the
  // middle of an event's dispatch. The controller gets no update in that frame.
  if (changeScene) {
    changeScene = false;
    ChangeState<ProcedureLoadingScene>(owner);
    return;
  }
  if (levelControl) levelControl->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureLevel::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  fw::ProcedureBase::OnLeave(owner, isShutdown);
  // Saved on every leave: the progress of a battle is never lost with the scene.
  if (GameEntry::Data && GameEntry::Data->HasData("Ombrel.Data.DataPlayer"))
    GameEntry::Data->GetData<Data::DataPlayer>()->SaveData();
  // Null when OnEnter found no level manager; there are then no subscriptions to undo.
  if (!levelControl) return;
  // Handlers go first, so no event reaches the controller while it shuts down and returns to the
  // pool.
  if (GameEntry::Event)
    ForEachHandler(
        [](int id, fw::EventHandler handler) { GameEntry::Event->Unsubscribe(id, handler); });
  levelControl->Quick();
  SoundExtension::StopMusic(GameEntry::Sound);
  // The pool may hand the object out again, so the pointer is cleared right after; the handlers'
  // null tests rely on it.
  fw::ReferencePool::Release(levelControl);
  levelControl = nullptr;
}

// Only records the request: the target id goes into the procedure owner's data, which outlasts
// this state. Several requests before one update lead to a single change.
void ProcedureLevel::OnChangeScene(void*, fw::GameEventArgs& e) {
  changeScene = true;
  if (procedureOwner)
    procedureOwner->SetData<int>("NextSceneId", static_cast<ChangeSceneEventArgs&>(e).SceneId);
}

void ProcedureLevel::OnChangeBattleState(void*, fw::GameEventArgs& e) {
  if (levelControl)
    levelControl->ChangeBattleState(static_cast<ChangeBattleStateEventArgs&>(e).TargetState);
}

void ProcedureLevel::OnChangeStageBg(void*, fw::GameEventArgs&) {
  if (levelControl) levelControl->ChangeBattlePrepareBg();
}

// The factor is fixed at 1.5 here; nothing is read from the event.
void ProcedureLevel::OnSpeedUp(void*, fw::GameEventArgs&) {
  if (levelControl) levelControl->SpeedUp(1.5f);
}

void ProcedureLevel::OnReturnUIMainForm(void*, fw::GameEventArgs&) {
  if (levelControl) levelControl->ReturnUIMainForm();
}

void ProcedureLevel::OnMainFormOpenSuccess(void*, fw::GameEventArgs&) {
  eng::World* world = SceneWorld();
  if (!world) return;
  // The loading form is looked up by its component, since no pointer to it is kept. Once it is
  // destroyed, later openings of the main form find none and do nothing.
  if (auto* loading = FindComponentAnywhere<UIUpdateResourceForm>(*world))
    world->Destroy(&loading->gameObject());
}

void ProcedureLevel::OnStartLevel(void*, fw::GameEventArgs& e) {
  auto& start = static_cast<StartLevelEventArgs&>(e);
  if (levelControl) levelControl->BattlingStartInit(start.LevelType, start.StageId);
}

void ProcedureLevel::OnFinishSelectBuff(void*, fw::GameEventArgs& e) {
  // The pick is recorded, then the battle goes on (or the next waiting level-up is offered).
  if (levelControl)
    levelControl->OnBuffChosen(static_cast<FinishSelectBattleBuffEventArgs&>(e).buffDataList);
}

void ProcedureLevel::OnBattlePause(void*, fw::GameEventArgs&) {
  if (levelControl) levelControl->BattlePause();
}

void ProcedureLevel::OnBattleContinue(void*, fw::GameEventArgs&) {
  if (levelControl) levelControl->BattleContinue();
}

// Fires for every form, so others than the battling form are filtered out. The display comes from
// the event's sender; the controller tests uIBattlingForm before use because a battle can run
// without it.
void ProcedureLevel::OnUIFormOpened(void* sender, fw::GameEventArgs& e) {
  if (static_cast<UIFormOpenedEventArgs&>(e).OpenedUIForm != EnumUIForm::UIBattlingForm ||
      !levelControl)
    return;
  levelControl->uIBattlingForm = IBattlingDisplay::FromSender(sender);
}

// Giving up from the pause counts as a loss: no win reward and no stage advance, but the coins
// gathered so far still go to the settlement form. SettleLevel accepts a stopped battle that was
// under way and ignores a second request.
void ProcedureLevel::OnPauseSettleLevel(void*, fw::GameEventArgs&) {
  if (levelControl) levelControl->SettleLevel(false);
}

// The class is registered under its name, so this has to run before the procedure is looked up by
// that string.
void RegisterLevelProcedure() {
  fw::ClassRegistry::Register<ProcedureLevel>("Ombrel.ProcedureLevel");
  RegisterTrainUnits();
}

}  // namespace Ombrel
