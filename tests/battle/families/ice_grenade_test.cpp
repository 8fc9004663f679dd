/*
 * Throws real grenades in a stepped battle and checks what the field on the ground, its blast and
 * the shards do to monsters. The fixture fetches the family's attributes and places one carriage.
 * A test then writes the attribute fields a buff would change, throws, steps the battle with Run
 * and reads back damage, statuses and recorded shows. Cases in a loop share one battle and land on
 * the same centre, so each must outlast its field and drop its monster before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

#include "battle/families/entity_bullet_109.h"
#include "battle/families/entity_bullet_109_1.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_109.h"
#include "battle/kit/weapon_kit.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_unit.h"
#include "battle/weapons/equip_attribute_103.h"
#include "battle/weapons/equip_attribute_109.h"
#include "data/stores/combat/data_buff.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/core/class_registry.h"
#include "support/ageing_monster.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::AgeingMonster;
using Testing::BattleFixture;
using Testing::StandingMonster;

class IceGrenadeTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lines below would go on with a battle that may not be ready.
    if (HasFatalFailure()) return;
    frost = Attributes<EquipAttribute109>();
    ASSERT_NE(frost, nullptr);
    // The table's values: damage rate 1, a field of 3 s ticking every 0.5 s, a slow of half.
    ASSERT_FLOAT_EQ(frost->TrapDuration, 3);
    // With the 3 s above, this gives the six ticks (0, 0.5 .. 2.5 s) that the damage sums below
    // count on. A change in the table fails here rather than in every test.
    ASSERT_FLOAT_EQ(frost->TrapDamageInterval, 0.5f);
    ASSERT_FLOAT_EQ(frost->ReduceSpeedRate, 0.5f);
    // The cooldown and the clip are 60 s long and the clip fires at 59 s. No test steps much more
    // than 18 s, so the carriage adds no grenade of its own.
    thrower = battle->PlaceUnit<EntityUnit109>(battle->UnitStats(60),
                                               BattleFixture::WeaponSkeleton(60, 59));
    ASSERT_NE(thrower, nullptr);
  }
  // Throws a grenade of attack 100 through the carriage's own step, landing at the view's centre.
  void Throw() {
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_109), 8);
    // At damage rate 1 a tick then takes 100 health, which keeps the expected sums easy to read.
    context->DamageContext->sourceAtk = BIorF(100.f);
    thrower->CreateBallistic(context, centre - eng::Vec2{0, 1}, centre);
  }
  // A monster of kTough health whose statuses age, its hit point at centre + offset.
  static constexpr float kTough = 100000;
  // Six ticks and a blast take 650 at most, so the monster cannot die in the middle of a count.
  AgeingMonster* Tough(eng::Vec2 offset) { return MonsterAt<AgeingMonster>(offset, kTough); }

  EquipAttribute109* frost = nullptr;
  EntityUnit109* thrower = nullptr;
};

// The maps hold class names as text. Each must resolve in the registry to the exact class, and
// at() throws if an entry is gone.
TEST_F(IceGrenadeTest, TheFamilyClassesStandUnderTheEquipmentMapsNames) {
  const auto& shots = EntityDataBallisticObject::Equip2EntityBallistic();
  EXPECT_EQ(fw::ClassRegistry::TypeOf(EntityDataUnit::Equip2EntityUnit().at(109)),
            std::type_index(typeid(EntityUnit109)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(EnumEntity::Bullet_109)),
            std::type_index(typeid(EntityBullet109)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(EnumEntity::Bullet_109_1)),
            std::type_index(typeid(EntityBullet109_1)));
}

// Finds ticks from outside: a frame in which health fell is a tick, and the slow is read in that
// same frame. The first part checks the refresh at each tick, the second the moment the slow ends.
TEST_F(IceGrenadeTest, TheFieldTicksAtOnceAndEachIntervalAndItsSlowOutlastsTheLastTickBySeconds) {
  struct Case {
    float slowSeconds;  // 10907 multiplies it
    float slowRate;     // 10913 multiplies it
  };
  for (Case c : {Case{1, 0.5f}, Case{1.5f, 0.6f}}) {
    SCOPED_TRACE(c.slowSeconds);
    frost->ReduceSpeedDuration = c.slowSeconds;
    frost->ReduceSpeedRate = c.slowRate;
    AgeingMonster* m = Tough({0.4f, 0.3f});
    ASSERT_NE(m, nullptr);
    // Shows gather over the whole test; without this the second case would count two fields.
    shows.clear();
    Throw();
    std::vector<float> slowLeftAtDrops;
    float last = m->HealthValue();
    Run(6, [&] {
      if (m->HealthValue() < last) {
        const Buff* slow = Status(m, BuffTag::SlowDown109);
        // A missing slow is stored as -1, so the tick still counts and the comparison below fails
        // on it.
        slowLeftAtDrops.push_back(slow ? slow->duration : -1);
      }
      last = m->HealthValue();
    });
    auto fields = AreasOf(EnumEntity::Trap_109);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_NEAR(fields[0].radius, 1, 1e-6);
    EXPECT_FALSE(fields[0].hideTrigger) << "no blast before 10908";
    ASSERT_EQ(slowLeftAtDrops.size(), 6u) << "at once, then at 0.5 .. 2.5 s";
    // The tolerance is about 0.023 s. A slow of 1 s that was not refreshed would have only 0.5 s
    // left at the second tick.
    for (float left : slowLeftAtDrops) EXPECT_NEAR(left, c.slowSeconds, 1.5f / 64) << "refreshed";
    EXPECT_NEAR(Damage(m), 6 * 100 * frost->BulletDamageRate(), 1e-2);
    // The longer case ends its slow at about 2.5 + 1.5 = 4 s after landing, well inside the 6 s
    // run.
    EXPECT_EQ(Status(m, BuffTag::SlowDown109), nullptr);
    Forget(m);
  }

  // When the slow wears off: ReduceSpeedDuration after the last tick.
  frost->ReduceSpeedDuration = 1;
  frost->ReduceSpeedRate = 0.5f;
  AgeingMonster* m = Tough({0, 0});
  ASSERT_NE(m, nullptr);
  Throw();
  // -1 means not seen yet. lastTick moves on with every drop in health, while freed keeps the
  // first frame without the slow.
  double lastTick = -1, freed = -1;
  float last = m->HealthValue(), slowest = 1;
  Run(5, [&] {
    if (m->HealthValue() < last) lastTick = battle->now();
    last = m->HealthValue();
    slowest = std::min(slowest, m->Battling()->MoveSpeedRate);
    // This must come after the update of lastTick. If the slow lapsed between two ticks, freed
    // would stay at that earlier time and the difference below would be wrong, so gaps are caught
    // too.
    if (lastTick >= 0 && freed < 0 && !Status(m, BuffTag::SlowDown109)) freed = battle->now();
  });
  EXPECT_FLOAT_EQ(slowest, 0.5f);
  ASSERT_GE(freed, 0);
  EXPECT_NEAR(freed - lastTick, 1, 2.0 / 64);
  EXPECT_FLOAT_EQ(m->Battling()->MoveSpeedRate, 1);
}

TEST_F(IceGrenadeTest, TicksPullTowardsTheCentreAndFreezeOnlyWithTheirBuffs) {
  struct Case {
    bool adsorption, freeze;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << c.adsorption << c.freeze);
    frost->Adsorption = c.adsorption;
    frost->Freeze = c.freeze;
    // It stands 0.6 to the right of the centre, inside the field's radius of 1, so a pull to the
    // centre shows as a negative x speed.
    AgeingMonster* aside = Tough({0.6f, 0});
    ASSERT_NE(aside, nullptr);
    Throw();
    bool frozen = false;
    // Shorter than the 0.5 s between ticks, so the speed read below comes from the first tick
    // alone.
    Run(0.4, [&] {
      if (const Buff* f = Status(aside, BuffTag::Freeze10911)) {
        frozen = true;
        EXPECT_LE(f->duration, 0.5f);
        EXPECT_TRUE(f->HasClassification(BuffClassification::Freeze));
      }
    });
    EXPECT_EQ(frozen, c.freeze);
    if (c.adsorption)
      EXPECT_LT(Speed(aside).x, 0) << "pulled towards the centre";
    else
      EXPECT_EQ(Speed(aside).Length(), 0);
    EXPECT_NE(Status(aside, BuffTag::SlowDown109), nullptr);
    // Together with the 0.4 s above this outlasts the 3 s field, so no old field ticks on the next
    // case's monster.
    Run(3.5);
    Forget(aside);
  }
}

// Sets the flag before the throw and again while the field lies. Only the first value may count:
// the middle case turns it on too late and gets no blast.
TEST_F(IceGrenadeTest, WhetherTheFieldEndsInABlastIsFixedWhenTheGrenadeLands) {
  struct Case {
    bool boomAtImpact, boomPickedWhileItLies;
    size_t blasts;
  };
  for (Case c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(testing::Message() << c.boomAtImpact << c.boomPickedWhileItLies);
    frost->Boom = c.boomAtImpact;
    // 0.2 from the centre is inside both the field and the blast's smaller radius of 0.5, so one
    // monster measures both.
    AgeingMonster* m = Tough({0.2f, 0});
    ASSERT_NE(m, nullptr);
    shows.clear();
    Throw();
    // Long enough for the grenade to land, yet well short of the field's 3 s end, so the flag
    // changes while the field is lying.
    Run(1);
    ASSERT_EQ(AreasOf(EnumEntity::Trap_109).size(), 1u);
    frost->Boom = c.boomPickedWhileItLies;
    Run(5);
    auto blasts = AreasOf(EnumEntity::Boom_109);
    ASSERT_EQ(blasts.size(), c.blasts);
    if (c.blasts) {
      const Testing::SeenShow& b = blasts[0];
      EXPECT_NEAR((b.position - AreasOf(EnumEntity::Trap_109)[0].position).Length(), 0, 1e-4);
      EXPECT_FLOAT_EQ(b.radius, 0.5f);
      EXPECT_FALSE(b.hitTrigger);
      EXPECT_NEAR(b.damage->damageRate.f, frost->BoomDamageRate(), 1e-6);
      // The blast comes when the field's 3 s are over, give or take three frames of 1/64 s.
      EXPECT_NEAR(b.time - AreasOf(EnumEntity::Trap_109)[0].time, 3, 3.0 / 64);
    }
    // Six ticks, and the blast's half-rate hit when there is one.
    EXPECT_NEAR(Damage(m), 100 * (6 + 0.5f * float(c.blasts)), 1e-2);
    Forget(m);
  }
}

// The ring divides a full circle by the count, starting straight up: three shards are 120 degrees
// apart, and 240 reads as -120. The second part follows a single shard through a row of monsters.
TEST_F(IceGrenadeTest, TheBlastThrowsARingOfShardsThatPierceAndFreeze) {
  frost->Boom = true;
  frost->BoomCreateIce = true;
  // A short field brings the blast forward, so 1.5 s covers the flight, the field and the shards'
  // show.
  frost->TrapDuration = 0.5f;
  struct Case {
    int count;
    std::vector<float> turns;  // from straight up
  };
  for (const Case& c : {Case{3, {0, 120, -120}}, Case{4, {0, 90, 180, -90}}}) {
    SCOPED_TRACE(c.count);
    frost->BoomIceNum = c.count;
    shows.clear();
    Throw();
    Run(1.5);
    auto shards = ShowsOf("EntityBullet109_1");
    ASSERT_EQ(shards.size(), size_t(c.count));
    for (size_t i = 0; i < shards.size(); ++i) {
      EXPECT_NEAR((shards[i].start - centre).Length(), 0, 1e-4);
      const float turn = Testing::Turn({0, 1}, shards[i].target - shards[i].start);
      // A half turn can come out as 180 or -180 depending on rounding, so both are read as 180.
      // The comparison goes by index, so the order in which shards are shown matters as well.
      EXPECT_NEAR(std::abs(turn) > 179.5f ? 180 : turn, c.turns[i], 0.01f) << i;
      EXPECT_EQ(shards[i].lastHitNum, frost->BoomIceHitCount);
      EXPECT_FALSE(shards[i].fromUnit) << "the family's own shot, thrown by no carriage";
      EXPECT_NEAR(shards[i].damage->damageRate.f, frost->BoomIceDamageRate(), 1e-6);
    }
    // Lets this case's shards fly off; after the last case they could otherwise strike the row
    // placed below.
    Run(2);
  }

  // Three monsters in a row straight up, beyond the field and its blast: a shard of two hits
  // strikes and freezes the nearer two for the buff's whole seconds.
  frost->BoomIceNum = 1;
  frost->BoomIceHitCount = 2;
  frost->BoomIceFreeze = true;
  frost->BoomIceFreezeDuration = 1;  // 10912 with 1.5: truncated to 1
  std::vector<AgeingMonster*> row;
  for (float y : {1.4f, 2.1f, 2.8f}) row.push_back(Tough({0, y}));
  for (auto* m : row) ASSERT_NE(m, nullptr);
  Throw();
  std::vector<double> freedAt(3, -1), frozenAt(3, -1);
  Run(4, [&] {
    for (int i = 0; i < 3; ++i) {
      const bool frozen = Status(row[i], BuffTag::Freeze10912) != nullptr;
      if (frozen && frozenAt[i] < 0) frozenAt[i] = battle->now();
      // Only the first freeze and its first end are kept, so each pair of times measures one
      // freeze.
      if (!frozen && frozenAt[i] >= 0 && freedAt[i] < 0) freedAt[i] = battle->now();
    }
  });
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(Damage(row[i]), 0) << i;
    ASSERT_GE(frozenAt[i], 0) << i;
    EXPECT_NEAR(freedAt[i] - frozenAt[i], 1, 2.0 / 64) << i;
  }
  EXPECT_EQ(Damage(row[2]), 0) << "the shard's two hits are spent";
  // Still -1: the third monster was not frozen in any frame.
  EXPECT_LT(frozenAt[2], 0);
}

TEST_F(IceGrenadeTest, TheFieldPlaysItsClipOnce) {
  Throw();
  EntityTrap* field = NextField();
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->trapSkeleton, nullptr);
  const eng::TrackEntry* track = field->trapSkeleton->animationState()->GetCurrent(0);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->animationName(), "effect2");
  EXPECT_FALSE(track->loop);
}

// Picks add up and do not compound: at -0.2 a pick, two picks give a rate of 0.6, so the 2 s
// cooldown becomes 1.2 s and the animation runs 1 / 0.6 times as fast.
TEST_F(IceGrenadeTest, TheSharedColdBuffShortensBothIceCooldownsOncePerPick) {
  LevelControl* c = battle->control();
  Data::BuffData* cold = c->dataBuff->GetBuffData(10313);
  ASSERT_NE(cold, nullptr);
  auto* gun = battle->PlaceUnit<EntityUnit103>(battle->UnitStats(2),
                                               BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  auto* grenade = battle->PlaceUnit<EntityUnit109>(battle->UnitStats(2),
                                                   BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  ASSERT_TRUE(gun && grenade);
  const float bv = cold->GetBuffValue(0);
  struct Case {
    int picks;
  };
  for (Case k : {Case{0}, Case{1}, Case{2}}) {
    SCOPED_TRACE(k.picks);
    // Picks change the attributes in place, so each case starts from a newly built set. frost
    // still points into the set from SetUp, which is why the code below fetches the attributes
    // again.
    c->CurrentEquipsAttribute = CreateEquipAttributes(
        c, [c](int id) -> const Data::EquipData* { return c->dataEquip->GetEquipData(id); });
    // Forgets the picks of the case before, so that k.picks is the full count.
    c->levelBattlingData.gainedBuffDic.clear();
    for (int i = 0; i < k.picks; ++i) c->FinishSelectBuff({cold});
    const float rate = 1 + bv * float(k.picks);
    for (EntityUnitLogicBase* unit :
         {static_cast<EntityUnitLogicBase*>(gun), static_cast<EntityUnitLogicBase*>(grenade)}) {
      EXPECT_NEAR(unit->GetRealizeAttackDuration(), 2 * rate, 1e-5) << unit->TypeName();
      EXPECT_NEAR(unit->GetAttackSpeedRate(), 1 / rate, 1e-5) << unit->TypeName();
    }
  }
  // With the value of -0.2 one pick gives 0.8 of the cooldown and 1.25 times the animation; a
  // rate that picks took to zero or below is clamped in both.
  struct Rate {
    float rate, cooldownRate;
  };
  // The clamp also keeps the animation rate finite and positive, as it is one divided by the
  // cooldown rate.
  for (Rate r :
       {Rate{0.8f, 0.8f}, Rate{0, Kit::kMinCooldownRate}, Rate{-0.3f, Kit::kMinCooldownRate}}) {
    SCOPED_TRACE(r.rate);
    Attributes<EquipAttribute103>()->BulletCDRate = r.rate;
    Attributes<EquipAttribute109>()->BulletCDRate = r.rate;
    for (EntityUnitLogicBase* unit :
         {static_cast<EntityUnitLogicBase*>(gun), static_cast<EntityUnitLogicBase*>(grenade)}) {
      EXPECT_FLOAT_EQ(unit->GetRealizeAttackDuration(), 2 * r.cooldownRate) << unit->TypeName();
      EXPECT_FLOAT_EQ(unit->GetAttackSpeedRate(), 1 / r.cooldownRate) << unit->TypeName();
    }
  }
}

}  // namespace
}  // namespace Ombrel
