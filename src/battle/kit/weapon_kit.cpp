/*
 * Supplies the steps weapon families combine: random draws, sounds, vector maths for volleys, and
 * the records and statuses their hits leave behind. Damage for blasts, traps and statuses is
 * copied before its rate or path changes, so it can differ from the shot's damage without altering
 * it. Blast and trap records are filled in completely before they go to LevelControl, and without
 * a LevelControl nothing is created.
 */
#include "battle/kit/weapon_kit.h"

#include <cmath>
#include <numbers>

#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_boom.h"
#include "battle/records/entity_data_shock.h"
#include "battle/records/entity_data_trap.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random/random_streams.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/log/log.h"
#include "framework/sound/sound_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel::Kit {

// A rate of -0.2 comes back as 0.05, so a base cooldown of 2 becomes 0.1 and an animation played
// at 1 / rate runs 20 times as fast. NaN fails the comparison too and ends at the same minimum.
float CooldownRate(const LevelControl* levelControl, float rate) {
  if (rate > 0) return rate;
  static int warnedSerial = -1;
  const int serial = levelControl ? levelControl->BattleSerial() : -1;
  // Units may ask for the rate again and again, so the serial of the last battle warned about is
  // kept. Without a level control the serial is -1, the same as the starting value, so nothing is
  // logged until some battle has warned.
  if (serial != warnedSerial) {
    warnedSerial = serial;
    fw::Log::Warning(
        "A weapon's cooldown rate of {0} is at or below zero; it fires at a rate of {1}.", rate,
        kMinCooldownRate);
  }
  return kMinCooldownRate;
}

float Chance() { return eng::RandomStreams::Get(kWeaponStream).Range(0.f, 1.f); }

eng::Vec2 PointInDisc(eng::Vec2 centre, float radius) {
  eng::Vec2 p = eng::RandomStreams::Get(kWeaponStream).InsideUnitCircle();
  return {centre.x + p.x * radius, centre.y + p.y * radius};
}

std::optional<int> PlaySound(EnumSound sound) {
  if (!GameEntry::Sound) return std::nullopt;
  return SoundExtension::PlaySound(GameEntry::Sound, sound);
}

void StopSound(std::optional<int>& serialId) {
  if (serialId && GameEntry::Sound) GameEntry::Sound->StopSound(*serialId);
  // Forgotten even when the sound component is gone, so a second call does nothing.
  serialId.reset();
}

// Turning (0, 1) by 90 gives (-1, 0). The length is kept, so a zero vector stays zero at every
// angle.
eng::Vec2 Rotate(eng::Vec2 v, float degrees) {
  const double r = double(degrees) * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return {float(v.x * c - v.y * s), float(v.x * s + v.y * c)};
}

eng::Vec2 Direction(eng::Vec2 from, eng::Vec2 to) {
  eng::Vec2 d = to - from;
  float length = d.Length();
  // Written as a negated comparison so that a NaN length also gives the zero vector instead of
  // passing NaN on to a force or a shot.
  if (!(length >= kMinDirectionLength)) return {};
  return {d.x / length, d.y / length};
}

DamageContextPtr CopyDamage(const DamageContextPtr& damage, float damageRate) {
  // Null damage gives a default context with the rate set, so the result is never null;
  // CopyDamageByPath instead passes null through.
  auto copy = damage ? std::make_shared<DamageContext>(*damage) : std::make_shared<DamageContext>();
  copy->SetDamageRate(BIorF(damageRate));
  return copy;
}

DamageContextPtr CopyDamageByPath(const DamageContextPtr& damage, DamagePath path) {
  if (!damage) return nullptr;
  auto copy = std::make_shared<DamageContext>(*damage);
  copy->path = path;
  return copy;
}

BallisticContextPtr CopyShot(const BallisticContext& shot, EnumEntity entity, int hits,
                             float damageRate, int ignoreMonsterId) {
  auto copy = std::make_shared<BallisticContext>(shot);
  copy->LastHitNum = hits;
  copy->BallisticEntityId = static_cast<int>(entity);
  // Zero counts as an id. With a negative one the copy keeps the ignore list it took from the
  // shot.
  if (ignoreMonsterId >= 0) copy->SetIgnoreList({ignoreMonsterId});
  copy->DamageContext->SetDamageRate(BIorF(damageRate));
  return copy;
}

