/*
 * Runs a battle from entry to its end and holds the state its entities read. BattlingStartInit
 * checks a stage, resets the running data, sets up the route and asks for the head of the train.
 * Update then waits until a unit and the battle form are there, switches to Battling, and from
 * then on moves the route clock, camera, train and waves before it reads input. Pause and speed
 * are kept in levelBattlingData and passed on to the loaded entities through IPause.
 * ChangeBattleState announces each change of state as an event.
 */
#include "battle/level/level_control.h"

#include <algorithm>
#include <limits>

#include "base/assets/skeleton_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "battle/level/battle_forms.h"
#include "battle/level/battling_display.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/records/battling_unit.h"
#include "battle/records/effect_value_info.h"
#include "battle/records/entity_data_unit.h"
#include "battle/records/enum_entity.h"
#include "battle/route/camera_control.h"
#include "battle/route/level_manager.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/entity/entity_loader.h"
#include "shell/services/tracking.h"

namespace Ombrel {

LevelControl* LevelControl::Create(LevelManager* levelPathManager, CameraControl* camera) {
  auto* control = fw::ReferencePool::Acquire<LevelControl>();
  control->levelManager = levelPathManager;
  control->cameraControl = camera;
  return control;
}

void LevelControl::Clear() {
  levelManager = nullptr;
  // The loader came from the pool's side through Create, so it is released before the pointer is
  // forgotten.
  if (entityLoader) fw::ReferencePool::Release(entityLoader);
  entityLoader = nullptr;
  dataPlayer = nullptr;
}

eng::World* LevelControl::world() const { return levelManager ? &levelManager->world() : nullptr; }

// The stores are fetched before BattlingInit and kept as plain pointers; later code tests several
// of them for null before use.
void LevelControl::OnEnter() {
  if (Tracking::instance) Tracking::instance->GameEvent("EnterGame");
  dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
  dataMonster = GameEntry::Data->GetData<Data::DataMonster>();
  dataLevel = GameEntry::Data->GetData<Data::DataLevel>();
  dataHeroLevel = GameEntry::Data->GetData<Data::DataHeroLevel>();
  dataBuff = GameEntry::Data->GetData<Data::DataBuff>();
  dataEquip = GameEntry::Data->GetData<Data::DataEquip>();
  entityLoader = EntityLoader::Create(this);
  BattleForms::Get().OpenMainForm(this);
  BattleForms::Get().OpenGuideForm();
  BattlingInit();
}

// Forgets the controller's records of a battle but hides no entity. Assigning a fresh
// LevelBattlingData also lifts a pause and sets the speed to 1. The route clock, the stage and the
// spawner are reset by the callers.
void LevelControl::ResetRunningData() {
  levelBattlingData = LevelBattlingData{};
  unitTally = UnitTally{};
  monsterTally = MonsterTally{};
  waveTally = WaveTally{};
  mapCoinSerials_ = {-1, -1, -1};
  offerOpen_ = false;
  pendingOffers_ = 0;
  currentUnitList.clear();
  dicEquipSerial2Unit.clear();
  levelProgress = {};
  previousGameSpeed = 1;
  currentExp = 0;
  currentBattlingLevel = 1;
}

void LevelControl::BattlingInit() {
  uIBattlingForm = nullptr;
  // True with no currentStage means idle and ready: Update finds no units and returns, while
  // BattlingStartInit still accepts a stage.
  shouldCheckBattlingInit = true;
  ResetRunningData();
  currentStage = nullptr;
  waveSpawner.Reset();
}

// A pause stops everything here, input included. Battle time is scaled by the speed: a 0.02 second
// frame at speed 2 advances the battle by 0.04 seconds. The frame that completes the start check
// goes straight on to its first battle step.
void LevelControl::Update(float elapseSeconds, float realElapseSeconds) {
  if (levelBattlingData.isPause) return;
  if (shouldCheckBattlingInit && !CheckBattlingInitSuccess()) return;
  if (battleState != BattleState::Battling) return;
  BattlingUpdate(elapseSeconds * levelBattlingData.gameSpeed, realElapseSeconds);
  BattlingInputUpdate();
}

// Polled each frame, because the first unit and the form report in on their own and in no fixed
// order. The battle clock does not move until both are there.
bool LevelControl::CheckBattlingInitSuccess() {
  if (Units().empty() || !uIBattlingForm) return false;
  ChangeBattleState(BattleState::Battling);
  shouldCheckBattlingInit = false;
  return true;
}

void LevelControl::ChangeBattleState(BattleState targetState) {
  BattleState old = battleState;
  battleState = targetState;
  // Every battle waits for its own display: the one of an ended battle is let go here.
  if (targetState == BattleState::Settlement || targetState == BattleState::Stop) {
    uIBattlingForm = nullptr;
    // Records which battle has ended, so that its serial can be told from that of a later one.
    endedSerial_ = battleSerial_;
  }
  // Entering Battling also clears a pause and restores the speed, before the listeners of the
  // event hear of the change.
  if (targetState == BattleState::Battling) Resume();
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, BattleStateChangedEventArgs::Create(old, targetState));
}

