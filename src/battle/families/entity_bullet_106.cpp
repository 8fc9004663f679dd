/*
 * HitTrigger runs one impact as four steps: the strike on a single monster, the splash, the
 * particles and the larger blast with its field. Strike alone decides whether the grenade flies on
 * to another monster; the other three happen at the old point either way. Each step looks up the
 * attributes itself and does nothing without them. Shards and particles are copies of the shot
 * sent off as straight shots, while splash and field lay their statuses through static triggers.
 */
#include "battle/families/entity_bullet_106.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_106.h"
#include "engine/random/random_streams.h"

namespace Ombrel {

namespace {
// How long a field tick's slow lasts; each tick lays it afresh.
constexpr float kMatrixSlowSeconds = 0.5f;
}  // namespace

bool EntityBullet106::HitTrigger(eng::Vec2 hitPos) {
  Kit::PlaySound(EnumSound::Sound_Hit_ElecGrenade);
  // Held for the whole impact: a kill may settle the battle and release the record.
  const BallisticContextPtr shot = HeldContext();
  if (!shot) return true;
  // Strike may already have given the grenade a new target when it returns, so the steps below
  // work from hitPos and not from the grenade's own state.
  const bool flyingOn = Strike(shot, hitPos);
  Splash(*shot, hitPos);
  Particles(*shot, hitPos);
  LargerBoom(*shot, hitPos);
  // The base expects true for a finished shot, so a grenade that flies on answers false.
  return !flyingOn;
}

// Gathers available, living monsters whose hit point lies within kStrikeReach of pos, the limit
// included. The pointers are meant for use at once, before any damage is dealt.
std::vector<EntityMonsterLogicBase*> EntityBullet106::MonstersAtImpact(
    const LevelControl* levelControl, eng::Vec2 pos) {
  std::vector<EntityMonsterLogicBase*> near;
  if (!levelControl) return near;
  for (const auto& [id, monster] : levelControl->levelBattlingData.dicMonsters)
    if (monster && monster->Available() && !monster->IsDead() &&
        eng::Vec2::Distance(monster->HitPointPosition(), pos) <= kStrikeReach)
      near.push_back(monster);
  return near;
}

bool EntityBullet106::Strike(const BallisticContextPtr& shot, eng::Vec2 hitPos) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade) return false;
  const auto near = MonstersAtImpact(levelControl, hitPos);
  if (near.empty()) return false;
  // The list is known not to be empty here, so the draw has a valid range. One number is taken
  // from the weapon stream even when only one monster is in reach.
  EntityMonsterLogicBase* struck =
      near[eng::RandomStreams::Get(Kit::kWeaponStream).Range(0, static_cast<int>(near.size()))];
  // The two rates multiply: 2 and 1.5 make a strike at 3.
  auto strike =
      Kit::CopyDamage(shot->DamageContext, grenade->BulletDamageRate() * grenade->HitDamageRate());
  // The ice is broken before the damage lands, so a frozen monster that dies from this strike
  // still throws its shards.
  if (grenade->BreakIce) BreakIce(*shot, struck);
  const bool killed = struck->ReceiveDamage(strike);
  // The kill itself may have hidden the grenade, for instance by ending the battle, and a hidden
  // one must not be sent on.
  if (!killed || !grenade->HitKilledRicochet || hidden()) return false;
  EntityMonsterLogicBase* next = levelControl->FindRandomMonster(nullptr);
  if (!next) return false;
  // The same grenade is aimed anew, so no new shot is created, and its next landing runs the whole
  // impact again.
  UpdateHitTarget(hitPos, next->HitPointPosition());
  return true;
}

void EntityBullet106::BreakIce(const BallisticContext& shot, EntityMonsterLogicBase* monster) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  bool frozen = false;
  for (BuffClassification kind : monster->GetBuffClassifications())
    frozen = frozen || kind == BuffClassification::Freeze;
  if (!grenade || !frozen) return;
  // The freeze is taken off as the shards are thrown, so one freeze breaks only once.
  monster->RemoveBuffByClassification(BuffClassification::Freeze);
  const eng::Vec2 p = monster->HitPointPosition();
  for (eng::Vec2 direction : Kit::RingDirections(grenade->BreakIceNum, 45)) {
    auto shard = Kit::CopyShot(shot, EnumEntity::Bullet_106_2, 1, grenade->BreakIceDamageRate(),
                               monster->Id());
    // The copy would otherwise keep the grenade's fly type, that of a shot aimed at a point.
    shard->BulletFlyType = BulletFlyType::Normal;
    levelControl->CreateUnitBallistic(shard, p, p + direction, nullptr);
  }
}

