/*
 * Runs a monster from its show to its death. Each frame picks a target, cools the strike down and
 * raises toggles for the state machine, while the physics step turns the target into a velocity.
 * Events of the attack clip become strikes, and incoming hits pass through the carried statuses
 * before they reach the health and, at zero, the death. A show sets up the skeleton listeners and
 * the machine, and the hide takes both down again, so the two must stay paired.
 */
#include "battle/level/entity_monster_logic_base.h"

#include <cmath>

#include "base/util/int_string_utility.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/level/monster_states.h"
#include "battle/records/battling_monster.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_monster.h"
#include "battle/records/monster_ballistic_data.h"
#include "data/stores/combat/monster_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random/random_streams.h"
#include "engine/skeleton/skeleton_animation.h"
#include "fmt/format.h"
#include "framework/core/framework_module.h"
#include "framework/fsm/fsm_manager.h"
#include "framework/log/log.h"
#include "framework/pool/reference_pool.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {

constexpr const char* kMove = "move";
constexpr const char* kAttack = "attack";

}  // namespace

// A part missing from the object leaves its pointer null, and the code below tests these pointers
// before using them.
void EntityMonsterLogicBase::OnInit(void* userData) {
  EntityLogicWithLevelControl::OnInit(userData);
  rig = gameObject().GetComponent<eng::Rigidbody2D>();
  monsterCollider = gameObject().GetComponent<eng::CircleCollider2D>();
  baseTransform = ChildTransform("base_monster");
  eng::GameObject* skeletonObject = gameObject().Find("base_monster/monster_skeleton");
  monsterSkeleton =
      skeletonObject ? skeletonObject->GetComponent<eng::SkeletonAnimation>() : nullptr;
  headPoint = ChildTransform("base_monster/head_point");
  tailPoint = ChildTransform("base_monster/tail_point");
  beHitPoint = ChildTransform("base_monster/be_hit_point");
  effects = ChildTransform("base_monster/monster_skeleton/effects");
}

// The pointer is borrowed: UpdateBuffEffects swaps in a new stats object, so fetch it again after
// any call that may lay or remove a status.
BattlingMonster* EntityMonsterLogicBase::Battling() const {
  return entityDataMonster ? entityDataMonster->BattlingMonster.get() : nullptr;
}

eng::Vec2 EntityMonsterLogicBase::HitPointPosition() const {
  return beHitPoint ? beHitPoint->position() : transform().position();
}

float EntityMonsterLogicBase::ColliderRadius() const {
  return monsterCollider ? monsterCollider->radius() : 0;
}

// Exactly zero counts as dead, so a monster whose record was rejected in OnShow, with its health
// set to 0, also refuses damage.
bool EntityMonsterLogicBase::IsDead() const {
  return health.IsBig() ? sgn(health.bi) <= 0 : health.f <= 0;
}

void EntityMonsterLogicBase::ApplyGameSpeed() {
  if (!levelControl) return;
  isPause_ = levelControl->levelBattlingData.isPause;
  if (monsterSkeleton) monsterSkeleton->timeScale = levelControl->levelBattlingData.gameSpeed;
}

