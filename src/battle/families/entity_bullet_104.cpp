/*
 * A strike first settles the ricochet, then lays the palsy, then the optional blast, and ends in
 * the base class's step. LayPalsy is the one way palsy is laid, both by the bolt and by the blast
 * through BoomTrigger, so either can make a relay. A relay holds HitCreateElectricShock, which
 * runs when the monster is hit later.
 */
#include "battle/families/entity_bullet_104.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_104.h"

namespace Ombrel {

void EntityBullet104::LayPalsy(EntityMonsterLogicBase* monster, float duration,
                               const DamageContextPtr& damage, const EquipAttribute104& electric) {
  monster->AddBuff(Kit::MakeStatus(BuffTag::Palsy104, duration));
  if (!electric.PalsyMonsterHitElectricShock) return;
  // The relay lasts exactly as long as the palsy laid with it, so the two run out together. Its
  // damage comes from whatever laid the palsy, the bolt or the blast.
  Kit::StatusSpec relay;
  relay.tag = BuffTag::HitElectricShock10408;
  relay.duration = duration;
  relay.hit = &EntityBullet104::HitCreateElectricShock;
  relay.hitDamage = damage;
  relay.hitDamageRate = electric.ElectricShockDamageRate();
  monster->AddBuff(Kit::MakeStatus(relay));
}

bool EntityBullet104::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_ElecGun);
  BallisticContext* context = Context();
  const auto* electric = Kit::FamilyAttributes<EquipAttribute104>(levelControl);
  if (context && electric && hitMonster) {
    if (context->RicochetInfo.RicochetNum >= 1) {
      // The count falls before the copy is made, so the bounce starts with the lower one. From 2,
      // the first bounce carries 1, the second carries 0, and that one goes no further. A bounce
      // is spent even when no other monster is found.
      context->AddRicochetNum(-1);
      const std::vector<int> ignore{hitMonster->Id()};
      if (EntityMonsterLogicBase* next = levelControl->FindRandomMonster(&ignore)) {
        // The copy keeps the pierce the bolt had before this strike.
        auto bounce = std::make_shared<BallisticContext>(*context);
        bounce->SetRicochetInfo(true, hitMonster->Id(), context->RicochetInfo.RicochetNum);
        // The bounce starts at the struck monster's hit point, so it must ignore that monster or
        // it would strike it again at once.
        bounce->SetIgnoreList({hitMonster->Id()});
        levelControl->CreateUnitBallistic(bounce, hitMonster->HitPointPosition(),
                                          next->HitPointPosition(), nullptr);
      }
    }
    LayPalsy(hitMonster, electric->PalsyDuration, context->DamageContext, *electric);
    if (electric->Boom)
      Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_104, hitMonster->HitPointPosition(),
                            electric->vBoomArea, context->DamageContext, electric->BoomDamageRate(),
                            &EntityBullet104::BoomTrigger);
  }
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

void EntityBullet104::BoomTrigger(eng::Vec2, LevelControl* levelControl,
                                  EntityMonsterLogicBase* hitMonster,
                                  const DamageContextPtr& damageContext) {
  const auto* electric = Kit::FamilyAttributes<EquipAttribute104>(levelControl);
  // A duration of 0 means the blast only damages; no palsy and no relay are laid.
  if (!electric || !hitMonster || !(electric->BoomPalsyDuration > 0)) return;
  LayPalsy(hitMonster, electric->BoomPalsyDuration, damageContext, *electric);
}

void EntityBullet104::HitCreateElectricShock(LevelControl* levelControl,
                                             EntityMonsterLogicBase* hitMonster,
                                             const DamageContextPtr& damageContext) {
  const auto* electric = Kit::FamilyAttributes<EquipAttribute104>(levelControl);
  if (!electric || !hitMonster || !damageContext) return;
  const eng::Vec2 centre = hitMonster->HitPointPosition();
  // The relay itself is left out of the draw, or it could shock itself.
  const std::vector<int> ignore{hitMonster->Id()};
  EntityMonsterLogicBase* chosen =
      levelControl->FindRandomMonster(centre, electric->ElectricShockArea, &ignore);
  if (!chosen) return;
  const eng::Vec2 to = chosen->HitPointPosition();
  // The shock is placed at the chosen monster and reaches back to the relay: with the relay at (0,
  // 0) and the chosen one at (3, 4), the vector is (-3, -4).
  Kit::CreateShock(levelControl, EnumEntity::ElectricShock_104, to, centre - to, nullptr);
  // The tag joins the list the relay's damage shares with the bolt it came from; the copy counts
  // the hit as the shock's.
  damageContext->AddTag(DamageTag::HitTrigger);
  chosen->ReceiveDamage(Kit::CopyDamageByPath(damageContext, DamagePath::Shock));
}

}  // namespace Ombrel