template <class F>
void LevelControl::ForEachPauseable(F&& f) {
  if (!GameEntry::Entity) return;
  // Reaches loaded entities only. A unit shown later picks up the pause and speed itself, through
  // ApplyGameSpeed in its OnShow.
  for (fw::Entity* entity : GameEntry::Entity->GetAllLoadedEntities())
    if (auto* pauseable = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) f(*pauseable);
}

// The shared values are written before the entities are told, since a unit's ApplyGameSpeed copies
// them from here.
void LevelControl::Pause() {
  levelBattlingData.gameSpeed = 0;
  levelBattlingData.isPause = true;
  ForEachPauseable([](IPause& p) { p.Pause(); });
  if (uIBattlingForm) uIBattlingForm->HideCrossHair();
  // Drops the press, because Update reads no input during a pause and could miss the release.
  PlayerIsTouch = false;
  BattleEvent("paused");
}

void LevelControl::Resume() {
  eng::DebugLog::Log("游戏继续");
  levelBattlingData.isPause = false;
  // Pause has overwritten the speed with 0, so the value to return to comes from
  // previousGameSpeed.
  levelBattlingData.gameSpeed = previousGameSpeed;
  ForEachPauseable([](IPause& p) { p.Resume(); });
  BattleEvent("resumed");
}

void LevelControl::SpeedUp(float speed) {
  levelBattlingData.gameSpeed = speed;
  ForEachPauseable([](IPause& p) { p.SpeedUp(); });
}

void LevelControl::Quick() {
  if (levelBattlingData.isPause) Resume();
  if (entityLoader) entityLoader->HideAllEntity();
}

void LevelControl::ReturnUIMainForm() {
  // Pausing comes first, while uIBattlingForm is still set and can hide its crosshair; the change
  // to Stop lets the form go. The pause flag stays on until the next start resets the running
  // data.
  Pause();
  ChangeBattleState(BattleState::Stop);
  if (cameraControl) cameraControl->ResetCameraSize();
  if (dataPlayer && currentStage) dataPlayer->LastLevelType = currentStage->Type();
  if (entityLoader) entityLoader->HideAllEntity();
}

// Returns false without changing anything when a battle is under way, the stage is unknown or its
// waves are faulty. Besides a state other than Stop, a start that still waits for its first unit
// or form counts as under way: it has a currentStage while the start check is pending.
bool LevelControl::BattlingStartInit(LevelType levelType, int stageId) {
  if (battleState != BattleState::Stop || (shouldCheckBattlingInit && currentStage)) {
    fw::Log::Warning("A battle start for stage {0} is ignored: a battle is already under way.",
                     stageId);
    return false;
  }
  Data::StageData* stage = dataLevel ? dataLevel->GetStageData(stageId) : nullptr;
  if (!stage) {
    fw::Log::Warning("A battle start for stage {0} is ignored: there is no such stage.", stageId);
    return false;
  }
  // The stage's waves and monsters are read and checked before anything changes: a faulty stage
  // leaves the player where they are.
  WaveSpawner spawner;
  std::string fault = spawner.Start(
      *stage, [this](int waveId) { return dataLevel->GetWavesData(waveId); },
      [this](int monsterId) {
        return dataMonster && dataMonster->GetMonsterData(monsterId) != nullptr;
      });
  if (!fault.empty()) {
    fw::Log::Error("A battle start for stage {0} is refused: {1}.", stageId, fault);
    return false;
  }
  // Raised only once all the checks have passed, so a refused start uses up no serial.
  ++battleSerial_;
  currentLevelType = levelType;
  previousGameSpeed = 1;
  shouldCheckBattlingInit = true;
  if (dataPlayer) dataPlayer->tempLevelData = Data::TempLevelData{};
  // Has to run before CreateTrainHead, as it empties the list that shown units join.
  ResetRunningData();
  currentStage = stage;
  waveSpawner = std::move(spawner);  // wave 0 loaded, the first spawn at once
  if (levelManager) {
    levelManager->ResetBattleBgImg();
    levelManager->ChangeBattleBg(stage->BattleMap());
  }
  startPos = BattleRoute::kStartPos;
  // The route and its clock must be ready before the head is requested: OnTrainShowed places a new
  // unit from both.
  route_ = BattleRoute(startPos, circleSpeed);
  levelMoveTime = 0;
  InitMapCoins();
  levelDistanceSpeedRate = 1;
  if (cameraControl) {
    cameraControl->ResetCameraPos();
    cameraControl->UpdateCameraPos(startPos);
  }
  CreateTrainHead(startPos);
  BuffPoolingInit();
  return true;
}