void EntityMonsterLogicBase::OnShow(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  entityDataMonster = dynamic_cast<EntityDataMonster*>(m_EntityData);
  // Reset for a reused object; left true, it would make MonsterDie return at once and the monster
  // could not die in this show.
  dying_ = false;
  if (!entityDataMonster || !entityDataMonster->BattlingMonster || !levelControl) {
    entityDataMonster = nullptr;
    health = maxHealth = BIorF(0);
    fw::Log::Error("Entity enemy '{0}' entity data invaild.", Id());
    return;
  }
  // The callback runs before health, statuses and the state machine are set for this show, so it
  // must not rely on them.
  if (entityDataMonster->OnShowSuccess) entityDataMonster->OnShowSuccess(this);
  InitPreferenceEffect();
  InitBuffDic();
  ApplyGameSpeed();
  atkEventCount = 0;
  strikeDuration = 0;
  stateToggles = {};
  maxHealth = health = entityDataMonster->BattlingMonster->MaxHealth;
  unitSkeletonAtkSlots.clear();
  if (monsterSkeleton) {
    // A monster hidden while stunned left this scale at 0, because OnHide clears the statuses
    // without thawing the skeleton; without the reset it would come back motionless.
    if (eng::AnimationState* state = monsterSkeleton->animationState()) state->timeScale = 1;
    SubscribeSkeleton();
    if (eng::Skeleton* skeleton = monsterSkeleton->skeleton()) {
      if (eng::Slot* first = skeleton->FindSlot("bullet_pos"))
        unitSkeletonAtkSlots.push_back(first);
      // Numbering starts at 2 and stops at the first gap: with bullet_pos2 and bullet_pos4
      // present, the latter is not collected.
      for (int n = 2;; ++n) {
        eng::Slot* next = skeleton->FindSlot(fmt::format("bullet_pos{}", n));
        if (!next) break;
        unitSkeletonAtkSlots.push_back(next);
      }
    }
  }
  // Comes before CreateFsm, which starts the machine in the move state at once.
  FindTargetCarriage();
  CreateFsm();
}

void EntityMonsterLogicBase::OnHide(bool isShutdown, void* userData) {
  // A hidden monster leaves the battle's table (a settlement hides monsters that never died), so
  // nothing reaches it through the table while it waits in the pool.
  if (levelControl) {
    auto& monsters = levelControl->levelBattlingData.dicMonsters;
    auto it = monsters.find(Id());
    // The entry may already be gone or belong to another object under the same id; then neither
    // the table nor the tally changes, so a removal is not counted twice here.
    if (it != monsters.end() && it->second == this) {
      monsters.erase(it);
      levelControl->monsterTally.OnRemoved();
    }
  }
  // The listeners capture this object; left in place, they would be joined by a second pair at the
  // next show and each attack event would strike twice.
  UnsubscribeSkeleton();
  DestroyFsm();
  if (rig) rig->SetVelocity({});
  currentBuffDic.Clear();
  entityDataMonster = nullptr;
  targetCarriage = {};
  unitSkeletonAtkSlots.clear();
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

void EntityMonsterLogicBase::SubscribeSkeleton() {
  eng::AnimationState* state = monsterSkeleton ? monsterSkeleton->animationState() : nullptr;
  if (!state) return;
  // The returned ids are kept for UnsubscribeSkeleton, where 0 stands for no subscription.
  eventListener_ = state->Event.Add(
      [this](eng::TrackEntry& entry, const eng::EventData& e) { OnUnitEvent(entry, e); });
  completeListener_ =
      state->Complete.Add([this](eng::TrackEntry& entry) { OnUnitAnimationComplete(entry); });
}

void EntityMonsterLogicBase::UnsubscribeSkeleton() {
  eng::AnimationState* state = monsterSkeleton ? monsterSkeleton->animationState() : nullptr;
  if (state && eventListener_) state->Event.Remove(eventListener_);
  if (state && completeListener_) state->Complete.Remove(completeListener_);
  eventListener_ = completeListener_ = 0;
}

void EntityMonsterLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicWithLevelControl::OnUpdate(elapseSeconds, realElapseSeconds);
  if (isPause_ || !entityDataMonster || !levelControl) return;
  const float gs = levelControl->levelBattlingData.gameSpeed;
  // Monsters lower on the screen draw in front; their status skeletons one step further.
  const int order = -static_cast<int>(transform().position().y * 1000);
  // A monster at y = -2 gets order 2000 and one at y = 1.5 gets -1500.
  if (monsterSkeleton) monsterSkeleton->order = order;
  for (eng::SkeletonAnimation* skeleton : effectSkeletonList) skeleton->order = order + 1;

  FindTargetCarriage();
  // The cooldown runs in every state, scaled by game speed, and simply goes on below zero until
  // PlayStrike sets it again.
  strikeDuration -= gs * elapseSeconds;
  MonsterState* current = fsm ? fsm->CurrentState() : nullptr;
  const bool canStrike = IsCanStrike();
  // Only requests are raised here; the states carry them out. An idle monster in range whose
  // cooldown still runs matches neither branch and stays idle.
  if (strikeDuration <= 0 && canStrike) {
    if (dynamic_cast<MonsterMoveState*>(current))
      stateToggles.Move2Strike = true;
    else if (dynamic_cast<MonsterIdleState*>(current))
      stateToggles.Idle2Strike = true;
  } else if (!canStrike && dynamic_cast<MonsterIdleState*>(current)) {
    // A stunned idle monster comes here as well, since IsCanStrike is false for it; once in the
    // move state it is held still by FixedUpdate.
    stateToggles.Idle2Move = true;
  }
  // Kept last because a tick may kill and hide the monster, after which the record and target used
  // above are gone.
  UpdateBuff(gs * elapseSeconds);
}

