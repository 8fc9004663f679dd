/*
 * Fires a fan of bolts, each with its own copy of the context and its damage, so the incoming
 * records stay as they were. Without the family's attributes there is neither shot nor sound.
 */
#include "battle/families/entity_unit_103.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_103.h"

namespace Ombrel {

namespace {
const Kit::AngleTable& FanTable() {
  static const Kit::AngleTable table("ice gun fan", {0, 10, -10});
  return table;
}
}  // namespace

// An area count of 5 asks for six turns and gets the table's three.
std::vector<float> EntityUnit103::FanAngles(int bulletAreaCount) {
  // Extra directions beyond the table are the design's limit of three bolts, not a fault.
  return FanTable().Take(std::min<int>(bulletAreaCount + 1, int(FanTable().size())));
}

void EntityUnit103::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  BattlingUnit* unit = Battling();
  const auto* ice = Kit::FamilyAttributes<EquipAttribute103>(levelControl);
  if (!unit || !context || !levelControl || !ice) return;
  auto shared = std::make_shared<DamageContext>(*context->DamageContext);
  shared->SetSourceInfo(*unit, BIorF(ice->BulletDamageRate()));
  Kit::PlaySound(EnumSound::Sound_Fire_IceGun);
  for (eng::Vec2 dir : Kit::FanDirections(startPos, targetPos, FanAngles(ice->BulletAreaCount))) {
    auto bolt = std::make_shared<BallisticContext>(*context);
    bolt->LastHitNum = ice->BulletHitCount;
    bolt->DamageContext = std::make_shared<DamageContext>(*shared);
    if (ice->UpgradeBullet) {
      // Must follow the assignment of BulletHitCount, which it overrides for the upgraded bolt.
      bolt->LastHitNum = 1;
      bolt->BallisticEntityId = static_cast<int>(EnumEntity::Bullet_103_2);
    }
    // Works on the bolt's copy, so the rate applies once per bolt: speed 10 at rate 1.5 is 15 for
    // all three, where a shared context would compound it.
    bolt->BulletSpeed = ice->BulletMoveSpeedRate * bolt->BulletSpeed;
    levelControl->CreateUnitBallistic(bolt, startPos, startPos + dir, nullptr);
  }
}

}  // namespace Ombrel
