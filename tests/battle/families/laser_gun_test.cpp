/*
 * Plays a laser-gun carriage against standing monsters and checks how its beam follows targets,
 * deals damage, refracts, sets off blasts and ends. A case places the carriage, puts monsters
 * relative to its muzzle and opens a beam by hand, except for the cooldown case, where the
 * carriage fires by itself. Battle time moves when the test steps frames, 64 to a second, so
 * travel and waits can be held against worked numbers. The laser attributes belong to the battle,
 * and Restart renews both, so pointers from one round of a table must not reach the next.
 */
#include <gtest/gtest.h>

#include "battle/effects/entity_boom.h"
#include "battle/families/entity_bullet_108.h"
#include "battle/families/entity_bullet_108_1.h"
#include "battle/families/entity_unit_108.h"
#include "battle/records/entity_data_boom.h"
#include "battle/weapons/equip_attribute_106.h"
#include "battle/weapons/equip_attribute_108.h"
#include "data/stores/combat/data_buff.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// A laser-gun carriage that counts how often its attack was ended.
class CountingGun : public EntityUnit108 {
 public:
  // Counts before handing on to the base class, so a second end of the same attack shows in the
  // count even if the base has nothing left to do.
  void CurrentBulletOver() override {
    ++overs;
    EntityUnit108::CurrentBulletOver();
  }
  int overs = 0;
};

class LaserGunTest : public Testing::WeaponSuite {
 protected:
  static constexpr float kInterval = 0.25f;

  void SetUp() override {
    WeaponSuite::SetUp();
    // A fatal assertion leaves just the function it stands in, so a failed base setup returns here
    // and has to be stopped before the battle is used.
    if (HasFatalFailure()) return;
    laser = Attributes<EquipAttribute108>();
    ASSERT_NE(laser, nullptr);
  }
  // A laser-gun carriage of attack 1 whose beams last `duration` and hit every kInterval. With
  // `holdFire` it fires only when the test asks (its cooldown never runs out).
  template <class T = EntityUnit108>
  T* Gun(float duration = 10, bool holdFire = true, float cd = 1) {
    // The numbers go into the stats before the unit is placed. Monster positions are worked out
    // from the placed gun's muzzle, so a case places the gun first and its monsters second.
    BattlingUnitPtr stats = battle->UnitStats(cd);
    stats->BallisticEntityId = int(EnumEntity::Bullet_108);
    stats->ProjectileDuration = duration;
    stats->DamageInterval = kInterval;
    T* gun = battle->PlaceUnit<T>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
    if (gun && holdFire) gun->atkDuration = 1e6f;
    return gun;
  }
  // A monster standing at the gun's muzzle + offset.
  StandingMonster* MonsterFromMuzzle(const EntityUnitLogicBase* gun, eng::Vec2 offset) {
    // The centre is taken out because Monster adds it back. With the centre at (1, 1), the muzzle
    // at (1, 2) and an offset of (0, -2), the argument is (0, -1), which puts the monster at (1,
    // 0), two units below the muzzle.
    return Monster(gun->GetBulletStartPos() - centre + offset);
  }
  // The carriage's beam now, if it has one.
  static EntityBullet108* Beam(const EntityUnit108* gun) {
    // A cast of null gives null, so having no shot and having a shot of another class both read as
    // no beam.
    return dynamic_cast<EntityBullet108*>(gun->CurrentBullet());
  }
  // Opens a beam at a monster as the carriage's attack does; the beam once shown.
  EntityBullet108* Fire(EntityUnit108* gun, const EntityMonsterLogicBase* target) {
    // Attack 1 without critical hits makes the damage of one hit equal to the product of the
    // damage rates, which the main-rate case relies on.
    auto damage = std::make_shared<DamageContext>();
    damage->SetSourceInfo(*gun->Battling(), BIorF(1));
    damage->criticalChance = 0;
    auto context = std::make_shared<BallisticContext>(gun, *gun->Battling(), damage,
                                                      BulletFlyType::Normal, target->Id(), 1);
    gun->CreateBallistic(context, gun->GetBulletStartPos(), target->HitPointPosition());
    // The show can come some frames after the request. A beam that does not appear within 64
    // frames gives null, so callers assert on the result.
    battle->FramesUntil([&] { return Beam(gun) != nullptr; }, 64);
    return Beam(gun);
  }
  // A fresh parked battle for the next case of a table.
  void Restart() {
    // SetUp also fetches `laser` again. Guns, monsters and beams of the old battle must not be
    // touched after this, so it stands last in the loop bodies.
    TearDown();
    SetUp();
  }
  void Kill(EntityMonsterLogicBase* m) { m->ReceiveDamage(BattleFixture::Damage(1e9f)); }
  // The shown blasts of one entity.
  static std::vector<EntityBoom*> Booms(EnumEntity entity) {
    std::vector<EntityBoom*> out;
    // Null entries, other kinds of logic, hidden objects and blasts without a record are passed
    // over before the record is read. With no blast shown the list is empty.
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (auto* boom = e ? dynamic_cast<EntityBoom*>(e->Logic()) : nullptr)
        if (boom->Available() && boom->entityDataBoom &&
            boom->entityDataBoom->BoomEntityId == entity)
          out.push_back(boom);
    return out;
  }