void LevelControl::BattlingUpdate(float elapseSeconds, float realElapseSeconds) {
  // The clock stops at the first value above levelAllTime. It is advanced before the units are
  // placed, because UpdatePos reads it through CalculateCarriagePosAndRot. Waves, progress and the
  // wave timer go on after the route has ended.
  if (levelMoveTime <= levelAllTime) {
    levelMoveTime += elapseSeconds;
    levelDistanceSpeedRate = route_.DistanceSpeedRate(levelMoveTime);
    eng::Vec2 follow = route_.FollowPoint(levelMoveTime);
    if (levelManager) levelManager->UpdateBattleBgImg(follow);
    if (cameraControl) cameraControl->UpdateCameraPos(follow);
    for (EntityUnitLogicBase* unit : Units()) unit->UpdatePos();
  }
  UpdateDebugShow();
  waveTally.time += elapseSeconds;
  UpdateLevelProgress();
  waveSpawner.Step(elapseSeconds,
                   [this](int monsterId) { SpawnMonster(monsterId, MonsterKind::Normal); });
}

eng::Vec2 LevelControl::CalculatePos(float progress) const {
  // Progress is a share of the route's time, so 0.5 is the point reached at half of levelAllTime,
  // which need not be half of the distance.
  return route_.FollowPoint(levelAllTime * progress);
}

RoutePlace LevelControl::CalculateCarriagePosAndRot(int carriageIndex) const {
  return route_.CarriagePlace(carriageIndex, levelMoveTime);
}

void LevelControl::CreateTrainHead(eng::Vec2 pos) {
  // Turns pos by 90 degrees to get the heading: from (3, 0) the head faces (0, 3), at a right
  // angle to the line from the origin.
  float rotation = BattleRoute::RotationFacing({-pos.y, pos.x});
  ShowTrainUnit(Data::DataPlayer::kCaptainEquipId, pos, rotation, true);
}

// Skips handles whose unit is gone, so a position in this list can differ from the unit's
// carriageIndex. The list is a copy, and a unit joining during a loop over it does not disturb the
// loop.
std::vector<EntityUnitLogicBase*> LevelControl::Units() const {
  std::vector<EntityUnitLogicBase*> units;
  for (const auto& handle : currentUnitList)
    if (EntityUnitLogicBase* unit = handle.Get()) units.push_back(unit);
  return units;
}

void LevelControl::OnTrainShowed(EntityUnitLogicBase* unit) {
  currentUnitList.emplace_back(unit);
  // Places are given in order of arrival: the first unit gets 0, the head, and the second gets 1.
  // The index must be set before UpdatePos uses it.
  unit->carriageIndex = int(currentUnitList.size()) - 1;
  unit->UpdatePos();
}

void LevelControl::UpdateDebugShow() {
  if (!levelManager) return;
  std::vector<float> gaps;
  std::vector<EntityUnitLogicBase*> units = Units();
  // Starting at 1 gives one gap fewer than there are units, and an empty list for a train of none
  // or one.
  for (size_t i = 1; i < units.size(); ++i)
    gaps.push_back(eng::Vec2::Distance(units[i - 1]->transform().position(),
                                       units[i]->transform().position()));
  levelManager->UpdateDebugShow(gaps);
}

void LevelControl::HideEntity(int entityId) {
  if (entityLoader) entityLoader->HideEntity(entityId);
}

// Destroyed carriages are passed over, and null is returned when none is left standing. At equal
// distance the one nearer the front of the list wins.
EntityUnitLogicBase* LevelControl::FindNearestCarriage(eng::Vec2 from) const {
  EntityUnitLogicBase* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (EntityUnitLogicBase* unit : Units()) {
    if (unit->InDestroyed) continue;
    float d = eng::Vec2::Distance(from, unit->transform().position());
    if (d < best) {
      best = d;
      nearest = unit;
    }
  }
  return nearest;
}