void EntityMonsterLogicBase::FixedUpdate(float) {
  if (!rig) return;
  EntityUnitLogicBase* target = TargetCarriage();
  const BattlingMonster* stats = Battling();
  const bool walking = fsm && dynamic_cast<MonsterMoveState*>(fsm->CurrentState());
  // The body keeps its last velocity until it is set again, so every reason to stand still has to
  // write zero; a bare return would let the monster slide on.
  if (isPause_ || !stats || !levelControl || !target || !walking || IsInMoveLimitBuff()) {
    rig->SetVelocity({});
    return;
  }
  auto [dir, gap] = levelControl->CalculateVector2FromMonsterToCarriage(this, target);
  // A gap of zero or less means the monster has reached the carriage, even when its strike is
  // still cooling down.
  if (gap <= 0) {
    rig->SetVelocity({});
    return;
  }
  const float gs = levelControl->levelBattlingData.gameSpeed;
  // A direction of almost no length cannot be normalized meaningfully, so it yields no motion.
  const eng::Vec2 heading = dir.Length() < 1e-5f ? eng::Vec2{} : dir.Normalized();
  // With MoveSpeed 2, a rate of 0.5, a distance rate of 1 and game speed 2, the body moves at 2
  // units per second.
  rig->SetVelocity(heading * (stats->MoveSpeed * stats->MoveSpeedRate *
                              levelControl->levelDistanceSpeedRate * gs));
  if (headPoint && tailPoint) {
    // The axis is taken in local space, so the angle is a full rotation that is set, not added; an
    // axis already pointing along dir gives 0.
    const eng::Vec2 axis = headPoint->localPosition() - tailPoint->localPosition();
    transform().SetRotation(eng::Vec2::SignedAngle(axis, dir));
  }
}

EntityUnitLogicBase* EntityMonsterLogicBase::TargetCarriage() const { return targetCarriage.Get(); }

// Without a controller or a carriage the target becomes empty, which stops both walking and
// striking.
void EntityMonsterLogicBase::FindTargetCarriage() {
  targetCarriage = ShownHandle<EntityUnitLogicBase>(
      levelControl ? levelControl->FindNearestCarriage(transform().position()) : nullptr);
}

// Answers for range and statuses only; OnUpdate adds the cooldown. The limit is inclusive: a Range
// of 1.5 reaches a carriage at a gap of exactly 1.5.
bool EntityMonsterLogicBase::IsCanStrike() const {
  EntityUnitLogicBase* target = TargetCarriage();
  const BattlingMonster* stats = Battling();
  if (IsInStrikeLimitBuff() || !target || !stats || !levelControl) return false;
  return stats->Range >= levelControl->CalculateVector2FromMonsterToCarriage(this, target).second;
}

void EntityMonsterLogicBase::PlayMove() {
  eng::AnimationState* state = monsterSkeleton ? monsterSkeleton->animationState() : nullptr;
  if (!state) return;
  if (eng::TrackEntry* entry = state->SetAnimation(0, kMove, true))
    if (const BattlingMonster* stats = Battling()) entry->timeScale = stats->MoveSpeed;
}

