/*
 * Lays oil barrels on monsters and checks the rhythm of hits, the effects a hit leaves, the push,
 * and the rates of the carriage. The contact cases hold a barrel almost still over a monster, wait
 * for the first hit and measure from there in battle time, which stands still during a pause. The
 * rate case changes the battle's barrel attributes after the carriage is placed, which works
 * because the carriage reads them when asked. Repeated buff picks are tried on a separate
 * attribute set, with TakenBuffs answering for the battle straight from the data table.
 */
#include <gtest/gtest.h>

#include "battle/families/entity_bullet_102.h"
#include "battle/families/entity_unit_102.h"
#include "battle/kit/weapon_kit.h"
#include "battle/records/battling_monster.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_unit.h"
#include "battle/weapons/equip_attribute_102.h"
#include "data/stores/combat/data_buff.h"
#include "framework/core/class_registry.h"
#include "support/ageing_monster.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::AgeingMonster;

// The battle's side of a buff pick: every buff counts as taken, with its row from the tables.
class TakenBuffs : public IEquipAttributeHost {
 public:
  // The table is borrowed, so it has to outlive this host.
  explicit TakenBuffs(const Data::DataBuff* buffs) : buffs_(buffs) {}
  // The out value is overwritten even for an unknown id; its row is then null and the answer is
  // false.
  bool CheckBuffUseful(int buffId, GainedBuff& buffValue) const override {
    buffValue = {buffs_->GetBuffData(buffId), 1};
    return buffValue.data != nullptr;
  }
  // A pick that asks for a new carriage gets none, as the attributes alone are looked at.
  void CreateTrainCarriage(int) override {}

 private:
  const Data::DataBuff* buffs_;
};

class OilBarrelTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    if (HasFatalFailure()) return;
    barrel = Attributes<EquipAttribute102>();
    ASSERT_NE(barrel, nullptr);
  }
  AgeingMonster* Standing(eng::Vec2 offset) {
    return battle->PlaceMonster<AgeingMonster>({centre.x + offset.x, centre.y + offset.y});
  }
  // A barrel lying on the monster, rolling away so slowly that the contact lasts.
  EntityBullet102* LayBarrel(const AgeingMonster* m, int* serial) {
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_102), 0.01f);
    const eng::Vec2 p = m->HitPointPosition();
    // At speed 0.01 the barrel moves a hundredth of a unit in a second. The aim 5 units to the
    // right still matters, because it gives the push its direction.
    return battle->ShowShot<EntityBullet102>(context, p, p + eng::Vec2{5, 0}, serial);
  }
  EntityUnit102* PlaceBarrelUnit(float cdBase) {
    return battle->PlaceUnit<EntityUnit102>(battle->UnitStats(cdBase),
                                            Testing::BattleFixture::WeaponSkeleton(60, 59));
  }

  EquipAttribute102* barrel = nullptr;
};

TEST_F(OilBarrelTest, AllThreeBarrelsAreTheFamilysBarrel) {
  const auto& shots = EntityDataBallisticObject::Equip2EntityBallistic();
  EXPECT_EQ(fw::ClassRegistry::TypeOf(EntityDataUnit::Equip2EntityUnit().at(102)),
            std::type_index(typeid(EntityUnit102)));
  // Three entity ids share one logic class, so an upgrade that swaps the id keeps the same
  // behaviour code.
  for (EnumEntity e : {EnumEntity::Bullet_102, EnumEntity::Bullet_102_1, EnumEntity::Bullet_102_2})
    EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(e)), std::type_index(typeid(EntityBullet102)))
        << int(e);
}

TEST_F(OilBarrelTest, ALastingContactHitsEveryFifthOfASecondOfBattleTimeAndNeverWhilePaused) {
  AgeingMonster* m = Standing({1, 0});
  ASSERT_NE(m, nullptr);
  int serial = 0;
  EntityBullet102* shot = LayBarrel(m, &serial);
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return !battle->HitTimes(m->Id()).empty(); }, 16));
  const double first = battle->HitTimes(m->Id()).front();
  // Plays on to 0.45 seconds after the first hit, less the time already gone, and so stops between
  // the hits due at 0.4 and 0.6. Hiding the barrel there leaves three hits, and the half second
  // that follows would expose a hit from a hidden barrel.
  battle->Seconds(0.45 - (battle->now() - first));
  battle->control()->HideEntity(shot->Id());
  battle->Seconds(0.5);
  const auto hits = battle->HitTimes(m->Id());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[1] - first, 0.2, 1.5 / 64);
  EXPECT_NEAR(hits[2] - first, 0.4, 1.5 / 64);

  // Paused, the waits stand still: a second barrel hits once, then not until the battle goes on.
  AgeingMonster* n = Standing({1, 1.5f});
  ASSERT_NE(n, nullptr);
  EntityBullet102* second = LayBarrel(n, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return !battle->HitTimes(n->Id()).empty(); }, 16));
  // The paused second would have room for five waits of 0.2 seconds. After it, a quarter of a
  // second is enough for one more hit and too short for two, so the count goes from 1 to 2.
  battle->control()->Pause();
  battle->Seconds(1);
  EXPECT_EQ(battle->HitTimes(n->Id()).size(), 1u);
  battle->control()->Resume();
  battle->Seconds(0.25);
  EXPECT_EQ(battle->HitTimes(n->Id()).size(), 2u);
}

