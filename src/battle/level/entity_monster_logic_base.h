#pragma once
// A monster of the battle. Shown from its spawn record, it picks the nearest standing carriage
// every frame, walks at it in each fixed physics step (by the velocity it sets), and when the
// carriage's box lies within its range and its strike has cooled down it plays its attack clip;
// every "attack" event of the clip strikes (melee: the carriage takes the hit; ranged: a spit is
// launched). The train's shots, blasts and traps call ReceiveDamage; at no health it dies once.
// The statuses it carries (burn, slow, stun, freeze, ...) age with battle time and rebuild its
// stats; the limiting ones hold it still and freeze its skeleton.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "base/util/bi_or_f.h"
#include "battle/level/entity_logic_with_level_control.h"
#include "battle/level/shown_handle.h"
#include "battle/records/battle_enums.h"
#include "battle/records/battle_record_types.h"
#include "battle/statuses/buff.h"
#include "battle/statuses/buff_table.h"
#include "engine/core/math.h"
#include "framework/fsm/fsm.h"
#include "shell/framework/entity/pause.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
class Slot;
class TrackEntry;
class Transform;
struct EventData;
}  // namespace eng

namespace Ombrel {

class EntityDataMonster;
class EntityUnitLogicBase;

// Requests to change state, consumed by the states.
struct UnitFsmStateToggles {
  bool Strike2Move = false;
  bool Move2Strike = false;
  bool Strike2Idle = false;
  bool Idle2Strike = false;
  bool Idle2Move = false;
};

class EntityMonsterLogicBase : public EntityLogicWithLevelControl, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityMonsterLogicBase"; }
  static constexpr const char* kLogicClass = "Ombrel.EntityMonsterLogicBase";
  // The random stream of looks that change no outcome (where a damage number rises).
  static constexpr const char* kCosmeticStream = "battle.cosmetic";
  using MonsterFsm = fw::Fsm<EntityMonsterLogicBase>;
  using MonsterState = fw::FsmState<EntityMonsterLogicBase>;
  using PreferenceActions = std::map<EnumPreferenceEffect, std::function<void()>>;

  // --- fields, in the order the monster keeps them ---
  BuffTable currentBuffDic;  // the statuses it carries, in the order they were laid
  EntityDataMonster* entityDataMonster = nullptr;
  MonsterFsm* fsm = nullptr;
  std::vector<MonsterState*> stateList;
  UnitFsmStateToggles stateToggles;
  eng::Rigidbody2D* rig = nullptr;
  BIorF maxHealth;
  BIorF health;
  eng::Transform* baseTransform = nullptr;           // "base_monster"
  eng::CircleCollider2D* monsterCollider = nullptr;  // the body circle, tagged "Monster"
  eng::SkeletonAnimation* monsterSkeleton =
      nullptr;  // "base_monster/monster_skeleton"; carries the sorting order
  std::vector<eng::Slot*> unitSkeletonAtkSlots;  // "bullet_pos", "bullet_pos2", ...: launch points
  eng::Transform* headPoint = nullptr;           // head_point - tail_point: the facing axis
  eng::Transform* tailPoint = nullptr;
  eng::Transform* beHitPoint = nullptr;                     // where blasts measure and numbers rise
  eng::Transform* effects = nullptr;                        // holds the status skeletons
  std::vector<eng::SkeletonAnimation*> effectSkeletonList;  // "freeze", "palsy", "stun", "burn"
  PreferenceActions preferenceStart, preferenceTrigger, preferenceLast, preferenceEnd;
  float strikeDuration = 0;  // strike cooldown left, seconds of battle time
  float currentMoveSpeed = 0;
  int atkEventCount = 0;  // "attack" events since the show
  ShownHandle<EntityUnitLogicBase> targetCarriage;

  // --- the entity hooks ---
  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  // The walk, in each fixed physics step.
  void FixedUpdate(float step) override;

  // --- pause ---
  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override;

  // --- behaviour ---
  void FindTargetCarriage();
  EntityUnitLogicBase* TargetCarriage() const;
  bool IsCanStrike() const;
  void PlayMove();
  void PlayStrike();
  void StopStrike();
  void StrikePlayer();
  // One hit; true when the monster died of it. A monster already dead, hidden or without its
  // record takes nothing and shows no number. (Virtual for the tests' stand-in monsters.)
  virtual bool ReceiveDamage(const DamageContextPtr& damageContext);
  void MonsterDie();
  void OnUnitEvent(eng::TrackEntry& entry, const eng::EventData& e);
  void OnUnitAnimationComplete(eng::TrackEntry& entry);

  // --- the state machine ---
  void CreateFsm();
  void AddFsmState();
  void StartFsm();
  void DestroyFsm();

  // --- statuses ---
  void InitBuffDic();
  void InitPreferenceEffect();
  // Lays a status: a tag already carried is refreshed to the new duration and stacked up to its
  // limit (the carried object stays); a new tag joins the table.
  void AddBuff(const BuffPtr& buff);
  void RemoveBuff(const BuffPtr& buff);
  // Ages every status by deltaTime of battle time and runs the ticks due; expired ones go after.
  void UpdateBuff(float deltaTime);
  void TriggerBuff(const BuffPtr& buff);
  // The stats rebuilt from a copy at base rates plus the merged effects of every status.
  void UpdateBuffEffects();
  bool CanHitBuffTrigger(const BuffPtr& buff, const DamageContext& damageContext) const;
  BuffPtr GetBuff(BuffTag buffTag) const { return currentBuffDic.Find(buffTag); }
  std::vector<BuffClassification> GetBuffClassifications() const;
  void RemoveBuffByClassification(BuffClassification buffClassification);
  bool IsInMoveLimitBuff() const;
  bool IsInStrikeLimitBuff() const { return IsInMoveLimitBuff(); }

  // --- as the units, shots and controller see it ---
  EntityDataMonster* EntityDataMonsterRecord() const { return entityDataMonster; }
  // The monster's stats of this show (none before its show or with a wrong record).
  BattlingMonster* Battling() const;
  // The float part of the health left.
  virtual float HealthValue() const { return health.f; }
  eng::Vec2 HitPointPosition() const;
  float ColliderRadius() const;
  bool IsDead() const;

 private:
  void RunPreference(const PreferenceActions& actions, EnumPreferenceEffect preference);
  void SetSkeletonFrozen(bool frozen);
  void SubscribeSkeleton();
  void UnsubscribeSkeleton();

  bool isPause_ = false;
  bool dying_ = false;
  int eventListener_ = 0;
  int completeListener_ = 0;
};

}  // namespace Ombrel