  EquipAttribute108* laser = nullptr;
};

// Once the first target dies the end moves straight to the next, so the distance left falls by
// speed times time. At 10 units a second eight frames take off 10 x 8 / 64 = 1.25 units, at 20
// they take off 2.5. The monsters stand 5 units apart, so in these two cases the end is still
// under way at the second measurement.
TEST_F(LaserGunTest, TheEndSitsOnTheTargetAtShowAndTravelsToTheNextAtTheFocusSpeed) {
  struct Case {
    const char* name;
    float focusTimeRate;  // 0: buff 10810 of the content
    float speed;          // world units a second; 0: 10 x the row's BV[1]
  };
  const Data::BuffData* quickFocus = battle->control()->dataBuff->GetBuffData(10810);
  ASSERT_NE(quickFocus, nullptr);
  ASSERT_GE(quickFocus->BuffValue().size(), 2u);
  for (const Case& c : {Case{"plain", 1, 10}, Case{"doubled", 2, 20}, Case{"buff 10810", 0, 0}}) {
    SCOPED_TRACE(c.name);
    float speed = c.speed;
    if (c.focusTimeRate > 0) {
      laser->FocusTimeRate = c.focusTimeRate;
    } else {
      LevelControl* control = battle->control();
      // The buff case goes the way of a real pick: a set hosted by the battle's control, then the
      // pick finished through that control.
      control->CurrentEquipsAttribute =
          CreateEquipAttributes(control, [control](int id) -> const Data::EquipData* {
            return control->dataEquip->GetEquipData(id);
          });
      // The assignment above replaced the set, so the pointer from SetUp no longer belongs to it.
      laser = Attributes<EquipAttribute108>();
      control->FinishSelectBuff({control->dataBuff->GetBuffData(10810)});
      speed = 10 * float(quickFocus->BuffValue()[1]);
      EXPECT_FLOAT_EQ(laser->FocusTimeRate, float(quickFocus->BuffValue()[1]));
    }
    EntityUnit108* gun = Gun();
    ASSERT_NE(gun, nullptr);
    StandingMonster* first = MonsterFromMuzzle(gun, {0, -2});
    StandingMonster* next = MonsterFromMuzzle(gun, {5, -2});
    ASSERT_TRUE(first && next);
    EntityBullet108* beam = Fire(gun, first);
    ASSERT_NE(beam, nullptr);
    EXPECT_LT(eng::Vec2::Distance(beam->GetEndPointPos(), first->HitPointPosition()), 1e-3f);
    Kill(first);
    // One frame lets the beam notice the death and turn to the next monster, so the eight measured
    // frames hold nothing but travel.
    battle->Frame();
    const float before = eng::Vec2::Distance(beam->GetEndPointPos(), next->HitPointPosition());
    battle->Frames(8);
    const float after = eng::Vec2::Distance(beam->GetEndPointPos(), next->HitPointPosition());
    EXPECT_NEAR(before - after, speed * 8 / 64, 1e-3f);
    EXPECT_EQ(beam->Context()->TargetMonsterEntityId, next->Id());
    // Two seconds are ample, since 5 units at 10 a second take half a second.
    ASSERT_TRUE(battle->FramesUntil(
        [&] {
          return eng::Vec2::Distance(beam->GetEndPointPos(), next->HitPointPosition()) < 1e-3f;
        },
        64 * 2))
        << "the end comes to rest on the new target";
    Restart();
  }
}

