/*
 * Drives one carriage and its weapon, frame by frame, between OnShow and OnHide. OnShow takes the
 * spawn record, rebuilds the weapon's skeleton and hooks its animation callbacks; OnHide undoes
 * this. OnUpdate picks an aim point, turns the weapon and starts the attack clip, but the shot
 * itself leaves later, when the clip's event reaches Atk through OnUnitEvent. InAttackState links
 * the two halves: it is raised when the clip starts and dropped by OnUnitAnimationComplete or by
 * destruction. ReceiveDamage can switch the unit into the destroyed state, where OnUpdate does
 * nothing but run down the cooldown and the repair.
 */
#include "battle/level/entity_unit_logic_base.h"

#include <algorithm>

#include "base/assets/sprite_load_manage.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_unit.h"
#include "battle/route/battle_route.h"
#include "battle/route/camera_control.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random_streams.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "fmt/format.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {

constexpr const char* kAttack = "attack";
constexpr const char* kIdle = "idle";
constexpr const char* kMove = "move";

void PlayBattleSound(EnumSound sound) {
  if (GameEntry::Sound) SoundExtension::PlaySound(GameEntry::Sound, sound);
}

// Gives null when either the child or the component on it is absent, which is why the skeletons
// and the health bar are tested before use throughout the class.
template <class T>
T* ChildComponent(const eng::GameObject& root, std::string_view path) {
  eng::GameObject* child = root.Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void EntityUnitLogicBase::OnInit(void* userData) {
  EntityLogicWithLevelControl::OnInit(userData);
  carriageCollider = gameObject().GetComponent<eng::BoxCollider2D>();
  carriageSkeleton = ChildComponent<eng::SkeletonAnimation>(gameObject(), "carriage_skeleton");
  healthFill = ChildComponent<eng::SpriteRenderer>(gameObject(), "carriage_skeleton/health/fill");
  unitSkeleton = ChildComponent<eng::SkeletonAnimation>(gameObject(), "unit_skeleton");
}

BattlingUnit* EntityUnitLogicBase::Battling() const {
  return entityDataUnit ? entityDataUnit->BattlingUnit.get() : nullptr;
}

// Copies the controller's pause flag and speed into this unit. A gameSpeed of 0 freezes the
// weapon's clip, and with it the attack event and the completion that OnUpdate waits for. Only the
// weapon's skeleton is scaled here, not the carriage's.
void EntityUnitLogicBase::ApplyGameSpeed() {
  if (!levelControl) return;
  isPause_ = levelControl->levelBattlingData.isPause;
  if (unitSkeleton) unitSkeleton->timeScale = levelControl->levelBattlingData.gameSpeed;
}

void EntityUnitLogicBase::OnShow(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  entityDataUnit = dynamic_cast<EntityDataUnit*>(m_EntityData);
  // A null entityDataUnit marks the unit as not usable: OnUpdate returns early and Battling()
  // gives null, so a show with a bad record neither attacks nor takes damage.
  if (!entityDataUnit || !entityDataUnit->BattlingUnit) {
    entityDataUnit = nullptr;
    fw::Log::Error("Entity unit '{0}' entity data invaild.", Id());
    return;
  }
  ApplyGameSpeed();
  // Clears what the previous show may have left behind, since the same object can be shown again
  // after OnHide.
  InDestroyed = InAttackState = forceControl = false;
  targetMonster = nullptr;
  targetMonsterId = -1;
  targetAtkPos = {};
  flashLeft_ = 0;
  if (carriageSkeleton && carriageSkeleton->animationState()) {
    // A unit that joins after the route has ended starts with the idle clip, as there is no
    // movement left to animate.
    bool moving = !levelControl || levelControl->levelMoveTime < levelControl->levelAllTime;
    carriageSkeleton->animationState()->SetAnimation(0, moving ? kMove : kIdle, true);
  }
  SetHealthFill(kHealthSprite, 1);
  if (unitSkeleton) unitSkeleton->gameObject().SetActive(true);
  if (entityDataUnit->OnShowSuccess) entityDataUnit->OnShowSuccess(this);
  SpecialBulletCount = -1;

  unitSkeletonAtkSlots.clear();
  if (unitSkeleton) {
    // The new skeleton data has to be in place before Initialize(true), and the listeners and
    // slots are fetched after it, so that they belong to the skeleton this show uses.
    unitSkeleton->SetSkeletonData(entityDataUnit->UnitSkeletonData);
    unitSkeleton->UseFillMaterial();
    unitSkeleton->startAnimation = kIdle;
    unitSkeleton->startLoop = true;
    unitSkeleton->Initialize(true);
    // Sets the speed again after the rebuild, so the weapon starts at the battle's current speed
    // whatever Initialize did to the time scale.
    ApplyGameSpeed();
    if (eng::AnimationState* state = unitSkeleton->animationState()) {
      // Both callbacks capture this. Their ids are kept so that OnHide can remove them; otherwise
      // a second show could add a second pair and fire twice for one clip.
      eventListener_ = state->Event.Add(
          [this](eng::TrackEntry& entry, const eng::EventData& e) { OnUnitEvent(entry, e); });
      completeListener_ =
          state->Complete.Add([this](eng::TrackEntry& entry) { OnUnitAnimationComplete(entry); });
    }
    if (eng::Skeleton* skeleton = unitSkeleton->skeleton()) {
      if (eng::Slot* first = skeleton->FindSlot("bullet")) {
        unitSkeletonAtkSlots.push_back(first);
        // Stops at the first missing number: with "bullet", "bullet2" and "bullet4" the list holds
        // two slots. Without a plain "bullet" slot it stays empty and GetBulletStartPos falls back
        // to the weapon's position.
        for (int n = 2;; ++n) {
          eng::Slot* next = skeleton->FindSlot(fmt::format("bullet{}", n));
          if (!next) break;
          unitSkeletonAtkSlots.push_back(next);
        }
      }
    }
  }
  // No cooldown is left, so the first attack may start as soon as there is a target.
  atkDuration = 0;
}

// Listeners go first, while the skeleton can still be reached, and the flash is cleared so that
// the next show does not begin tinted. The slot pointers belong to the skeleton and are dropped
// with it.
void EntityUnitLogicBase::OnHide(bool isShutdown, void* userData) {
  UnsubscribeWeapon();
  Flash(0);
  entityDataUnit = nullptr;
  targetMonster = nullptr;
  unitSkeletonAtkSlots.clear();
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

void EntityUnitLogicBase::UnsubscribeWeapon() {
  eng::AnimationState* state = unitSkeleton ? unitSkeleton->animationState() : nullptr;
  if (state && eventListener_) state->Event.Remove(eventListener_);
  if (state && completeListener_) state->Complete.Remove(completeListener_);
  // An id of 0 means not subscribed, so calling this twice, or after a failed show, removes
  // nothing.
  eventListener_ = completeListener_ = 0;
}

void EntityUnitLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicWithLevelControl::OnUpdate(elapseSeconds, realElapseSeconds);
  // The hit flash is a short tween on frame time, as a pause leaves it running.
  if (flashLeft_ > 0) {
    flashLeft_ -= elapseSeconds;
    if (flashLeft_ <= 0) Flash(0);
  }
  if (isPause_ || !entityDataUnit || !levelControl) return;
  float dt = elapseSeconds;
  // Runs before the destroyed check, so the cooldown also counts down during the repair.
  if (atkDuration > 0 && CanStartCDCountdown()) atkDuration -= dt;
  if (InDestroyed) {
    LastRepairTime -= dt;
    // The bar grows as the repair goes on: with 7.5 of 30 seconds left, 1 - 7.5 / 30 gives 0.75.
    // The clamp covers the last step, where LastRepairTime may fall below 0.
    SetHealthFill(nullptr, std::clamp(1 - LastRepairTime / kRepairTime, 0.f, 1.f));
    if (LastRepairTime <= 0) CarriageRepaired();
    return;
  }
  // A press that did not begin on a widget overrides the automatic aim, and is followed even
  // during an attack clip.
  if (levelControl->PlayerIsTouch && !levelControl->PlayerIsTouchUI) {
    forceControl = true;
    ForciblyFindTarget();
  } else {
    forceControl = false;
    // The automatic target is held while an attack runs, so the shot goes to the point and monster
    // id chosen before the clip started.
    if (!IsInAttack()) FindTargetMonster();
  }
  if (unitSkeleton) {
    eng::Vec2 toTarget = targetAtkPos - transform().position();
    unitSkeleton->transform().SetRotation(BattleRoute::RotationFacing(toTarget));
  }
  if (atkDuration <= 0 && !IsInAttack() && IsCanAtk()) {
    eng::AnimationState* state = unitSkeleton ? unitSkeleton->animationState() : nullptr;
    if (eng::TrackEntry* entry = state ? state->SetAnimation(0, kAttack, false) : nullptr) {
      // The clip is sped up by the inverse of the cooldown factor. With CDBase 2 and CDRate 0.5
      // the cooldown is 1 second and the clip plays at twice its speed.
      entry->timeScale = GetAttackSpeedRate();
      entry->mixDuration = 0;
    }
    // The cooldown starts with the clip, not after it. If the clip lasts longer than the cooldown,
    // IsInAttack() still holds the next attack back until the clip completes.
    atkDuration = GetRealizeAttackDuration();
    InAttackState = true;
  }
}

// Copies the hit point and the id, so Atk needs no access to the monster when the event comes. An
// id of -1 stands for no monster.
void EntityUnitLogicBase::FindTargetMonster() {
  auto [monster, gap] = levelControl->FindNearestMonster(this);
  (void)gap;
  if (monster) {
    targetMonster = monster;
    targetAtkPos = monster->HitPointPosition();
    targetMonsterId = monster->Id();
  } else {
    targetMonster = nullptr;
    targetAtkPos = {};
    targetMonsterId = -1;
  }
}

// Drops the monster, so a shot fired by hand carries id -1 and has just a point to fly to. Without
// a camera the last aim point stays. The caller must have checked levelControl.
void EntityUnitLogicBase::ForciblyFindTarget() {
  targetMonster = nullptr;
  targetMonsterId = -1;
  const eng::Camera* camera =
      levelControl->cameraControl ? levelControl->cameraControl->mainCamera : nullptr;
  if (camera) targetAtkPos = camera->ScreenToWorldPoint(levelControl->PlayerTouchPos);
}

bool EntityUnitLogicBase::IsCanAtk() const { return targetMonster != nullptr || forceControl; }

float EntityUnitLogicBase::GetRealizeAttackDuration() const {
  const BattlingUnit* unit = Battling();
  return unit ? unit->CDBase * unit->CDRate : 0;
}

// A factor of 0 or below would give no usable inverse, so the clip then plays at normal speed.
float EntityUnitLogicBase::GetAttackSpeedRate() const {
  const BattlingUnit* unit = Battling();
  return unit && unit->CDRate > 0 ? 1 / unit->CDRate : 1;
}

void EntityUnitLogicBase::CarriageStop() {
  if (carriageSkeleton && carriageSkeleton->animationState())
    carriageSkeleton->animationState()->SetAnimation(0, kIdle, true);
}

void EntityUnitLogicBase::OnUnitEvent(eng::TrackEntry& entry, const eng::EventData& e) {
  // Both names must match, so an event of the same name in another clip fires nothing.
  if (entry.animationName() == kAttack && e.name == kAttack) Atk();
}

void EntityUnitLogicBase::OnUnitAnimationComplete(eng::TrackEntry& entry) {
  // Completions of other clips, such as idle, must not end the attack state.
  if (entry.animationName() != kAttack) return;
  if (eng::AnimationState* state = unitSkeleton ? unitSkeleton->animationState() : nullptr)
    if (eng::TrackEntry* idle = state->SetAnimation(0, kIdle, true)) idle->mixDuration = 0;
  InAttackState = false;
}

// Reached from the animation callback rather than from OnUpdate, so it checks the unit and the
// controller for itself.
void EntityUnitLogicBase::Atk() {
  BattlingUnit* unit = Battling();
  if (!unit || !levelControl) return;
  eng::Vec2 start = GetBulletStartPos();
  auto damage = std::make_shared<DamageContext>();
  damage->SetSourceInfo(*unit, BIorF(1));
  auto context = std::make_shared<BallisticContext>(this, *unit, damage, BulletFlyType::Normal,
                                                    targetMonsterId, 1);
  CreateBallistic(context, start, targetAtkPos);
}

eng::Vec2 EntityUnitLogicBase::GetBulletStartPos() const {
  if (!unitSkeletonAtkSlots.empty() && unitSkeleton)
    return unitSkeleton->SlotWorldPosition(*unitSkeletonAtkSlots.front());
  return unitSkeleton ? unitSkeleton->transform().position() : transform().position();
}

void EntityUnitLogicBase::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                          eng::Vec2 targetPos) {
  levelControl->CreateUnitBallistic(context, startPos, targetPos, nullptr);
}