TEST_F(OilBarrelTest, EachHitSlowsToHalfSpeedForTwoSecondsAndReHitsRefreshIt) {
  AgeingMonster* m = Standing({1, 0});
  ASSERT_NE(m, nullptr);
  EntityBullet102* shot = LayBarrel(m, nullptr);
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return Status(m, BuffTag::SlowDown102) != nullptr; }, 16));
  EXPECT_FLOAT_EQ(m->Battling()->MoveSpeedRate, 0.5f);
  EXPECT_EQ(Status(m, BuffTag::SlowDown102)->overlayLimit, 1);
  battle->Seconds(0.3);  // re-hit at 0.2 s
  // The slow laid at 0 was laid again at 0.2, so 0.1 of its 2 seconds are gone and 1.9 remain.
  // Without the refresh 1.7 would be left, far outside the tolerance of about 0.03.
  EXPECT_NEAR(Status(m, BuffTag::SlowDown102)->duration, 2 - 0.1, 2.0 / 64)
      << "refreshed by the re-hit";
  EXPECT_EQ(Status(m, BuffTag::SlowDown102)->overlayCount, 1);
  // With the barrel gone no hit can renew the slow, and 2.1 seconds outlast whatever is left of
  // its 2.
  battle->control()->HideEntity(shot->Id());
  battle->Seconds(2.1);
  EXPECT_EQ(Status(m, BuffTag::SlowDown102), nullptr);
  EXPECT_FLOAT_EQ(m->Battling()->MoveSpeedRate, 1);
}

// Picking the same row twice overwrites chance and duration but adds to the repulse rate. With a
// row value of 0.5, say, that rate would go from 1 to 1.5 to 2.
TEST_F(OilBarrelTest, ASecondStunPickReplacesTheChanceAndDuration) {
  TakenBuffs taken(battle->control()->dataBuff);
  EquipAttribute102 set(&taken, battle->control()->dataEquip->GetEquipData(102));
  set.GetNewBuff(10205);
  set.GetNewBuff(10205);
  const auto& row = taken;
  GainedBuff gained;
  ASSERT_TRUE(row.CheckBuffUseful(10205, gained));
  EXPECT_FLOAT_EQ(set.StunProbability, gained.data->GetBuffValue(1));
  EXPECT_FLOAT_EQ(set.StunDuration, gained.data->GetBuffValue(2));
  EXPECT_FLOAT_EQ(set.vBulletRepulseForce.RateValue, 1 + 2 * gained.data->GetBuffValue(0))
      << "the push adds up";
}

TEST_F(OilBarrelTest, SpeedAndCooldownRatesSpeedTheBarrelShortenTheCooldownAndQuickenTheAnimation) {
  EntityUnit102* unit = PlaceBarrelUnit(2);
  ASSERT_NE(unit, nullptr);
  // Picks add to rates that start at 1, giving 1.5 for speed and 0.8 for the cooldown. A base
  // cooldown of 2 becomes 1.6, the animation runs at 1 / 0.8 = 1.25, and a shot of speed 4 leaves
  // at 6.
  barrel->BulletMoveSpeedRate += 0.5f;  // 10206 (0.5, -0.2)
  barrel->BulletCDRate += -0.2f;
  EXPECT_NEAR(unit->GetRealizeAttackDuration(), 2 * 0.8f, 1e-5);
  EXPECT_NEAR(unit->GetAttackSpeedRate(), 1.25f, 1e-5);
  BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_102), 4);
  barrel->UpgradeBullet = barrel->UpgradeBulletPlus = true;
  // Speed, entity id and damage rate are written into the context passed in, so the test reads
  // them back from it.
  unit->CreateBallistic(context, centre, centre + eng::Vec2{1, 0});
  EXPECT_FLOAT_EQ(context->BulletSpeed, 6);
  EXPECT_EQ(context->BallisticEntityId, int(EnumEntity::Bullet_102_2)) << "the second upgrade wins";
  EXPECT_FLOAT_EQ(context->DamageContext->damageRate.f, barrel->BulletDamageRate());

  // A cooldown rate pushed to or below zero (BV[1] -0.6 twice) is held at the smallest rate.
  barrel->BulletCDRate += -0.6f - 0.6f;
  EXPECT_NEAR(unit->GetRealizeAttackDuration(), 2 * Kit::kMinCooldownRate, 1e-6);
  EXPECT_NEAR(unit->GetAttackSpeedRate(), 1 / Kit::kMinCooldownRate, 1e-3);
}

TEST_F(OilBarrelTest, TheMarkStunAndBurnAreLaidAtAHitAndThePushFollowsThePath) {
  barrel->DamageIncreaseBuff = true;
  // A chance of 1 takes luck out of the stun.
  barrel->StunProbability = 1;
  barrel->StunDuration = 1.5f;
  barrel->Fire = true;
  AgeingMonster* m = Standing({1, 0});
  ASSERT_NE(m, nullptr);
  ASSERT_NE(LayBarrel(m, nullptr), nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return !battle->HitTimes(m->Id()).empty(); }, 16));
  battle->Frame();
  for (auto [tag, duration] : {std::pair{BuffTag::DamageIncrease10204, 6.f},
                               {BuffTag::Stun, 1.5f},
                               {BuffTag::Burn10210, 5.f}}) {
    const Buff* status = Status(m, tag);
    ASSERT_NE(status, nullptr) << int(tag);
    // The effects have begun to run down by the time they are read, hence the tolerance of three
    // frames.
    EXPECT_NEAR(status->duration, duration, 3.0 / 64) << int(tag);
    EXPECT_EQ(status->overlayLimit, 1);
  }
  EXPECT_GT(Speed(m).x, 0) << "pushed along the barrel's way";
  EXPECT_NEAR(Speed(m).y, 0, 1e-4);
}

}  // namespace
}  // namespace Ombrel