// The locked monster's damage is multiplied by both rates, that of a monster standing in the
// beam's way by the bullet rate alone. In the last case a hit costs the bystander 1.2 and the
// target 1.2 x 1.5 = 1.8.
TEST_F(LaserGunTest, TheLockedTargetTakesTheMainRateAndABystanderThePlainRate) {
  struct Case {
    float bulletRate, mainRate;
  };
  for (const Case& c : {Case{1, 1}, Case{1.5f, 1}, Case{1, 2}, Case{1.2f, 1.5f}}) {
    SCOPED_TRACE(testing::Message() << c.bulletRate << " x " << c.mainRate);
    // Dividing by the base makes base times rate come out at the wanted number: with a base of
    // 0.5, say, a wanted 1.5 needs a rate of 3.
    laser->vBulletDamageRate.RateValue = c.bulletRate / laser->vBulletDamageRate.BaseValue;
    laser->vMainTargetDamageRate.RateValue = c.mainRate;
    EntityUnit108* gun = Gun();
    ASSERT_NE(gun, nullptr);
    StandingMonster* target = MonsterFromMuzzle(gun, {0, -3});
    ASSERT_NE(target, nullptr);
    // Its hit point halfway along the beam.
    const eng::Vec2 hitPointOffset = target->HitPointPosition() - target->transform().position();
    // MonsterFromMuzzle places a monster's origin, while the beam is aimed at a hit point, so the
    // distance from origin to hit point is taken off again. This relies on both monsters being of
    // the same kind and sharing that distance.
    StandingMonster* bystander = MonsterFromMuzzle(
        gun, (target->HitPointPosition() - gun->GetBulletStartPos()) * 0.5f - hitPointOffset);
    ASSERT_NE(bystander, nullptr);
    ASSERT_NE(Fire(gun, target), nullptr);
    ASSERT_TRUE(battle->FramesUntil(
        [&] {
          return !battle->HitTimes(target->Id()).empty() &&
                 !battle->HitTimes(bystander->Id()).empty();
        },
        64));
    // The two may have been struck a different number of times when the wait ends, so the total is
    // divided by the number of hits.
    const float perTarget = Damage(target) / float(battle->HitTimes(target->Id()).size());
    const float perBystander = Damage(bystander) / float(battle->HitTimes(bystander->Id()).size());
    EXPECT_NEAR(perBystander, c.bulletRate, 1e-3f);
    EXPECT_NEAR(perTarget, c.bulletRate * c.mainRate, 1e-3f);
    Restart();
  }
}