std::vector<float> AngleTable::Take(int count) const {
  if (count <= 0) return {};
  // count is positive here, so the cast cannot wrap. From a table of five angles, a count of 3
  // gives the first three and a count of 7 gives all five, so callers must go by the size of the
  // result, not by the count they asked for.
  if (static_cast<size_t>(count) <= angles_.size())
    return {angles_.begin(), angles_.begin() + count};
  if (!warned_) {
    warned_ = true;
    fw::Log::Warning("The angle table '{0}' holds {1} angles; a count of {2} spawns {1}.", name_,
                     angles_.size(), count);
  }
  return angles_;
}

// The result has one entry per angle, in the same order. A zero aim still yields that many
// entries, all zero, not an empty list.
std::vector<eng::Vec2> FanDirections(eng::Vec2 start, eng::Vec2 target,
                                     const std::vector<float>& angles) {
  eng::Vec2 aim = Direction(start, target);
  std::vector<eng::Vec2> directions;
  directions.reserve(angles.size());
  for (float a : angles) directions.push_back(Rotate(aim, a));
  return directions;
}

std::vector<eng::Vec2> ReflectedFanTargets(eng::Vec2 p, const std::vector<float>& angles) {
  std::vector<eng::Vec2> targets;
  targets.reserve(angles.size());
  // These are points, not unit directions, and lie as far from the centre as p does. For p = (2,
  // 1), an angle of 0 gives (-2, -1) and an angle of 90 gives (1, -2).
  for (float a : angles) targets.push_back(Rotate({-p.x, -p.y}, a));
  return targets;
}

std::vector<eng::Vec2> RingDirections(int count, float offsetDegrees) {
  std::vector<eng::Vec2> directions;
  if (count <= 0) return directions;
  directions.reserve(static_cast<size_t>(count));
  // A count of 4 with no offset gives (0, 1), (-1, 0), (0, -1), (1, 0), counter-clockwise from up.
  // The division is done in float, so counts that do not divide 360 still spread evenly.
  for (int j = 0; j < count; ++j)
    directions.push_back(Rotate({0, 1}, offsetDegrees + 360.f / float(count) * float(j)));
  return directions;
}

void Push(EntityMonsterLogicBase* monster, eng::Vec2 centre, float force) {
  if (!monster || !monster->rig) return;
  // A monster whose hit point lies on the centre gets a zero direction, and so a zero force.
  eng::Vec2 direction = Direction(centre, monster->HitPointPosition());
  monster->rig->AddForce({direction.x * force, direction.y * force});
}

void PushAlong(EntityMonsterLogicBase* monster, eng::Vec2 from, eng::Vec2 to, float force) {
  if (!monster || !monster->rig) return;
  eng::Vec2 direction = Direction(from, to);
  monster->rig->AddForce({direction.x * force, direction.y * force});
}

void CreateBoom(LevelControl* levelControl, const BoomSpec& spec) {
  if (!levelControl) return;
  // The Blast path is set on a copy, so the caller's damage keeps its own path; null damage stays
  // null in the record.
  auto* record = EntityDataBoom::Create(
      levelControl, spec.entity, {spec.position.x, spec.position.y, 0}, spec.radius,
      CopyDamageByPath(spec.damage, DamagePath::Blast), spec.hitTrigger);
  record->SetRadiusPercent(spec.radiusPercent);
  if (spec.skeletonController) record->SetBoomSkeletonController(spec.skeletonController);
  if (spec.playSound) PlaySound(spec.sound);
  levelControl->CreateBoom(record);
}

void CreateStrikeBoom(LevelControl* levelControl, EnumEntity entity, eng::Vec2 pos,
                      const EquipAttributeBase::EAValue& area, const DamageContextPtr& shotDamage,
                      float damageRate, AreaHitTrigger hitTrigger) {
  BoomSpec boom;
  boom.entity = entity;
  boom.position = pos;
  boom.radius = area.Value();
  boom.radiusPercent = area.RateValue;
  // This copy carries the rate, and CreateBoom makes a second one for the path. Null shot damage
  // becomes a default context here, so the blast still has one.
  boom.damage = CopyDamage(shotDamage, damageRate);
  boom.hitTrigger = std::move(hitTrigger);
  CreateBoom(levelControl, boom);
}

