#pragma once
// A unit of the train: the carriage body with its health bar and the weapon on it. Shown from its
// spawn record, it joins the train through the record's callback and stands on its place, which
// the controller moves along the route. The weapon aims at the nearest monster (or the player's
// finger), plays its attack clip once per cooldown counted from each attack's start and fires at
// the clip's "attack" event. A unit that loses all its health is destroyed for 30 s of unpaused
// time and then repaired. The weapon families derive from it and override the virtual steps.
#include <vector>

#include "battle/level/entity_logic_with_level_control.h"
#include "battle/records/battle_record_types.h"
#include "engine/core/math.h"
#include "shell/framework/entity/pause.h"

namespace eng {
class BoxCollider2D;
class SpriteRenderer;
class Slot;
class TrackEntry;
struct EventData;
}  // namespace eng

namespace Ombrel {

class EntityDataUnit;

class EntityUnitLogicBase : public EntityLogicWithLevelControl, public IPause {
 public:
  std::string_view TypeName() const override { return "EntityUnitLogicBase"; }

  static constexpr float kRepairTime = 30;       // seconds of unpaused time
  static constexpr float kHitFlashPhase = 0.7f;  // fill of the hit flash
  static constexpr float kHitFlashTime = 0.075f;
  static constexpr const char* kHealthSprite = "ui_xuetiao";
  static constexpr const char* kDestroyedHealthSprite = "ui_xuetiao1";
  static constexpr const char* kHealthAtlas = "SceneBattleElement";

  // --- fields, in the order the unit keeps them ---
  EntityDataUnit* entityDataUnit = nullptr;
  int SpecialBulletCount = -1;
  eng::BoxCollider2D* carriageCollider = nullptr;  // monsters measure their gap to this box
  eng::SkeletonAnimation* carriageSkeleton = nullptr;
  eng::SpriteRenderer* healthFill = nullptr;
  eng::SkeletonAnimation* unitSkeleton = nullptr;
  std::vector<eng::Slot*> unitSkeletonAtkSlots;  // "bullet", then "bullet2", "bullet3", ...
  float atkDuration = 0;                         // cooldown left until the next attack may start
  bool InAttackState = false;
  EntityMonsterLogicBase* targetMonster = nullptr;
  eng::Vec2 targetAtkPos{};
  int targetMonsterId = -1;
  bool forceControl = false;
  int carriageIndex = 0;  // place in the train, 0 = the head
  bool InDestroyed = false;
  float LastRepairTime = 0;  // seconds left until the repair

  // --- the entity hooks ---
  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // --- pause ---
  bool IsPause() const override { return isPause_; }
  void SetIsPause(bool value) override { isPause_ = value; }
  void ApplyGameSpeed() override;

  // --- the steps a weapon family may change ---
  virtual bool IsCanAtk() const;
  virtual bool IsInAttack() const { return InAttackState; }
  virtual bool CanStartCDCountdown() const { return true; }
  // The route's end: the carriage stops its moving animation.
  virtual void CarriageStop();
  virtual void CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                               eng::Vec2 targetPos);
  virtual void SetSpecialBulletCount(int count) { SpecialBulletCount = count; }
  virtual float GetRealizeAttackDuration() const;
  virtual float GetAttackSpeedRate() const;
  // A lasting shot of this unit has ended (or the unit was destroyed).
  virtual void CurrentBulletOver() {}
  // Whether the lasting shot of that show serial is the one this unit has out now; only then does
  // its end reach CurrentBulletOver. The plain unit keeps none.
  virtual bool IsCurrentBullet(int shotSerial) const {
    (void)shotSerial;
    return false;
  }

  // --- called by the controller and the monsters ---
  // Places the unit where its carriage index stands on the route now.
  void UpdatePos();
  void SetCarriageIndex(int index) { carriageIndex = index; }
  // A monster's strike: nothing while destroyed; otherwise the hit sound, the health taken and
  // the bar shortened, then destroyed at 0 or below, else the hit flash.
  void ReceiveDamage(const DamageContextPtr& damageContext);
  bool CheckCarriageDestroyed() const { return InDestroyed; }
  // The unit's stats of this show (none before its show).
  BattlingUnit* Battling() const;
  // Where the unit's shots leave: the bone of its first muzzle slot, else the weapon's position.
  eng::Vec2 GetBulletStartPos() const;

  // --- the weapon's animation ---
  void OnUnitEvent(eng::TrackEntry& entry, const eng::EventData& e);
  void OnUnitAnimationComplete(eng::TrackEntry& entry);

 protected:
  void Atk();
  void FindTargetMonster();
  void ForciblyFindTarget();
  void CarriageDestroyed();
  void CarriageRepaired();
  void SetHealthFill(const char* sprite, float xScale);

 private:
  void Flash(float phase);
  void UnsubscribeWeapon();

  bool isPause_ = false;
  int eventListener_ = 0;
  int completeListener_ = 0;
  float flashLeft_ = 0;  // seconds of the hit flash left, on battle time
};

// Registers the unit logic classes under their names ("Ombrel.EntityUnitLogicBase", and the
// weapon families' names that have no class of their own yet).
void RegisterTrainUnits();

}  // namespace Ombrel
