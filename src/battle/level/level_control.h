#pragma once
// The battle controller: runs one battle at a time on the home screen's scene. It keeps the
// battle's running data, owns the battle's only entity loader, decides the battle state, pauses
// and resumes every battle entity, moves the train along the route with the camera and the
// reveal, reads the player's touches for focus fire, and serves the battle's entities.
#include <array>
#include <vector>

#include "battle/level/level_battling_data.h"
#include "battle/level/shown_handle.h"
#include "battle/route/battle_route.h"
#include "engine/core/math.h"
#include "framework/pool/reference_pool.h"
#include "base/events/game_enums.h"

namespace eng {
class World;
}

namespace Ombrel {

namespace Data {
class DataPlayer;
class DataMonster;
class DataBuff;
class DataEquip;
class DataLevel;
class DataHeroLevel;
class StageData;
}  // namespace Data

class CameraControl;
class EntityLoader;
class EntityUnitLogicBase;
class IBattlingDisplay;
class LevelManager;

class LevelControl : public fw::IReference {
 public:
  static constexpr float kFocusFireHoldTouch = 1.5f;
  static constexpr float kFocusFireHoldMouse = 2.0f;

  // --- fields, in the order the battle keeps them ---
  EntityLoader* entityLoader = nullptr;
  float previousGameSpeed = 1;
  float createMonsterDuration = 1;
  static constexpr float monsterBornRadius = 1;
  bool shouldCheckBattlingInit = false;
  IBattlingDisplay* uIBattlingForm = nullptr;
  // The train's units in carriage order (0 = the captain's head), as handles: a unit hidden
  // since (and perhaps shown again as something else) reads as none.
  std::vector<ShownHandle<EntityUnitLogicBase>> currentUnitList;
  std::map<int, EntityUnitLogicBase*> dicEquipSerial2Unit;  // made at battle start, never filled
  LevelType currentLevelType = LevelType::None;
  Data::StageData* currentStage = nullptr;
  int currentStageWaveIndex = 0;
  std::vector<std::pair<int, int>> currentSpawnConfig;
  float currentWaveDifficulty = 1;
  std::array<bool, 4> levelProgress{};
  int totalMonsterNum = 0;
  int spawnedMonsterNum = 0;
  int currentExp = 0;
  int currentBattlingLevel = 1;
  float levelMoveTime = 0;
  float levelAllTime = BattleRoute::kLevelAllTime;
  float circleSpeed = BattleRoute::kCircleSpeed;
  eng::Vec2 startPos = BattleRoute::kStartPos;
  float levelDistanceSpeedRate = 1;
  bool PlayerIsTouch = false;
  bool PlayerIsTouchUI = false;
  double PlayerStartTouchTime = 0;  // real seconds since start-up
  eng::Vec2 PlayerTouchPos{};
  LevelManager* levelManager = nullptr;
  CameraControl* cameraControl = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataMonster* dataMonster = nullptr;
  Data::DataBuff* dataBuff = nullptr;
  Data::DataEquip* dataEquip = nullptr;
  Data::DataLevel* dataLevel = nullptr;
  Data::DataHeroLevel* dataHeroLevel = nullptr;
  BattleState battleState = BattleState::Stop;
  LevelBattlingData levelBattlingData;

  // --- lifecycle and state ---
  static LevelControl* Create(LevelManager* levelPathManager, CameraControl* cameraControl);
  void Clear() override;
  void OnEnter();
  void BattlingInit();
  void Update(float elapseSeconds, float realElapseSeconds);
  void Quick();
  void ChangeBattleState(BattleState targetState);
  bool CheckBattlingInitSuccess();
  void SetBattlingForm(IBattlingDisplay* form) { uIBattlingForm = form; }

  void Pause();
  void Resume();
  void SpeedUp(float speed);
  void BattlePause() { Pause(); }
  void BattleContinue() { Resume(); }
  void BattlingInputUpdate();
  void UpdateDebugShow();
  void ReturnUIMainForm();
  void ChangeBattlePrepareBg() {}

  // --- the battle's course ---
  // Starts a battle of a stored stage. Refused (logged, false) unless the state is Stop with no
  // start already waiting for Battling, and the level store holds the stage.
  bool BattlingStartInit(LevelType levelType, int stageId);
  void BattlingUpdate(float elapseSeconds, float realElapseSeconds);
  // Ends the battle: paused, Settlement, every battle entity hidden, the settlement form opened.
  void SettleLevel(bool isWin);

  // --- the route ---
  eng::Vec2 CalculatePos(float levelProgress) const;
  RoutePlace CalculateCarriagePosAndRot(int carriageIndex) const;
  // Route progress levelMoveTime / levelAllTime (slightly above 1 once the route has ended).
  float RouteProgress() const { return levelMoveTime / levelAllTime; }
  const BattleRoute& route() const { return route_; }

  // --- the train ---
  void CreateTrainHead(eng::Vec2 pos);
  void OnTrainShowed(EntityUnitLogicBase* unit);

  // --- services for the battle's entities ---
  void HideEntity(int entityId);
  EntityUnitLogicBase* FindNearestCarriage(eng::Vec2 startPos) const;
  bool IsPosInCamera(eng::Vec2 pos) const;

  // The units of the train that are shown now, in carriage order.
  std::vector<EntityUnitLogicBase*> Units() const;

  // The world the battle's scene objects live in (from the level manager).
  eng::World* world() const;

 private:
  void ResetRunningData();
  void ReleaseTouch(float hold, bool finishes);
  bool IsOverWidget(int64_t pointerId) const;
  double RealTimeSinceStartup() const;
  template <class F>
  void ForEachPauseable(F&& f);

  BattleRoute route_;
};

}  // namespace Ombrel