// The side monsters stand 3 units from the first, so its death forces a trip long enough to watch.
// At 10 units a second it takes 0.3 seconds, about 19 frames, against the more than 10 asked for
// below.
TEST_F(LaserGunTest, TheRefractedBeamStandsOnlyWhileTheMainEndRestsOnItsTarget) {
  laser->Refract = true;
  EntityUnit108* gun = Gun();
  ASSERT_NE(gun, nullptr);
  StandingMonster* first = MonsterFromMuzzle(gun, {0, -2});
  StandingMonster* second = MonsterFromMuzzle(gun, {-3, -2});
  StandingMonster* third = MonsterFromMuzzle(gun, {3, -2});
  ASSERT_TRUE(first && second && third);
  EntityBullet108* beam = Fire(gun, first);
  ASSERT_NE(beam, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return beam->childBullet.Get() != nullptr; }, 16));
  EntityBullet108_1* refracted = beam->childBullet.Get();
  EXPECT_EQ(refracted->sourceBullet.Get(), beam);
  const int refractedTarget = refracted->Context()->TargetMonsterEntityId;
  // Second and third are equally far from the first, so the test accepts either and rules out just
  // the main target.
  EXPECT_NE(refractedTarget, first->Id());
  // It starts at the main beam's end, and its own end focuses onto the second monster.
  const EntityMonsterLogicBase* refractedAt = refractedTarget == second->Id() ? second : third;
  EXPECT_TRUE(battle->FramesUntil(
      [&] {
        return eng::Vec2::Distance(refracted->GetEndPointPos(), refractedAt->HitPointPosition()) <
               1e-3f;
      },
      64 * 2));
  EXPECT_LT(eng::Vec2::Distance(refracted->transform().position(), beam->GetEndPointPos()), 1e-3f);
  EXPECT_EQ(beam->childBullet.Get(), refracted);

  // The target dies: the main end travels, and no refracted beam stands on the way.
  Kill(first);
  int travelling = 0, refractedWhileTravelling = 0, rested = 0;
  for (int frame = 0; frame < 64 * 2; ++frame) {
    battle->Frame();
    // Looked up again each frame because the beam changes its target on the way; `at` throws if
    // the id is not listed.
    const auto* target =
        battle->control()->levelBattlingData.dicMonsters.at(beam->Context()->TargetMonsterEntityId);
    const bool resting =
        eng::Vec2::Distance(beam->GetEndPointPos(), target->HitPointPosition()) < 1e-3f;
    if (!resting) {
      ++travelling;
      if (beam->childBullet.Get()) ++refractedWhileTravelling;
    } else if (beam->childBullet.Get()) {
      // Without this count the test would also pass for a beam that stops refracting for good
      // after its first target.
      ++rested;
    }
  }
  EXPECT_GT(travelling, 10);
  EXPECT_EQ(refractedWhileTravelling, 0);
  EXPECT_FALSE(refracted->Available() && refracted->sourceBullet.Get())
      << "the first refracted beam went when the end moved";
  EXPECT_GT(rested, 0) << "resting on the new target, the beam refracts again";
}

// The refracted beam's show comes after its request. The main beam may be gone by then, its
// object even shown again as the carriage's next beam, or another refracted beam came first.
TEST_F(LaserGunTest, ARefractedBeamShownTooLateIsHiddenAtItsShowAndLeavesTheMainBeamAlone) {
  for (bool mainHidden : {true, false}) {
    SCOPED_TRACE(mainHidden ? "main beam hidden" : "main beam has a refracted beam already");
    // Refracting is off where the main beam gets hidden, so no child of its own mixes in, and on
    // where an earlier child is needed.
    laser->Refract = !mainHidden;
    EntityUnit108* gun = Gun();
    ASSERT_NE(gun, nullptr);
    StandingMonster* first = MonsterFromMuzzle(gun, {0, -2});
    StandingMonster* second = MonsterFromMuzzle(gun, {-3, -2});
    ASSERT_TRUE(first && second);
    EntityBullet108* beam = Fire(gun, first);
    ASSERT_NE(beam, nullptr);
    const int firstSerial = beam->Id();
    // Taken during this show of the main beam and handed to a refracted beam later, which plays
    // the part of a slow load.
    auto lateShow = beam->RefractShowCallback();
    EntityBullet108_1* earlier = nullptr;
    if (mainHidden) {
      // Ending and firing again gives the carriage a new beam. The changed id marks a new show
      // even when the pool hands back the same object, so the callback cannot go by the object
      // alone.
      gun->CurrentBulletOver();
      battle->Frames(2);
      beam = Fire(gun, first);
      ASSERT_NE(beam, nullptr);
      EXPECT_NE(beam->Id(), firstSerial);
    } else {
      ASSERT_TRUE(battle->FramesUntil([&] { return beam->childBullet.Get() != nullptr; }, 16));
      earlier = beam->childBullet.Get();
    }
    // A copy, so that pointing it at the second monster leaves the main beam's own target as it
    // was.
    auto context = std::make_shared<BallisticContext>(*beam->Context());
    context->BallisticEntityId = int(EnumEntity::Bullet_108_1);
    context->TargetMonsterEntityId = second->Id();
    auto* record = EntityDataBallisticObject::Create(
        battle->control(), context, beam->GetEndPointPos(), second->HitPointPosition(), lateShow);
    int serial = 0;
    battle->Show<EntityBullet108_1>(int(EnumEntity::Bullet_108_1), record, &serial);
    battle->Frames(4);
    EXPECT_FALSE(BattleFixture::IsShownOrLoading(serial)) << "the late beam is hidden";
    // The late show may undo nothing but itself. The main beam stays current, keeps the child it
    // had (none in the first round, the earlier one in the second) and still ends on the first
    // monster.
    EXPECT_EQ(Beam(gun), beam);
    EXPECT_TRUE(beam->Available());
    EXPECT_EQ(beam->childBullet.Get(), earlier);
    EXPECT_LT(eng::Vec2::Distance(beam->GetEndPointPos(), first->HitPointPosition()), 1e-3f);
    Restart();
  }
}

