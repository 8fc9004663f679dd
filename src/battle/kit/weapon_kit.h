#pragma once
// The steps the weapon families share, written once: copies of a shot's or hit's damage at a
// rate, the blast, shock, trap and status records they lay, the push of a monster away from a
// point, the fan of a volley, the reflected fan of shots thrown on from a struck monster, the
// ring of shards, and angle tables that are never read past their end.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/level/level_control.h"
#include "battle/records/battle_record_types.h"
#include "battle/records/enum_entity.h"
#include "battle/statuses/buff.h"
#include "engine/core/math.h"
#include "shell/sound/enum_sound.h"

namespace Ombrel {

class BallisticContext;
class EntityMonsterLogicBase;

namespace Kit {

// Below this length a direction is zero (a push from the monster's own hit point, a shot aimed
// at its own start).
inline constexpr float kMinDirectionLength = 1e-5f;

// The family set T of the running battle (LevelControl.CurrentEquipsAttribute), read at every
// step so that a buff picked meanwhile counts; none outside a battle.
template <class T>
T* FamilyAttributes(const LevelControl* levelControl) {
  return levelControl ? FindEquipAttribute<T>(levelControl->CurrentEquipsAttribute) : nullptr;
}

// A weapon's cooldown rate (the unit's CDRate times its family's rate) fit to divide by and to
// scale a cooldown with: at or below zero (buffs that took it there) the weapon would fire every
// frame or never, so it is kMinCooldownRate instead, with one warning per battle.
inline constexpr float kMinCooldownRate = 0.05f;
float CooldownRate(const LevelControl* levelControl, float rate);

// A uniform draw in 0..1 from the weapons' random stream (freeze and stun chances).
float Chance();
// A point drawn uniformly inside the circle of radius around centre, from the same stream.
eng::Vec2 PointInDisc(eng::Vec2 centre, float radius);
inline constexpr const char* kWeaponStream = "weapons";

// Plays a battle sound; its serial id, or none without the sound component or a table row.
std::optional<int> PlaySound(EnumSound sound);
// Stops the sound of that serial id, if one is held, and forgets it (a looping fire sound).
void StopSound(std::optional<int>& serialId);

// v turned counter-clockwise by degrees.
eng::Vec2 Rotate(eng::Vec2 v, float degrees);
// The unit vector from `from` to `to`, zero when they are closer than kMinDirectionLength.
eng::Vec2 Direction(eng::Vec2 from, eng::Vec2 to);

// A copy of a damage context (its tag and effect lists stay shared) with its damage rate set.
DamageContextPtr CopyDamage(const DamageContextPtr& damage, float damageRate);
// A copy of a damage context (lists shared) that reached its targets by path; none for none.
DamageContextPtr CopyDamageByPath(const DamageContextPtr& damage, DamagePath path);
// A copy of a shot's context with its own damage context at damageRate, LastHitNum hits and the
// entity; with ignoreMonsterId >= 0 a new ignore list holding only that monster.
BallisticContextPtr CopyShot(const BallisticContext& shot, EnumEntity entity, int hits,
                             float damageRate, int ignoreMonsterId = -1);

// An angle table of a family: Take(count) gives the first count angles, or the whole table (with
// one warning, the first time) when count asks for more than it holds.
class AngleTable {
 public:
  AngleTable(std::string name, std::initializer_list<float> angles)
      : name_(std::move(name)), angles_(angles) {}
  std::vector<float> Take(int count) const;
  size_t size() const { return angles_.size(); }

