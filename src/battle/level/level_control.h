#pragma once
// The battle controller: runs one battle at a time on the home screen's scene. It keeps the
// battle's running data, owns the battle's only entity loader, decides the battle state, pauses
// and resumes every battle entity, moves the train along the route with the camera and the
// reveal, reads the player's touches for focus fire, and serves the battle's entities.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/events/game_enums.h"
#include "battle/level/level_battling_data.h"
#include "battle/level/monster_tally.h"
#include "battle/level/shown_handle.h"
#include "battle/level/unit_tally.h"
#include "battle/level/wave_spawner.h"
#include "battle/level/wave_tally.h"
#include "battle/route/battle_route.h"
#include "battle/weapons/equip_attribute_class_dic.h"
#include "battle/weapons/equip_attribute_host.h"
#include "engine/core/math.h"
#include "framework/pool/reference_pool.h"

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
class EntityDataBoom;
class EntityDataShock;
class EntityDataTrap;
class EntityLoader;
class EntityUnitLogicBase;
class IBattlingDisplay;
class LevelManager;

class LevelControl : public fw::IReference, public IEquipAttributeHost {
 public:
  static constexpr float kFocusFireHoldTouch = 1.5f;
  static constexpr float kFocusFireHoldMouse = 2.0f;

  // --- fields, in the order the battle keeps them ---
  EntityLoader* entityLoader = nullptr;
  float previousGameSpeed = 1;
  static constexpr float monsterBornRadius = 1;
  // Every spawned monster's health times this (1 in the game; the stress benchmark fills the
  // field with a large one).
  float monsterHealthScale = 1;
  bool shouldCheckBattlingInit = false;
  IBattlingDisplay* uIBattlingForm = nullptr;
  // The train's units in carriage order (0 = the captain's head), as handles: a unit hidden
  // since (and perhaps shown again as something else) reads as none.
  std::vector<ShownHandle<EntityUnitLogicBase>> currentUnitList;
  std::map<int, EntityUnitLogicBase*> dicEquipSerial2Unit;  // made at battle start, never filled
  LevelType currentLevelType = LevelType::None;
  Data::StageData* currentStage = nullptr;
  // The waves: currentStageWaveIndex, currentSpawnConfig, currentWaveDifficulty, totalMonsterNum,
  // spawnedMonsterNum and createMonsterDuration (level_control_waves.cpp).
  WaveSpawner waveSpawner;
  std::array<bool, 4> levelProgress{};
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
  UnitTally unitTally;        // this battle's figures of the train and its shots
  MonsterTally monsterTally;  // this battle's figures of the monsters
  WaveTally waveTally;        // this battle's coins, spawns, kills, level-ups and picks
  // The weapon families' attribute sets of this battle, 100 to 110, and the carriage kinds and
  // carriages the gained buffs added (level_control_buff_pool.cpp).
  EquipAttributeMap CurrentEquipsAttribute;
  int BuffCarriageTypeNum = 0;
  int BuffCarriageNum = 0;
  // The random stream of the level-up offers.
  static constexpr const char* kOffersStream = "offers";
  // Where the battle's events go as lines ("hit ...", "destroyed ...", ...); the simulator's log.
  std::function<void(const std::string&)> battleEventSink;
  void BattleEvent(const std::string& what) const {
    if (battleEventSink) battleEventSink(what);
  }
  // The random stream of damage rolls (criticals) of every hit.
  static constexpr const char* kDamageStream = "battle.damage";
  // The registered logic class of the floating numbers.
  static constexpr const char* kNumberWordsLogicClass = "Ombrel.EntityNumberWords";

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
  // Acts once per battle: only while it runs (or waits for Battling).
  void SettleLevel(bool isWin);
  void InitMapCoins();
  // The win: after the last wave is fully spawned, the death that leaves no monster.
  void CheckBattlingWin();

  // --- the route ---
  eng::Vec2 CalculatePos(float levelProgress) const;
  RoutePlace CalculateCarriagePosAndRot(int carriageIndex) const;
  // Route progress levelMoveTime / levelAllTime (slightly above 1 once the route has ended).
  float RouteProgress() const { return levelMoveTime / levelAllTime; }
  const BattleRoute& route() const { return route_; }

  // --- the train ---
  void CreateTrainHead(eng::Vec2 pos);
  // A carriage of a weapon, placed at the next free place; it joins the train once shown.
  void CreateTrainCarriage(int equipId) override;
  void OnTrainShowed(EntityUnitLogicBase* unit);

  // --- the battle serial ---
  // Each battle start takes a new serial. What a battle asks for later (a skeleton load, a
  // volley, a number) acts only while that battle is current and not settled.
  int BattleSerial() const { return battleSerial_; }
  // (A settled battle stays settled when the settlement form returns the controller to Stop.)
  bool IsBattleLive(int serial) const { return serial == battleSerial_ && serial != endedSerial_; }

