/*
 * One landing deals its damage in order: the core, the wide blast, the scattered small blasts,
 * then the lingering field. Any of these may kill and so end the battle or hide the rocket, which
 * is why the context and the level control are taken into locals first and the members are not
 * used afterwards. The blast pushes through BoomTrigger.
 */
#include "battle/families/entity_bullet_105.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_105.h"

namespace Ombrel {

bool EntityBullet105::HitTrigger(eng::Vec2 hitPos) {
  Kit::PlaySound(EnumSound::Sound_Hit_RPG);
  const BallisticContextPtr shot = HeldContext();  // a kill below may release the record
  const auto* rocket = Kit::FamilyAttributes<EquipAttribute105>(levelControl);
  if (!shot || !rocket || !levelControl) return true;
  LevelControl* control = levelControl;  // a kill below may hide this rocket
  // This reference stays valid only because shot holds the context until the end of the method.
  const DamageContextPtr& damage = shot->DamageContext;

  // The core: on top of the rate set at firing, so twice the rocket's rate before 10503.
  DamageContextPtr core = Kit::CopyDamageByPath(damage, DamagePath::Blast);
  // With a rate of 1 set at firing, a bullet rate of 1 and a centre extra of 0.5, the core strikes
  // at 2.5. Being a copy, it leaves the rate used by the later blasts alone.
  core->AddDamageRate(BIorF(rocket->BulletDamageRate() + rocket->CenterExtraDamageRate()));
  control->ExplodeOnHit(hitPos, rocket->CenterArea, core, nullptr);

  Kit::CreateStrikeBoom(control, EnumEntity::Boom_105, hitPos, rocket->vExplosionArea, damage,
                        rocket->BulletDamageRate(), &EntityBullet105::BoomTrigger);

  if (rocket->ManySmallBoom) {
    for (int i = 0; i < rocket->SmallBoomNum; ++i) {
      Kit::BoomSpec small;
      small.entity = EnumEntity::Boom_105;
      // The centres fall within the main blast's radius, but a small blast may reach beyond it:
      // with radii of 3 and 1, up to 4 from the landing point. Small blasts can overlap, and they
      // carry no push.
      small.position = Kit::PointInDisc(hitPos, rocket->ExplosionArea());
      small.radius = rocket->SmallBoomArea();
      // The blast is drawn for a radius of 1 at scale 1.
      small.radiusPercent = rocket->SmallBoomArea();
      small.damage = Kit::CopyDamage(damage, rocket->SmallBoomDamageRate());
      Kit::CreateBoom(control, small);
    }
  }

  if (rocket->Nuclear) {
    Kit::TrapSpec field;
    field.entity = EnumEntity::Trap_105;
    field.position = hitPos;
    field.radius = rocket->NuclearArea();
    field.radiusPercent = rocket->vNuclearArea.RateValue;
    // The field gets its own copy of the damage, since it goes on dealing it after the rocket is
    // gone.
    field.damage = Kit::CopyDamage(damage, rocket->NuclearDamageRate());
    field.duration = rocket->NuclearDuration;
    field.damageInterval = rocket->NuclearDamageInterval;
    field.skeletonController = &EntityBullet105::TrapSkeletonController;
    Kit::CreateTrap(control, field);
  }
  // True ends the rocket's flight, whether or not the buffs added anything.
  return true;
}

void EntityBullet105::BoomTrigger(eng::Vec2 boomCenterPos, LevelControl* levelControl,
                                  EntityMonsterLogicBase* hitMonster, const DamageContextPtr&) {
  if (const auto* rocket = Kit::FamilyAttributes<EquipAttribute105>(levelControl))
    Kit::Push(hitMonster, boomCenterPos, rocket->ExplosionRepulseForce());
}

void EntityBullet105::TrapSkeletonController(eng::SkeletonAnimation* skeleton) {
  Kit::PlayClip(skeleton, "attack", true);
}

}  // namespace Ombrel