void EntityUnitLogicBase::ReceiveDamage(const DamageContextPtr& damageContext) {
  BattlingUnit* unit = Battling();
  if (InDestroyed || !unit || !damageContext) return;
  PlayBattleSound(EnumSound::Sound_GetHit);
  // The amount is drawn from the named damage stream, so the number of strikes taken decides how
  // far that stream advances.
  float damage =
      damageContext->CalculateDamage(eng::RandomStreams::Get(LevelControl::kDamageStream)).f;
  // Health may go below 0 and the tally gets the full amount: with 10 health left, a strike of 25
  // leaves -15, counts 25 and shows an empty bar.
  unit->CurrentHp -= damage;
  if (levelControl) levelControl->unitTally.OnDamageTaken(carriageIndex, unit->EquipId, damage);
  SetHealthFill(nullptr,
                unit->MaxHp > 0 ? std::clamp(unit->CurrentHp / unit->MaxHp, 0.f, 1.f) : 0.f);
  // Destruction returns before the flash, because CarriageDestroyed has just cleared it.
  if (unit->CurrentHp <= 0) {
    CarriageDestroyed();
    return;
  }
  Flash(kHitFlashPhase);
  flashLeft_ = kHitFlashTime;
}

void EntityUnitLogicBase::Flash(float phase) {
  for (eng::SkeletonAnimation* skeleton : {unitSkeleton, carriageSkeleton}) {
    if (!skeleton) continue;
    skeleton->SetFillColor(eng::Color::White());
    skeleton->SetFillPhase(phase);
  }
}