void CreateTrap(LevelControl* levelControl, const TrapSpec& spec) {
  if (!levelControl) return;
  auto* record =
      EntityDataTrap::Create(levelControl, spec.entity, {spec.position.x, spec.position.y, 0},
                             spec.radius, CopyDamageByPath(spec.damage, DamagePath::Trap),
                             spec.duration, spec.damageInterval, spec.hitTrigger);
  record->SetRadiusPercent(spec.radiusPercent);
  if (spec.hideTrigger) record->SetHideTrigger(spec.hideTrigger);
  if (spec.skeletonController) record->SetTrapSkeletonController(spec.skeletonController);
  levelControl->CreateTrap(record);
}

void CreateShock(LevelControl* levelControl, EnumEntity entity, eng::Vec2 position,
                 eng::Vec2 targetV, std::function<void()> hitTrigger) {
  if (!levelControl) return;
  levelControl->CreateShock(EntityDataShock::Create(
      levelControl, entity, {position.x, position.y, 0}, targetV, std::move(hitTrigger)));
}

BuffPtr MakeStatus(const StatusSpec& spec) {
  BuffPtr status = Buff::Create(spec.tag, spec.effects, spec.duration, spec.overlayLimit);
  status->buffSourceType = spec.source;
  // A tick needs both a positive interval and a trigger; with either missing the status simply
  // lasts. CopyDamage runs first and turns null damage into a default context, so the tick trigger
  // is given a context in any case.
  if (spec.interval > 0 && spec.tick)
    status->SetIntervalTrigger(
        spec.interval, spec.tick,
        CopyDamageByPath(CopyDamage(spec.tickDamage, spec.tickDamageRate), DamagePath::StatusTick));
  // Hit and killed damage keep the path of the context they are copied from; only the tick is
  // marked StatusTick.
  if (spec.hit) status->SetHitTrigger(spec.hit, CopyDamage(spec.hitDamage, spec.hitDamageRate));
  if (spec.killed)
    status->SetKilledTrigger(spec.killed, CopyDamage(spec.killedDamage, spec.killedDamageRate));
  return status;
}

namespace {
// A status that adds value to one of the monster's effect rates for duration.
BuffPtr AddingStatus(BuffTag tag, float duration, EnumEffectType type, float value) {
  StatusSpec status;
  status.tag = tag;
  status.duration = duration;
  status.effects = {EffectValueInfo(type, BIorF(value), EnumEffectCalculateType::Add)};
  return MakeStatus(status);
}
}  // namespace

BuffPtr SlowDownStatus(BuffTag tag, float duration, float rate) {
  // Callers pass a positive rate and the sign is turned here: 0.3 adds -0.3 to the move speed
  // rate.
  return AddingStatus(tag, duration, EnumEffectType::MoveSpeedRate, -rate);
}

BuffPtr DamageIncreaseStatus(BuffTag tag, float duration, float rate) {
  return AddingStatus(tag, duration, EnumEffectType::DamageReduce, -rate);
}

BuffPtr BurnStatus(BuffTag tag, float duration, MonsterDamageTrigger tick,
                   const DamageContextPtr& damage, float damageRate) {
  StatusSpec burn;
  burn.tag = tag;
  burn.duration = duration;
  // With a fixed interval of 1, damageRate applies to each tick, not to the whole burn.
  burn.interval = 1;
  burn.tick = std::move(tick);
  burn.tickDamage = damage;
  burn.tickDamageRate = damageRate;
  return MakeStatus(burn);
}

BuffPtr MakeStatus(BuffTag tag, float duration, int overlayLimit) {
  StatusSpec spec;
  spec.tag = tag;
  spec.duration = duration;
  spec.overlayLimit = overlayLimit;
  return MakeStatus(spec);
}

void PlayClip(eng::SkeletonAnimation* skeleton, std::string_view clip, bool loop) {
  if (!skeleton) return;
  if (eng::AnimationState* state = skeleton->animationState()) state->SetAnimation(0, clip, loop);
}

}  // namespace Ombrel::Kit
