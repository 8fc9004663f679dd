#include <gtest/gtest.h>

#include "battle/families/entity_bullet_104.h"
#include "battle/families/entity_unit_104.h"
#include "battle/weapons/equip_attribute_104.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_buff.h"
#include "engine/random/random_stream.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

class ElectricGunTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    if (HasFatalFailure()) return;
    electric = Attributes<EquipAttribute104>();
    ASSERT_NE(electric, nullptr);
  }
  // A bolt context of attack 1 carrying ricochets as the unit gives them.
  BallisticContextPtr Bolt(int ricochets) const {
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_104), 8, 1);
    context->SetRicochetInfo(false, -1, ricochets);
    return context;
  }
  size_t TotalHits(const std::vector<StandingMonster*>& monsters) const {
    size_t n = 0;
    for (StandingMonster* m : monsters) n += battle->HitTimes(m->Id()).size();
    return n;
  }
  EquipAttribute104* electric = nullptr;
};

TEST_F(ElectricGunTest, ABoltWithTwoRicochetsStrikesThreeTimesAndStops) {
  electric->RicochetCount = 2;
  // The unit gives its bolt the family's ricochets and damage rate (no monster stands yet, so the
  // unit fires nothing of its own).
  auto* unit = battle->PlaceUnit<EntityUnit104>(battle->UnitStats(100),
                                                BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  ASSERT_NE(unit, nullptr);
  BallisticContextPtr unitShot = battle->ShotContext(int(EnumEntity::Bullet_104), 8, 1);
  unit->CreateBallistic(unitShot, centre, centre + eng::Vec2{0, -1});
  EXPECT_EQ(unitShot->RicochetInfo.RicochetNum, 2);
  EXPECT_FALSE(unitShot->RicochetInfo.IsRicochetCreate);
  EXPECT_FLOAT_EQ(unitShot->DamageContext->damageRate.f, electric->BulletDamageRate());
  battle->control()->HideEntity(unit->Id());
  Run(0.5);
  const size_t unitBolts = ShowsOf("EntityBullet104").size();  // the unit's own, still in flight
  // A triangle: no flight from one monster to another crosses the third.
  StandingMonster* a = Monster({1.5f, 0});
  StandingMonster* b = Monster({0, 2.5f});
  StandingMonster* c = Monster({-1.5f, 0});
  ASSERT_TRUE(a && b && c);
  ASSERT_NE(battle->ShowShot<EntityBullet104>(Bolt(2), centre, a->HitPointPosition()), nullptr);
  Run(4);
  const auto bolts = ShowsOf("EntityBullet104");
  EXPECT_EQ(bolts.size() - unitBolts, 3u);
  EXPECT_EQ(TotalHits({a, b, c}), 3u);
  EXPECT_GE(battle->HitTimes(a->Id()).size(), 1u);
  for (StandingMonster* m : {a, b, c})
    if (!battle->HitTimes(m->Id()).empty()) {
      const Buff* palsy = Status(m, BuffTag::Palsy104);
      ASSERT_NE(palsy, nullptr);
      EXPECT_TRUE(palsy->HasClassification(BuffClassification::Palsy));
    }
}

TEST_F(ElectricGunTest, ALoneMonsterGetsNoRicochetButTheCountIsStillSpent) {
  StandingMonster* a = Monster({1.5f, 0});
  ASSERT_NE(a, nullptr);
  BallisticContextPtr context = Bolt(2);
  ASSERT_NE(battle->ShowShot<EntityBullet104>(context, centre, a->HitPointPosition()), nullptr);
  Run(2);
  EXPECT_EQ(ShowsOf("EntityBullet104").size(), 1u);
  EXPECT_EQ(battle->HitTimes(a->Id()).size(), 1u);
  EXPECT_EQ(context->RicochetInfo.RicochetNum, 1);
}

TEST_F(ElectricGunTest, TheBlastParalysesOnlyOnceItsPalsyBuffIsPicked) {
  electric->Boom = true;
  electric->vBoomArea.RateValue = 2;  // a radius of 1
  for (float boomPalsy : {0.f, 0.5f}) {
    SCOPED_TRACE(boomPalsy);
    electric->BoomPalsyDuration = boomPalsy;
    StandingMonster* a = Monster({1.5f, 0});
    StandingMonster* near = Monster({1.5f, 0.4f});
    ASSERT_TRUE(a && near);
    ASSERT_NE(battle->ShowShot<EntityBullet104>(Bolt(0), centre, a->HitPointPosition()), nullptr);
    ASSERT_TRUE(battle->FramesUntil([&] { return Damage(near) > 0; }, 64 * 2))
        << "the blast reaches the near monster";
    const Buff* palsy = Status(near, BuffTag::Palsy104);
    if (boomPalsy > 0) {
      ASSERT_NE(palsy, nullptr);
      EXPECT_NEAR(palsy->duration, boomPalsy, 0.05);
    } else {
      EXPECT_EQ(palsy, nullptr);
    }
    EXPECT_NE(Status(a, BuffTag::Palsy104), nullptr) << "the bolt paralyses what it strikes";
    for (StandingMonster* m : {a, near}) battle->control()->HideEntity(m->Id());
    battle->control()->levelBattlingData.dicMonsters.clear();
    battle->Frames(2);
  }
}

TEST_F(ElectricGunTest, ARelayShocksOnceAndThenNeitherTheShockNorTheBoltThatLaidItStartsAnother) {
  electric->PalsyMonsterHitElectricShock = true;
  electric->ElectricShockArea = 1;
  StandingMonster* relay = Monster({1.5f, 0});
  StandingMonster* other = Monster({1.5f, 0.6f});
  StandingMonster* far = Monster({1.5f, 3});
  ASSERT_TRUE(relay && other && far);
  // Both near monsters are relays laid by one bolt's context.
  BallisticContextPtr layer = Bolt(0);
  EntityBullet104::LayPalsy(relay, 10, layer->DamageContext, *electric);
  EntityBullet104::LayPalsy(other, 10, layer->DamageContext, *electric);
  const Buff* status = Status(relay, BuffTag::HitElectricShock10408);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->buffTriggerType, BuffTriggerType::Hit);
  EXPECT_FLOAT_EQ(status->hitTriggerDamageContext->damageRate.f,
                  electric->ElectricShockDamageRate());

  // A fresh bolt strikes the relay: one shock to the other relay, whose tagged damage passes on
  // nothing.
  ASSERT_NE(battle->ShowShot<EntityBullet104>(Bolt(0), centre, relay->HitPointPosition()), nullptr);
  Run(1);
  EXPECT_EQ(ShowsOf("EntityShock").size(), 1u);
  EXPECT_GT(Damage(other), 0);
  EXPECT_EQ(Damage(far), 0);
  EXPECT_EQ(battle->HitTimes(relay->Id()).size(), 1u) << "no shock came back";
  EXPECT_TRUE(layer->DamageContext->HasTag(DamageTag::HitTrigger))
      << "the relay's damage shares the bolt's tags";

  // The bolt whose context laid the relays now strikes: it sets off none.
  const float otherBefore = Damage(other);
  ASSERT_NE(battle->ShowShot<EntityBullet104>(layer, centre, relay->HitPointPosition()), nullptr);
  Run(1);
  EXPECT_EQ(ShowsOf("EntityShock").size(), 1u);
  EXPECT_EQ(Damage(other), otherBefore);
}

// 10405 (split chance) and 10614 (the electric gun's cooldown rate) are stored and read by
// nothing the player would see, so the content gives them no weight: no level-up offers them.
TEST_F(ElectricGunTest, TheInertBuffsAreNeverOfferedAndChangeNothing) {
  std::vector<Data::BuffData*> inert;
  for (int id : {10405, 10614}) {
    Data::BuffData* row = battle->control()->dataBuff->GetBuffData(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->BuffWeight(), 0) << id;
    inert.push_back(row);
  }
  eng::RandomStream stream(11, 1);
  EXPECT_TRUE(Data::DataPlayer::RandomSelectNBuffData(inert, 3, stream).empty());

  electric->SplitProbability = 1;
  electric->CDRate = 0.1f;
  StandingMonster* a = Monster({1.5f, 0});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(battle->ShowShot<EntityBullet104>(Bolt(0), centre, a->HitPointPosition()), nullptr);
  Run(1.5);
  EXPECT_EQ(ShowsOf("EntityBullet104").size(), 1u);
  EXPECT_EQ(battle->HitTimes(a->Id()).size(), 1u);
}

}  // namespace
}  // namespace Ombrel
