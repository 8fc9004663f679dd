/*
 * Runs blasts, traps, shocks and map coins in a live battle and checks when they deal damage, run
 * their triggers and disappear. A test builds a data record, hands it to the level control, then
 * steps frames until an entity with the wanted logic is shown. Frames last 1/64 s, which keeps
 * times exact in binary. Callbacks write into the test's local variables, so an effect's moments
 * can be compared with what the battle shows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/entity_boom.h"
#include "battle/effects/entity_map_coin.h"
#include "battle/effects/entity_shock.h"
#include "battle/effects/entity_trap.h"
#include "battle/kit/weapon_kit.h"
#include "battle/level/effect_logic_classes.h"
#include "battle/records/entity_data_boom.h"
#include "battle/records/entity_data_map_item.h"
#include "battle/records/entity_data_shock.h"
#include "battle/records/entity_data_trap.h"
#include "engine/core/transform.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

class EffectsTest : public Testing::ParkedBattleTest {
 protected:
  // Undoes what a test may have left behind, including one that stopped halfway at a failed
  // assertion while paused or sped up. The battle is released last because the earlier steps go
  // through its control.
  void TearDown() override {
    battle->control()->SpeedUp(1);
    if (battle->control()->levelBattlingData.isPause) battle->control()->Resume();
    battle.reset();
  }

  // A standing monster whose hit point stands exactly at `hitPoint`: the body is placed 5 units
  // above (or below) and the hit point moved by whole units, so the sum is exact in floats.
  StandingMonster* MonsterWithHitPointAt(eng::Vec2 hitPoint, float side = 1) {
    StandingMonster* m = battle->PlaceMonster({hitPoint.x, hitPoint.y + 5 * side});
    if (!m || !m->beHitPoint) return nullptr;
    m->beHitPoint->SetLocalPosition({0, -5 * side});
    return m;
  }
  // The shown entities whose logic is T.
  template <class T>
  std::vector<T*> Shown() const {
    std::vector<T*> found;
    // Entities are matched by the dynamic type of their logic. Null entries and logics that are
    // not available are left out.
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (auto* logic = e ? dynamic_cast<T*>(e->Logic()) : nullptr; logic && logic->Available())
        found.push_back(logic);
    return found;
  }
};

TEST_F(EffectsTest, ABlastHitsUpToItsRadiusAtItsShowAndItsTriggerReachesAMonsterItKilled) {
  LevelControl* control = battle->control();
  StandingMonster* edge = MonsterWithHitPointAt({2, 0});
  // Side -1 puts this body below its hit point while the other stands above, so the bodies are ten
  // units apart although the hit points differ by 0.01.
  StandingMonster* beyond = MonsterWithHitPointAt({2.01f, 0}, -1);
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(beyond, nullptr);
  // The test is about a distance exactly equal to the radius, so the position has to be 2 to the
  // last bit.
  ASSERT_EQ(edge->HitPointPosition().x, 2.f);
  const float beyondHealth = beyond->HealthValue();
  std::vector<int> triggered;
  auto* record = EntityDataBoom::Create(
      control, EnumEntity::Boom_100, {0, 0, 0}, 2, BattleFixture::Damage(1e9f),
      [&](eng::Vec2, LevelControl*, EntityMonsterLogicBase* m, const DamageContextPtr&) {
        triggered.push_back(m->Id());
      });
  // Kept before the blast, because the monster is expected to die from it.
  const int edgeId = edge->Id();
  control->CreateBoom(record);
  // The show may come some frames after the request, so up to 3 s of frames are allowed.
  ASSERT_TRUE(battle->FramesUntil([&] { return !Shown<EntityBoom>().empty(); }, 64 * 3));
  EXPECT_TRUE(edge->IsDead()) << "the monster at the radius is hit";
  EXPECT_EQ(beyond->HealthValue(), beyondHealth) << "the monster 0.01 beyond is not";
  EXPECT_EQ(triggered, std::vector<int>{edgeId})
      << "the trigger also runs for the monster the blast killed";
  // The explosion plays once and the blast goes with its end.
  EXPECT_TRUE(battle->FramesUntil([&] { return Shown<EntityBoom>().empty(); }, 64 * 2));
}

TEST_F(EffectsTest, ABlastShownWhilePausedHitsAtOnceAndHidesOnlyAfterTheResume) {
  LevelControl* control = battle->control();
  StandingMonster* m = MonsterWithHitPointAt({0.5f, 0});
  ASSERT_NE(m, nullptr);
  const float full = m->HealthValue();
  // The pause comes before the request, so the blast's whole life up to the resume falls inside
  // it.
  control->Pause();
  control->CreateBoom(EntityDataBoom::Create(control, EnumEntity::Boom_100, {0, 0, 0}, 1,
                                             BattleFixture::Damage(1), nullptr));
  ASSERT_TRUE(battle->FramesUntil([&] { return !Shown<EntityBoom>().empty(); }, 64 * 3));
  EXPECT_EQ(m->HealthValue(), full - 1) << "the damage comes at the show, paused or not";
  battle->Seconds(2);  // far longer than the explosion
  EXPECT_EQ(Shown<EntityBoom>().size(), 1u) << "a paused battle holds the explosion";
  control->Resume();
  EXPECT_TRUE(battle->FramesUntil([&] { return Shown<EntityBoom>().empty(); }, 64 * 2));
  EXPECT_EQ(m->HealthValue(), full - 1) << "a blast hits once";
}

TEST_F(EffectsTest, ATrapHitsAtItsFirstUpdateThenEachIntervalAndEndsOnce) {
  LevelControl* control = battle->control();
  StandingMonster* m = MonsterWithHitPointAt({0, 0});
  ASSERT_NE(m, nullptr);
  // Game speed 8 on 1/64 s frames: 0.125 s of battle time a frame, exact in binary.
  control->SpeedUp(8);
  // Counts frames, since the fixture's clock moves 1/64 s per frame whatever the game speed.
  // Rounding absorbs any error in the product.
  auto frame = [&] { return std::lround(battle->now() * 64); };
  std::vector<long> hits, ends;
  // Hits are counted through the trigger, as zero damage would leave no mark on health.
  auto* record = EntityDataTrap::Create(control, EnumEntity::Trap_105, {0, 0, 0}, 1,
                                        BattleFixture::Damage(0), 2, 0.5f,
                                        [&](eng::Vec2, LevelControl*, EntityMonsterLogicBase*,
                                            const DamageContextPtr&) { hits.push_back(frame()); });
  record->SetHideTrigger(
      [&](eng::Vec2, LevelControl*, const DamageContextPtr&) { ends.push_back(frame()); });
  control->CreateTrap(record);
  ASSERT_TRUE(battle->FramesUntil([&] { return !hits.empty(); }, 64 * 3));
  ASSERT_EQ(Shown<EntityTrap>().size(), 1u);
  // The trap lives 2 s, or 16 frames at this speed. The extra frames would expose a late hit or a
  // second end.
  battle->Frames(24);
  // Frames counted from the trap's first update (frame 1), which deals the first hit.
  const long first = hits.front() - 1;
  // Rebased so that the first hit is frame 1. An interval of 0.5 s is 4 frames, giving 1, 5, 9 and
  // 13, and the next hit at 17 would fall after the end at 16.
  for (long& h : hits) h -= first;
  for (long& e : ends) e -= first;
  EXPECT_EQ(hits, (std::vector<long>{1, 5, 9, 13}));
  EXPECT_EQ(ends, std::vector<long>{16});
  EXPECT_TRUE(Shown<EntityTrap>().empty());
}

TEST_F(EffectsTest, BlastsAndTrapsLaidByAFamilyCountForItByPathWithTheirCrits) {
  LevelControl* control = battle->control();
  StandingMonster* m = MonsterWithHitPointAt({0, 0});
  ASSERT_NE(m, nullptr);
  DamageContextPtr shot = BattleFixture::Damage(1);
  shot->sourceEquipId = 100;
  shot->criticalChance = 1;  // every hit crits, doubled
  shot->criticalDamage = BIorF(2.f);
  // A copy, because the tally behind it goes on changing and the checks need the difference.
  const UnitTally::FamilyDamage before = control->unitTally.damageByFamily[100];
  Kit::BoomSpec boom;
  boom.entity = EnumEntity::Boom_100;
  boom.radius = 1;
  // The trap below gets this same record, so a path written into it by the blast would leak into
  // the trap's count.
  boom.damage = shot;
  boom.playSound = false;
  Kit::CreateBoom(control, boom);
  Kit::TrapSpec trap;
  trap.entity = EnumEntity::Trap_105;
  trap.radius = 1;
  trap.damage = shot;
  trap.duration = 0.2f;
  // Longer than the trap's 0.2 s life, so the trap hits once. With 1 damage doubled by the crit,
  // both paths grow by 2 and the crit count by 2 in all.
  trap.damageInterval = 1;
  Kit::CreateTrap(control, trap);
  battle->Frames(64);
  const UnitTally::FamilyDamage& after = control->unitTally.damageByFamily[100];
  EXPECT_EQ(after.byPath[size_t(DamagePath::Blast)] - before.byPath[size_t(DamagePath::Blast)], 2);
  EXPECT_EQ(after.byPath[size_t(DamagePath::Trap)] - before.byPath[size_t(DamagePath::Trap)], 2);
  EXPECT_EQ(after.byPath[size_t(DamagePath::Direct)], before.byPath[size_t(DamagePath::Direct)]);
  EXPECT_EQ(after.crits - before.crits, 2);
  EXPECT_EQ(shot->path, DamagePath::Direct) << "the shot's own record keeps its path";
}

TEST_F(EffectsTest, AShockRunsItsTriggerOnceAtItsEndAndGoes) {
  LevelControl* control = battle->control();
  int triggered = 0;
  control->CreateShock(EntityDataShock::Create(control, EnumEntity::ElectricShock_104, {0, 0, 0},
                                               {1, 0}, [&] { ++triggered; }));
  ASSERT_TRUE(battle->FramesUntil([&] { return !Shown<EntityShock>().empty(); }, 64 * 3));
  EntityShock* shock = Shown<EntityShock>().front();
  EXPECT_EQ(triggered, 0) << "nothing before the arc has played";
  // The template's arc runs up (0, 1): turned by -90 degrees onto (1, 0).
  EXPECT_NEAR(std::remainder(shock->transform().rotation(), 360.f), -90, 1e-3);
  EXPECT_TRUE(battle->FramesUntil([&] { return Shown<EntityShock>().empty(); }, 64 * 2));
  // A few more frames after the hide, in which a second run of the trigger would be counted.
  battle->Frames(8);
  EXPECT_EQ(triggered, 1);
}

TEST_F(EffectsTest, ACollectedCoinHidesOnce) {
  LevelControl* control = battle->control();
  EntityMapCoin* coin = nullptr;
  int shows = 0;
  auto* record = EntityDataMapItem::Create({1, 1, 0}, control, [&](EntityMapCoin* shown) {
    coin = shown;
    ++shows;
  });
  control->entityLoader->ShowEntity(
      int(EnumEntity::MapCoin), fw::EntityLogicType::ByName(kMapCoinLogicClass), nullptr, record);
  ASSERT_TRUE(battle->FramesUntil([&] { return coin != nullptr; }, 64 * 3));
  const int id = coin->Id();
  coin->Collected();
  // The second call must change nothing: the coin is already collected.
  coin->Collected();
  battle->Frames(2);
  EXPECT_FALSE(BattleFixture::IsShownOrLoading(id));
  EXPECT_EQ(shows, 1);
}

}  // namespace
}  // namespace Ombrel