// The cooldown starts with the clip, not with the hit, and is set before the skeleton is tested,
// so a monster without one still waits. A base of 2 seconds at rate 1.25 gives 1.6; a rate of 0 or
// less falls back to the base and avoids the division.
void EntityMonsterLogicBase::PlayStrike() {
  if (const BattlingMonster* stats = Battling())
    strikeDuration = stats->AttackSpeedRate > 0 ? stats->AttackDurationBase / stats->AttackSpeedRate
                                                : stats->AttackDurationBase;
  eng::AnimationState* state = monsterSkeleton ? monsterSkeleton->animationState() : nullptr;
  if (!state) return;
  // No blending from the walk: the attack pose shows from its first frame.
  if (eng::TrackEntry* entry = state->SetAnimation(0, kAttack, false)) entry->mixDuration = 0;
}

void EntityMonsterLogicBase::StopStrike() {
  eng::AnimationState* state = monsterSkeleton ? monsterSkeleton->animationState() : nullptr;
  if (state) state->SetAnimation(0, kMove, true);
}

void EntityMonsterLogicBase::OnUnitEvent(eng::TrackEntry& entry, const eng::EventData& e) {
  // Both names must match, so an event of another clip does not strike. A clip with two attack
  // events strikes twice in one play.
  if (entry.animationName() != kAttack || e.name != kAttack) return;
  ++atkEventCount;
  StrikePlayer();
}

void EntityMonsterLogicBase::OnUnitAnimationComplete(eng::TrackEntry& entry) {
  // The looping walk completes as well, once per round; without the name test it would keep
  // raising the request to leave a strike.
  if (entry.animationName() == kAttack) stateToggles.Strike2Move = true;
}

// The target is the one held when the event fires, not when the clip began, so a hit may land on a
// carriage that became the nearest during the swing.
void EntityMonsterLogicBase::StrikePlayer() {
  const BattlingMonster* stats = Battling();
  EntityUnitLogicBase* target = TargetCarriage();
  if (!stats || !target || !levelControl) return;
  // A positive ProjectileSpeed makes the monster ranged; zero or less makes it melee.
  if (stats->ProjectileSpeed > 0) {
    if (!stats->MonsterData) return;
    auto data = std::make_shared<MonsterBallisticData>(*stats->MonsterData);
    data->DamageContext = std::make_shared<DamageContext>();
    data->DamageContext->SetSourceInfo(*stats, BIorF(1));
    eng::Vec2 start = !unitSkeletonAtkSlots.empty() && monsterSkeleton
                          ? monsterSkeleton->SlotWorldPosition(*unitSkeletonAtkSlots.front())
                          : transform().position();
    // The shot is given the carriage's position at launch and leaves from the first slot found, or
    // from the monster's own position without one.
    levelControl->CreateMonsterBallistic(data, start, target->transform().position());
    return;
  }
  auto damage = std::make_shared<DamageContext>();
  damage->SetSourceInfo(*stats, BIorF(1));
  target->ReceiveDamage(damage);
}

