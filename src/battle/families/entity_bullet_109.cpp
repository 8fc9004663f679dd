/*
 * Turns a grenade's landing into a frost field by filling a trap record with static functions for
 * its ticks, its end and its clip. They hold no reference to the grenade, so the field does not
 * depend on it after landing; what they need comes through their arguments and the family's
 * attributes. The field's size, duration, interval and damage are filled in once, in HitTrigger,
 * while TrapHitTrigger and TrapHideTrigger look the attributes up again when they run.
 */
#include "battle/families/entity_bullet_109.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_109.h"

namespace Ombrel {

namespace {
// How long a field tick's freeze holds a monster, in seconds.
constexpr float kFieldFreezeSeconds = 0.5f;
}  // namespace

bool EntityBullet109::HitTrigger(eng::Vec2 hitPos) {
  Kit::PlaySound(EnumSound::Sound_Hit_IceGrenade);
  const BallisticContextPtr shot = HeldContext();  // a kill below may release the record
  const auto* frost = Kit::FamilyAttributes<EquipAttribute109>(levelControl);
  if (!shot || !frost) return true;
  Kit::TrapSpec field;
  field.entity = EnumEntity::Trap_109;
  field.position = hitPos;
  field.radius = frost->TrapArea();
  field.radiusPercent = frost->vTrapArea.RateValue;
  field.damage = Kit::CopyDamage(shot->DamageContext, frost->BulletDamageRate());
  field.duration = frost->TrapDuration;
  field.damageInterval = frost->TrapDamageInterval;
  field.hitTrigger = &EntityBullet109::TrapHitTrigger;
  if (frost->Boom) field.hideTrigger = &EntityBullet109::TrapHideTrigger;
  field.skeletonController = &EntityBullet109::TrapSkeletonController;
  Kit::CreateTrap(levelControl, field);
  return true;
}

void EntityBullet109::TrapHitTrigger(eng::Vec2 centerPos, LevelControl* levelControl,
                                     EntityMonsterLogicBase* hitMonster, const DamageContextPtr&) {
  const auto* frost = Kit::FamilyAttributes<EquipAttribute109>(levelControl);
  if (!frost || !hitMonster) return;
  // The minus sign turns a push away from the centre into a pull toward it. It comes before the
  // death check, so a monster the tick killed is still pulled but gets no slow or freeze.
  if (frost->Adsorption) Kit::Push(hitMonster, centerPos, -frost->AdsorptionForce);
  if (hitMonster->IsDead()) return;
  hitMonster->AddBuff(Kit::SlowDownStatus(BuffTag::SlowDown109, frost->ReduceSpeedDuration,
                                          frost->ReduceSpeedRate));
  if (frost->Freeze)
    hitMonster->AddBuff(Kit::MakeStatus(BuffTag::Freeze10911, kFieldFreezeSeconds));
}

void EntityBullet109::TrapHideTrigger(eng::Vec2 centerPos, LevelControl* levelControl,
                                      const DamageContextPtr& damageContext) {
  const auto* frost = Kit::FamilyAttributes<EquipAttribute109>(levelControl);
  if (!frost || !levelControl) return;
  Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_109, centerPos, frost->vBoomArea,
                        damageContext, frost->BoomDamageRate());
  // The shards depend on the blast: without Boom this function is not set on the field, and
  // BoomCreateIce alone throws nothing.
  if (!frost->BoomCreateIce) return;
  // The shards are the family's own shots, thrown by no carriage.
  BallisticContextPtr shard = levelControl->GetEquipBallisticContext(EquipAttribute109::kEquipId);
  if (!shard) return;
  // Set before the loop so that each shard copied from this record flies the same way.
  shard->BulletFlyType = BulletFlyType::Normal;
  for (eng::Vec2 dir : Kit::RingDirections(frost->BoomIceNum)) {
    auto one = Kit::CopyShot(*shard, EnumEntity::Bullet_109_1, frost->BoomIceHitCount,
                             frost->BoomIceDamageRate());
    // The second point lies one direction step from the centre and serves to give the shard its
    // heading.
    levelControl->CreateUnitBallistic(one, centerPos, centerPos + dir, nullptr);
  }
}

void EntityBullet109::TrapSkeletonController(eng::SkeletonAnimation* skeleton) {
  Kit::PlayClip(skeleton, "effect2", false);
}

}  // namespace Ombrel