void EntityBullet106::Splash(const BallisticContext& shot, eng::Vec2 hitPos) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade) return;
  Kit::BoomSpec splash;
  splash.entity = EnumEntity::Boom_106;
  splash.position = hitPos;
  splash.radius = grenade->SputteringArea();
  splash.radiusPercent = grenade->vSputteringArea.RateValue;
  splash.damage = Kit::CopyDamage(shot.DamageContext, grenade->SputteringDamageRate());
  splash.hitTrigger = &EntityBullet106::SputteringHitTrigger;
  splash.skeletonController = &EntityBullet106::Boom106SkeletonController;
  // HitTrigger has already sounded the impact, so the splash stays silent.
  splash.playSound = false;
  Kit::CreateBoom(levelControl, splash);
  if (!grenade->ExtraSputtering) return;
  // The second splash copies the first one's damage and not the shot's, so the sputtering rate is
  // applied on top of itself. Place, radius and palsy stay the same.
  splash.damage = Kit::CopyDamage(splash.damage, grenade->SputteringDamageRate());
  Kit::CreateBoom(levelControl, splash);
}

void EntityBullet106::Particles(const BallisticContext& shot, eng::Vec2 hitPos) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade || !grenade->Split) return;
  Kit::PlaySound(EnumSound::Sound_Fire_ElecParticle);
  for (eng::Vec2 direction : Kit::RingDirections(grenade->SplitNum)) {
    // Unlike the ice shards, the particles name no monster to pass over, so they may strike one
    // standing at the impact.
    auto particle = Kit::CopyShot(shot, EnumEntity::Bullet_106_1, grenade->SplitParticleHitCount,
                                  grenade->SplitParticleDamageRate());
    particle->BulletFlyType = BulletFlyType::Normal;
    levelControl->CreateUnitBallistic(particle, hitPos, hitPos + direction, nullptr);
  }
}

void EntityBullet106::LargerBoom(const BallisticContext& shot, eng::Vec2 hitPos) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade || !grenade->Boom) return;
  CreateElectricBoom(levelControl, hitPos, shot.DamageContext);
  // The field lies only where the larger blast went off.
  if (!grenade->CreateMatrix) return;
  Kit::TrapSpec field;
  field.entity = EnumEntity::Trap_106;
  field.position = hitPos;
  field.radius = grenade->MatrixArea();
  field.radiusPercent = grenade->vMatrixArea.RateValue;
  field.damage = Kit::CopyDamage(shot.DamageContext, grenade->MatrixDamageRate());
  field.duration = grenade->MatrixDuration;
  field.damageInterval = grenade->MatrixDamageInterval;
  field.hitTrigger = &EntityBullet106::MatrixHitTrigger;
  Kit::CreateTrap(levelControl, field);
}

// Works from its arguments alone, without a grenade, and lays a blast with no status of its own.
void EntityBullet106::CreateElectricBoom(LevelControl* levelControl, eng::Vec2 pos,
                                         const DamageContextPtr& damage) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade) return;
  Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_106_1, pos, grenade->vBoomArea, damage,
                        grenade->BoomDamageRate());
}

// The splash's step for each monster it damaged: a palsy of PalsyDuration, with no relay attached.
void EntityBullet106::SputteringHitTrigger(eng::Vec2, LevelControl* levelControl,
                                           EntityMonsterLogicBase* hitMonster,
                                           const DamageContextPtr&) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade || !hitMonster) return;
  hitMonster->AddBuff(Kit::MakeStatus(BuffTag::Palsy106, grenade->PalsyDuration));
}

void EntityBullet106::MatrixHitTrigger(eng::Vec2, LevelControl* levelControl,
                                       EntityMonsterLogicBase* hitMonster,
                                       const DamageContextPtr&) {
  const auto* grenade = Kit::FamilyAttributes<EquipAttribute106>(levelControl);
  if (!grenade || !hitMonster) return;
  Kit::PlaySound(EnumSound::Sound_Trap_ElecMatrix);
  // The slow outlasts the field by at most half a second. With a damage interval of 0.5 or less it
  // holds without a gap; at an interval of 1 the monster is slowed about half of the time.
  hitMonster->AddBuff(Kit::SlowDownStatus(BuffTag::SlowDown10607, kMatrixSlowSeconds,
                                          grenade->MatrixReduceSpeedRate));
}

// The splash's clip plays once and does not loop, unlike that of the rocket's lingering field.
void EntityBullet106::Boom106SkeletonController(eng::SkeletonAnimation* skeleton) {
  Kit::PlayClip(skeleton, "animation", false);
}

}  // namespace Ombrel