// True comes back only from the hit that emptied the health, so a caller can count a kill once.
bool EntityMonsterLogicBase::ReceiveDamage(const DamageContextPtr& damageContext) {
  const BattlingMonster* stats = Battling();
  if (!damageContext || !stats || !Available() || !levelControl || IsDead()) return false;
  damageContext->SetTargetInfo(*stats, health);
  // Works on a snapshot because a hit trigger may lay or remove statuses while the loop runs. A
  // stacked effect counts in proportion: value 0.1 at an overlayCount of 3 is added as 0.3.
  for (const BuffPtr& buff : currentBuffDic.Snapshot()) {
    if (buff->buffTriggerType != BuffTriggerType::Hit || !CanHitBuffTrigger(buff, *damageContext))
      continue;
    for (const EffectValueInfo& effect : buff->buffEffectList)
      damageContext->SetExtraDamageInfo(EffectValueInfo(
          effect.effectType, effect.value * BIorF(buff->overlayCount), effect.calculateType));
    if (buff->hitTrigger) buff->hitTrigger(levelControl, this, buff->hitTriggerDamageContext);
    // A hit trigger's own damage may have killed the monster meanwhile.
    if (IsDead() || !Available()) return false;
  }
  BIorF damage =
      damageContext->CalculateDamage(eng::RandomStreams::Get(LevelControl::kDamageStream));
  // Only the number shown is cut to a whole: float damage of 12.9 appears as 12 while the health
  // loses 12.9.
  const BigInteger whole =
      damage.IsBig() ? damage.bi : BigInteger(std::trunc(static_cast<double>(damage.f)));
  // Looks draw from their own stream, so they do not shift the rolls of the damage stream.
  const float offset = eng::RandomStreams::Get(kCosmeticStream).Range(-0.1f, 0.1f);
  levelControl->CreateNumberWordsEntity(HitPointPosition() + eng::Vec2{offset, 0},
                                        IntStringUtility::BigIntegerToString02(whole),
                                        eng::Color{1, 0, 0, 1});
  // The tallies count health really lost: with 30 left, a hit of 50 leaves -20, which is raised to
  // 0, and 30 is recorded.
  const double before = health.IsBig() ? BigIntegerToDouble(health.bi) : health.f;
  health = health - damage;
  const double after = health.IsBig() ? BigIntegerToDouble(health.bi) : health.f;
  levelControl->monsterTally.OnDamageTaken(before - std::max(after, 0.0));
  levelControl->unitTally.OnMonsterDamaged(damageContext->sourceEquipId, damageContext->path,
                                           before - std::max(after, 0.0), damageContext->critical);
  if (!IsDead()) return false;
  levelControl->unitTally.OnMonsterKilled(damageContext->sourceEquipId);
  MonsterDie();
  return true;
}

// Dies once per show: a killed trigger that leads back here while the first call still runs finds
// dying_ set and returns.
void EntityMonsterLogicBase::MonsterDie() {
  if (dying_ || !levelControl) return;
  dying_ = true;
  const BattlingMonster* stats = Battling();
  // Copied out first, because the calls below may replace or drop the record that stats points
  // into.
  const int exp = stats ? stats->Exp : 0;
  const int monsterId = stats ? stats->MonsterId : 0;
  if (GameEntry::Sound) SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_EnemyDie);
  LevelControl* control = levelControl;
  control->monsterTally.OnKilled(exp);
  control->BattleEvent(fmt::format("killed monster {} ({})", Id(), monsterId));
  control->AddExp(exp);
  // The triggers run while the monster is still in the battle's table, so they can use its place
  // and state; RemoveMonster must therefore stay last.
  for (const BuffPtr& buff : currentBuffDic.Snapshot())
    if (buff->monsterKilledTrigger)
      buff->monsterKilledTrigger(control, this, buff->killedTriggerDamageContext);
  control->RemoveMonster(Id());
}

// Any earlier machine is taken down first, so a repeated call does not leak its states.
void EntityMonsterLogicBase::CreateFsm() {
  DestroyFsm();
  AddFsmState();
  fsm = fw::ModuleRegistry::Get<fw::FsmManager>().CreateFsm<EntityMonsterLogicBase>(
      gameObject().name(), this, stateList);
  StartFsm();
}

// The monster owns these states and the machine only uses them; DestroyFsm gives them back to the
// reference pool.
void EntityMonsterLogicBase::AddFsmState() {
  stateList = {MonsterMoveState::Create(), MonsterStrikeState::Create(),
               MonsterIdleState::Create()};
}

void EntityMonsterLogicBase::StartFsm() {
  if (fsm) fsm->Start<MonsterMoveState>();
}

// The machine goes before its states, so none returns to the pool while the machine may still call
// it. TryGet allows for a manager that is already gone, in which case the states are still
// released. A second call finds nothing to do.
void EntityMonsterLogicBase::DestroyFsm() {
  if (fsm) {
    if (auto* manager = fw::ModuleRegistry::TryGet<fw::FsmManager>()) manager->DestroyFsm(fsm);
  }
  for (MonsterState* state : stateList) fw::ReferencePool::Release(state);
  stateList.clear();
  fsm = nullptr;
}

}  // namespace Ombrel