bool LevelControl::IsPosInCamera(eng::Vec2 pos) const {
  const eng::Camera* camera = cameraControl ? cameraControl->mainCamera : nullptr;
  if (!camera) return false;
  eng::Vec2 v = camera->WorldToViewportPoint(pos);
  // Viewport coordinates run from 0 to 1 across the screen, edges included, so (0.5, 1.2) lies
  // outside. Without a camera nothing counts as visible.
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

double LevelControl::RealTimeSinceStartup() const {
  // Uses unscaled time, so the length of a press is measured the same at any game speed.
  eng::World* w = world();
  return w ? w->time().unscaledTime : 0.0;
}

bool LevelControl::IsOverWidget(int64_t pointerId) const {
  eng::World* w = world();
  auto* ui = w ? w->Service<eng::ui::UiSystem>() : nullptr;
  return ui && ui->events().IsPointerOverGameObject(pointerId);
}

void LevelControl::BattlingInputUpdate() {
  eng::World* w = world();
  const eng::Input* input = w ? w->Service<eng::Input>() : nullptr;
  if (!input) return;
  // Touches take priority over the mouse, and the first one alone steers; further fingers are
  // ignored.
  if (!input->touches().empty()) {
    const eng::Touch& touch = input->touches().front();
    PlayerIsTouch = true;
    switch (touch.phase) {
      case eng::TouchPhase::Began:
        if (IsOverWidget(touch.fingerId)) {
          // The flag lasts until the release, so a touch that began on a widget does not start
          // aiming when it slides off. Units aim by hand only while PlayerIsTouch is set and this
          // is not.
          PlayerIsTouchUI = true;
          return;
        }
        PlayerIsTouchUI = false;
        PlayerTouchPos = touch.position;
        PlayerStartTouchTime = RealTimeSinceStartup();
        if (uIBattlingForm) uIBattlingForm->ShowCrossHair(PlayerTouchPos);
        return;
      case eng::TouchPhase::Stationary:
        // The screen point stays as it is, but units convert it again on each update, so the aimed
        // place in the world follows the camera.
        return;
      case eng::TouchPhase::Moved:
        // Sliding over a widget keeps the last aim point instead of aiming beneath it.
        if (PlayerIsTouchUI || IsOverWidget(touch.fingerId)) return;
        PlayerTouchPos = touch.position;
        if (uIBattlingForm) uIBattlingForm->UpdateCrossHairPos(PlayerTouchPos);
        return;
      case eng::TouchPhase::Ended:
        ReleaseTouch(kFocusFireHoldTouch, true);
        return;
      case eng::TouchPhase::Canceled:
        // A cancelled touch ends the press as a release does, but finishes no tutorial step.
        ReleaseTouch(kFocusFireHoldTouch, false);
        return;
    }
    return;
  }
  if (input->mouseButtonDown()) {
    PlayerIsTouch = true;
    if (IsOverWidget(eng::PointerEvent::kMouseId)) {
      PlayerIsTouchUI = true;
      return;
    }
    PlayerIsTouchUI = false;
    PlayerTouchPos = input->mousePosition();
    PlayerStartTouchTime = RealTimeSinceStartup();
    if (uIBattlingForm) uIBattlingForm->ShowCrossHair(PlayerTouchPos);
  } else if (input->mouseButtonHeld() && !input->mouseButtonUp()) {
    if (IsOverWidget(eng::PointerEvent::kMouseId)) return;
    PlayerTouchPos = input->mousePosition();
    if (uIBattlingForm) uIBattlingForm->UpdateCrossHairPos(PlayerTouchPos);
  } else if (input->mouseButtonUp()) {
    ReleaseTouch(kFocusFireHoldMouse, true);
  }
}

void LevelControl::ReleaseTouch(float hold, bool finishes) {
  PlayerIsTouch = false;
  if (PlayerIsTouchUI) {
    PlayerIsTouchUI = false;
    return;
  }
  if (finishes && dataPlayer && dataPlayer->CheckGuideShouldBeShow(GuideStep::FocusFire) &&
      RealTimeSinceStartup() - PlayerStartTouchTime >= hold) {
    dataPlayer->FinishGuide(GuideStep::FocusFire);
    if (uIBattlingForm) uIBattlingForm->FinishFocusFireGuide();
  }
  if (uIBattlingForm) uIBattlingForm->HideCrossHair();
}

}  // namespace Ombrel