// The beam may last 10 seconds, so what ends it here is the loss of its target and not its own
// duration.
TEST_F(LaserGunTest, TheLastMonsterDyingEndsTheBeamThatFrameOnceAndTheCooldownStarts) {
  CountingGun* gun = Gun<CountingGun>(10, false, 2);
  ASSERT_NE(gun, nullptr);
  StandingMonster* only = MonsterFromMuzzle(gun, {0, -2});
  ASSERT_NE(only, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return Beam(gun) != nullptr; }, 64 * 2));
  EntityBullet108* beam = Beam(gun);
  battle->Seconds(1);
  EXPECT_TRUE(gun->IsInAttack());
  // Taken before the kill as the start of the countdown. Had the cooldown of 2 run during the
  // second just played, at most 1 would be left.
  const float cooldown = gun->atkDuration;
  EXPECT_GT(cooldown, 1) << "the cooldown waits while the beam stands";
  Kill(only);
  battle->Frame();
  EXPECT_EQ(Beam(gun), nullptr);
  EXPECT_FALSE(beam->Available());
  EXPECT_EQ(gun->overs, 1);
  EXPECT_FALSE(gun->IsInAttack());
  // Half a second more would bring out a late second end. It also shows the countdown running at
  // normal pace: from 2 it would reach about 1.5.
  battle->Frames(32);
  EXPECT_EQ(gun->overs, 1);
  EXPECT_NEAR(gun->atkDuration, cooldown - 32.f / 64, 1.5f / 64);
}

// A laser hit sets off the blast, yet radius and damage follow equipment 106. Raising both grenade
// rates to 2 in the second round shows that the blast reads them and does not use fixed numbers.
TEST_F(LaserGunTest, TheElectricBlastTakesTheElectricGrenadesNumbersWithoutItsCarriage) {
  for (float areaRate : {1.f, 2.f}) {
    SCOPED_TRACE(areaRate);
    laser->ElectricBoom = true;
    auto* grenade = Attributes<EquipAttribute106>();
    ASSERT_NE(grenade, nullptr);
    grenade->vBoomArea.RateValue = areaRate;
    grenade->vBoomDamageRate.RateValue = areaRate;
    EntityUnit108* gun = Gun();
    ASSERT_NE(gun, nullptr);
    // Secures the premise: with a unit of 106 in the battle, the numbers could have come from that
    // unit.
    for (EntityUnitLogicBase* unit : battle->control()->Units())
      EXPECT_NE(unit->Battling()->EquipId, 106);
    StandingMonster* target = MonsterFromMuzzle(gun, {0, -2});
    ASSERT_NE(target, nullptr);
    ASSERT_NE(Fire(gun, target), nullptr);
    std::vector<EntityBoom*> booms;
    // The lambda keeps the list it found, and no frame runs between this and the checks, so the
    // blast is read as it was first seen.
    ASSERT_TRUE(
        battle->FramesUntil([&] { return !(booms = Booms(EnumEntity::Boom_106_1)).empty(); }, 16));
    const EntityDataBoom& blast = *booms.front()->entityDataBoom;
    EXPECT_FLOAT_EQ(blast.Radius, grenade->BoomArea());
    EXPECT_FLOAT_EQ(blast.RadiusPercent, areaRate);
    // Attack is compared with the context the control builds for 106, the damage rate with the
    // grenade's attributes. A blast carrying on the laser's own context would fail on the source
    // id.
    const DamageContextPtr expected = battle->control()->GetEquipDamageContext(106);
    EXPECT_EQ(blast.DamageContext->sourceEquipId, 106);
    EXPECT_FLOAT_EQ(blast.DamageContext->sourceAtk.f, expected->sourceAtk.f);
    EXPECT_FLOAT_EQ(blast.DamageContext->damageRate.f, grenade->BoomDamageRate());
    Restart();
  }
}

}  // namespace
}  // namespace Ombrel