 private:
  std::string name_;
  std::vector<float> angles_;
  mutable bool warned_ = false;
};

// A volley's directions: the aim from start to target turned by each angle (all zero when start
// and target are closer than kMinDirectionLength).
std::vector<eng::Vec2> FanDirections(eng::Vec2 start, eng::Vec2 target,
                                     const std::vector<float>& angles);
// Where shots thrown on from a struck monster at p aim: p reflected through the battle centre
// (-p), turned about the centre by each angle. They fly from p towards and past the centre.
std::vector<eng::Vec2> ReflectedFanTargets(eng::Vec2 p, const std::vector<float>& angles);
// count directions around a point: the up vector (0, 1) turned by offset + 360 / count x j.
std::vector<eng::Vec2> RingDirections(int count, float offsetDegrees = 0);

// Pushes a monster away from centre: a force of the unit direction from centre to its hit point
// (none when shorter than kMinDirectionLength) times force, added to its rigid body. The
// monster's place is never set: the physics step moves it.
void Push(EntityMonsterLogicBase* monster, eng::Vec2 centre, float force);

// Pushes a monster along a shot's path: a force of the unit direction from `from` to `to` (none
// when shorter than kMinDirectionLength) times force, added to its rigid body.
void PushAlong(EntityMonsterLogicBase* monster, eng::Vec2 from, eng::Vec2 to, float force);

// A blast as a family lays it.
struct BoomSpec {
  EnumEntity entity = EnumEntity::None;
  eng::Vec2 position{};
  float radius = 0;         // world units
  float radiusPercent = 1;  // the visual's scale
  DamageContextPtr damage;
  AreaHitTrigger hitTrigger;
  SkeletonController skeletonController;
  EnumSound sound = EnumSound::Sound_Hit_DefaultBoom;
  bool playSound = true;
};
void CreateBoom(LevelControl* levelControl, const BoomSpec& spec);
// The blast a strike lays at pos: radius area's value, its rate as the visual's scale, a copy of
// the shot's damage at damageRate, the default blast sound.
void CreateStrikeBoom(LevelControl* levelControl, EnumEntity entity, eng::Vec2 pos,
                      const EquipAttributeBase::EAValue& area, const DamageContextPtr& shotDamage,
                      float damageRate, AreaHitTrigger hitTrigger = nullptr);

// A trap as a family lays it.
struct TrapSpec {
  EnumEntity entity = EnumEntity::None;
  eng::Vec2 position{};
  float radius = 0;
  float radiusPercent = 1;
  DamageContextPtr damage;
  float duration = 0;        // seconds
  float damageInterval = 0;  // seconds
  AreaHitTrigger hitTrigger;
  AreaHideTrigger hideTrigger;
  SkeletonController skeletonController;
};
void CreateTrap(LevelControl* levelControl, const TrapSpec& spec);

// An arc from position spanning targetV; hitTrigger runs when it ends.
void CreateShock(LevelControl* levelControl, EnumEntity entity, eng::Vec2 position,
                 eng::Vec2 targetV, std::function<void()> hitTrigger);

// A status a family lays: the tag's kinds, duration and stack limit, its effects, and, with an
// interval above 0, a tick running trigger with its own copy of the damage at damageRate; with a
// hit trigger, one run when a hit lands, with its own copy of hitDamage at hitDamageRate.
struct StatusSpec {
  BuffTag tag{};
  float duration = 0;
  int overlayLimit = 1;
  std::vector<EffectValueInfo> effects;
  float interval = 0;
  MonsterDamageTrigger tick;
  DamageContextPtr tickDamage;
  float tickDamageRate = 1;
  BuffSourceType source = BuffSourceType::None;
  MonsterDamageTrigger hit;
  DamageContextPtr hitDamage;
  float hitDamageRate = 1;
  // When killed is set: run when the monster dies carrying the status, with its own copy of
  // killedDamage at killedDamageRate.
  MonsterDamageTrigger killed;
  DamageContextPtr killedDamage;
  float killedDamageRate = 1;
};
BuffPtr MakeStatus(const StatusSpec& spec);
// A status with no effects, tick or triggers.
BuffPtr MakeStatus(BuffTag tag, float duration, int overlayLimit = 1);
// A slow-down: the monster's move speed rate lowered by rate for duration (added, so slows of two
// tags merge).
BuffPtr SlowDownStatus(BuffTag tag, float duration, float rate);
// A mark: the monster takes rate more damage (its damage reduction lowered) for duration.
BuffPtr DamageIncreaseStatus(BuffTag tag, float duration, float rate);
// A burn: tick runs once a second for duration with its own copy of damage at damageRate.
BuffPtr BurnStatus(BuffTag tag, float duration, MonsterDamageTrigger tick,
                   const DamageContextPtr& damage, float damageRate);

// Starts one clip on a skeleton's track 0 (a blast's or trap's skeleton controller).
void PlayClip(eng::SkeletonAnimation* skeleton, std::string_view clip, bool loop);

}  // namespace Kit
}  // namespace Ombrel