  // --- services for the battle's entities ---
  void HideEntity(int entityId);
  EntityUnitLogicBase* FindNearestCarriage(eng::Vec2 startPos) const;
  // Units and their shots (level_control_services_units.cpp).
  // The shot's entity stands turned by rotation degrees (a ray laid along its direction).
  void CreateUnitBallistic(BallisticContextPtr ballisticContext, eng::Vec2 startPos,
                           eng::Vec2 targetPos,
                           std::function<void(EntityLogicEx*)> onShowSuccess = nullptr,
                           float rotation = 0);
  void CreateNumberWordsEntity(eng::Vec2 startPos, std::string text, eng::Color textColor);
  // The nearest available monster by the gap between its circle and the carriage's box (the
  // earlier one of equal gaps), or (none, -1).
  std::pair<EntityMonsterLogicBase*, float> FindNearestMonster(
      const EntityUnitLogicBase* carriage) const;
  // (carriage position - monster position, the gap between the monster's circle and the box).
  std::pair<eng::Vec2, float> CalculateVector2FromMonsterToCarriage(
      const EntityMonsterLogicBase* monster, const EntityUnitLogicBase* carriage) const;
  // A loss when every unit of the train is destroyed at once.
  void CheckBattlingFail();
  // Monsters (level_control_services_monsters.cpp): one spawned at distance 1 from the centre
  // (health times the stage's factor, and the wave's for a normal one); a dead one taken off the
  // table and hidden; one picked at random (within range of a point); a ranged monster's spit.
  // Answers the monster's entity serial id, or -1 when none is spawned.
  int CreateMonster(int monsterId, bool isNormal);
  void RemoveMonster(int entityGId);
  EntityMonsterLogicBase* FindRandomMonster(const std::vector<int>* ignoreMonsterIdList) const;
  EntityMonsterLogicBase* FindRandomMonster(eng::Vec2 centerPos, float range,
                                            const std::vector<int>* ignoreMonsterIdList) const;
  void CreateMonsterBallistic(MonsterBallisticDataPtr monsterBallisticData, eng::Vec2 startPos,
                              eng::Vec2 targetPos);
  // Experience of a kill: at most one level-up per call, which pauses and offers buffs.
  void AddExp(int value);
  void SelectBuff();
  // The buff pool (level_control_buff_pool.cpp): the chosen buffs recorded, counted, listed, the
  // pool filtered anew and each buff passed to every attribute set.
  void FinishSelectBuff(const std::vector<Data::BuffData*>& SelectBuffDataList);
  // The buff choice form's answer: the pick recorded; the next queued offer, or the battle resumed.
  void OnBuffChosen(const std::vector<Data::BuffData*>& chosen);
  void BuffPoolingInit();
  bool CheckBuffCanIntoPool(const Data::BuffData& buffData) const;
  bool CheckBuffUseful(int buffId, GainedBuff& buffValue) const override;
  // An offer is on screen (its pick not recorded yet), and level-ups wait behind it.
  bool IsOfferOpen() const { return offerOpen_; }
  int PendingOffers() const { return pendingOffers_; }
  // The registered logic class of the monster projectile.
  static constexpr const char* kMonsterBallisticLogicClass = "Ombrel.EntityMonsterBallisticObject";
  // Blasts, shocks and traps (level_control_services_effects.cpp): shown from a filled record
  // (given back to the pool when the battle has ended); the radius hit of blasts and traps.
  void CreateBoom(EntityDataBoom* record);
  void CreateShock(EntityDataShock* record);
  void CreateTrap(EntityDataTrap* record);
  void ExplodeOnHit(eng::Vec2 centerPos, float explodeSize, const DamageContextPtr& damageContext,
                    const AreaHitTrigger& hitTrigger);
  DamageContextPtr GetEquipDamageContext(int equipId) const;
  BallisticContextPtr GetEquipBallisticContext(int equipId) const;
  bool IsPosInCamera(eng::Vec2 pos) const;

  // The units of the train that are shown now, in carriage order.
  std::vector<EntityUnitLogicBase*> Units() const;

  // The world the battle's scene objects live in (from the level manager).
  eng::World* world() const;

 private:
  void ResetRunningData();
  // The threshold steps of the route's progress: the coins, the elite, the boss.
  void UpdateLevelProgress();
  void CollectMapCoin(int index);
  // A monster spawned and entered in the tally.
  void SpawnMonster(int monsterId, MonsterKind kind);
  bool BattleUnderWay() const;
  // Builds a unit of the weapon (the captain's power as the head's attack), loads its skeleton
  // and shows it while the battle that asked is still live.
  void ShowTrainUnit(int equipId, eng::Vec2 pos, float rotation, bool isHead);
  void ReleaseTouch(float hold, bool finishes);
  bool IsOverWidget(int64_t pointerId) const;
  double RealTimeSinceStartup() const;
  template <class F>
  void ForEachPauseable(F&& f);

  BattleRoute route_;
  int battleSerial_ = 0;
  int endedSerial_ = 0;  // the serial of the last battle that reached Settlement or Stop
  std::array<int, 3> mapCoinSerials_{-1, -1, -1};
  bool offerOpen_ = false;
  int pendingOffers_ = 0;
};

}  // namespace Ombrel