// InDestroyed is set before the controller checks for defeat, so that this carriage already counts
// as lost; it also keeps FindNearestCarriage and further strikes away from it.
void EntityUnitLogicBase::CarriageDestroyed() {
  PlayBattleSound(EnumSound::Sound_ArmyDie);
  InDestroyed = true;
  InAttackState = false;
  flashLeft_ = 0;
  Flash(0);
  if (unitSkeleton) unitSkeleton->gameObject().SetActive(false);
  CurrentBulletOver();
  SetHealthFill(kDestroyedHealthSprite, 0);
  LastRepairTime = kRepairTime;
  if (levelControl) {
    if (BattlingUnit* unit = Battling())
      levelControl->unitTally.OnDestroyed(carriageIndex, unit->EquipId);
    levelControl->BattleEvent(fmt::format("destroyed carriage {} ({})", carriageIndex,
                                          Battling() ? Battling()->EquipId : 0));
    levelControl->CheckBattlingFail();
  }
}

void EntityUnitLogicBase::CarriageRepaired() {
  PlayBattleSound(EnumSound::Sound_Revive);
  InDestroyed = false;
  if (unitSkeleton) {
    unitSkeleton->gameObject().SetActive(true);
    // The weapon comes back at rest: an attack cut short by the destruction never completed.
    if (eng::AnimationState* state = unitSkeleton->animationState())
      state->SetAnimation(0, kIdle, true);
  }
  // Health is refilled together with the flag, so the unit returns with full health and the normal
  // bar sprite.
  if (BattlingUnit* unit = Battling()) unit->CurrentHp = unit->MaxHp;
  SetHealthFill(kHealthSprite, 1);
  if (levelControl) {
    if (BattlingUnit* unit = Battling())
      levelControl->unitTally.OnRepaired(carriageIndex, unit->EquipId);
    levelControl->BattleEvent(fmt::format("repaired carriage {} ({})", carriageIndex,
                                          Battling() ? Battling()->EquipId : 0));
  }
}

// A null sprite keeps the current picture and changes just the length. A sprite that fails to load
// does the same.
void EntityUnitLogicBase::SetHealthFill(const char* sprite, float xScale) {
  if (!healthFill) return;
  if (sprite) {
    if (eng::SpritePtr s = SpriteLoadManage::Sprite(kHealthAtlas, sprite)) healthFill->sprite = s;
  }
  healthFill->transform().SetLocalScale({xScale, 1});
}

// Depends on carriageIndex, which must be set before the first call.
void EntityUnitLogicBase::UpdatePos() {
  if (!levelControl) return;
  RoutePlace place = levelControl->CalculateCarriagePosAndRot(carriageIndex);
  transform().SetLocalPosition(place.position);
  transform().SetLocalRotation(place.rotation);
}

void RegisterTrainUnits() {
  fw::ClassRegistry::Register<EntityUnitLogicBase>(EntityDataUnit::kDefaultUnitLogicClass);
  // Weapon families without a unit class of their own fight as the plain unit.
  for (const auto& [equipId, name] : EntityDataUnit::Equip2EntityUnit())
    if (!fw::ClassRegistry::Has(name)) fw::ClassRegistry::Register<EntityUnitLogicBase>(name);
}

}  // namespace Ombrel
