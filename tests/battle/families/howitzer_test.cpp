/*
 * Drives the howitzer's shells, blasts, fire shots and burns through a live battle and checks them
 * by health lost, statuses laid and entities shown. A test first sets fields on the shared weapon
 * attributes, then places a carriage and monsters, fires through the carriage's own step and
 * advances the battle frame by frame. While frames pass, the fixture notes where each blast first
 * appeared, and damage is read as the health missing from a raised total. Attributes are mostly
 * set before firing; the burn test changes one mid-run on purpose, to see when it is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/families/entity_bullet_101.h"
#include "battle/families/entity_bullet_101_1.h"
#include "battle/families/entity_unit_101.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_unit.h"
#include "battle/weapons/equip_attribute_101.h"
#include "engine/core/transform.h"
#include "framework/core/class_registry.h"
#include "support/ageing_monster.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::AgeingMonster;
using Testing::StandingMonster;

// A monster whose death is the battle's last: it settles the battle as won, as the last kill does.
class LastMonster : public StandingMonster {
 public:
  // Settles the battle from inside the damage call, so whoever dealt the damage, such as a blast
  // halfway through its targets, gets control back in a battle that is already over. The two
  // settlement tests rest on this timing.
  bool ReceiveDamage(const DamageContextPtr& damageContext) override {
    const bool died = StandingMonster::ReceiveDamage(damageContext);
    if (died && levelControl) levelControl->SettleLevel(true);
    return died;
  }
};

// Fixture for shells of attack 100: with the rates set here a direct hit costs 150 and a blast 80,
// so a monster both struck and caught in the blast loses 230.
class HowitzerTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone; without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    howitzer = Attributes<EquipAttribute101>();
    ASSERT_NE(howitzer, nullptr);
    howitzer->vHitDamageRate.BaseValue = 1.5f;   // EV[0]
    howitzer->vBoomDamageRate.BaseValue = 0.8f;  // EV[1]
  }
  // A carriage whose own attack event lies far beyond the test, so only the test fires it.
  EntityUnit101* PlaceHowitzer() {
    return battle->PlaceUnit<EntityUnit101>(battle->UnitStats(1),
                                            Testing::BattleFixture::WeaponSkeleton(60, 59));
  }
  // Fires through the unit's own step: a shell of attack 100 from start to target.
  void Fire(EntityUnit101* unit, eng::Vec2 start, eng::Vec2 target, float speed = 2) {
    // The attack is set before CreateBallistic, which takes the context on to the shot.
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_101), speed);
    context->DamageContext->sourceAtk = BIorF(100.f);
    unit->CreateBallistic(context, start, target);
  }
  // The centres of the blasts shown so far (each seen once, by serial id).
  void WatchBlasts() {
    // Keeps the position from the first sighting, keyed by entity id in an ordered map, so begin()
    // is the blast with the lowest id and the last element the one with the highest.
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (e && e->Logic() && e->Logic()->TypeName() == "EntityBoom" && !blasts.contains(e->Id()))
        blasts[e->Id()] = e->Logic()->transform().position();
  }
  // Runs the time as whole frames at 64 a second, rounded to the nearest: 1.5 s gives 96. It looks
  // before each frame and once more after the last, so something that appears in the final frame
  // is still recorded. The optional callback runs before each frame.
  void RunWatching(double seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < int(seconds * 64 + 0.5); ++i) {
      Watch();
      WatchBlasts();
      if (each) each();
      battle->Frame();
    }
    Watch();
    WatchBlasts();
  }

  // A standing monster of kTough health, so shells of attack 100 never kill it.
  static constexpr float kTough = 10000;
  // (tough false: its own health, which a burn's share of maximum health can end.)
  StandingMonster* Tough(eng::Vec2 offset, bool tough = true) {
    // The offset is relative to the view's centre, so a caller holding a world position must
    // subtract centre first. The result is null when placing fails.
    StandingMonster* m =
        battle->PlaceMonster<AgeingMonster>({centre.x + offset.x, centre.y + offset.y});
    // Must come before the next line, which overwrites the monster's own health.
    if (m) ownMaxHealth[m->Id()] = m->HealthValue();
    if (m && tough) m->maxHealth = m->health = BIorF(kTough);
    return m;
  }
  // Health at placement by monster id, noted before any raise; the burn test measures the maximum
  // health share against it.
  std::map<int, float> ownMaxHealth;
  // Holds for monsters raised to kTough; for one left on its own health the difference means
  // nothing.
  static float Taken(const StandingMonster* m) { return kTough - m->HealthValue(); }

  EquipAttribute101* howitzer = nullptr;
  std::map<int, eng::Vec2> blasts;
};

// Resolves each mapped name through the class registry and compares the C++ type behind it, so a
// name registered to a different class fails as well as a missing one.
TEST_F(HowitzerTest, TheFamilyClassesStandUnderTheEquipmentMapsNames) {
  const auto& units = EntityDataUnit::Equip2EntityUnit();
  const auto& shots = EntityDataBallisticObject::Equip2EntityBallistic();
  EXPECT_EQ(fw::ClassRegistry::TypeOf(units.at(101)), std::type_index(typeid(EntityUnit101)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(EnumEntity::Bullet_101)),
            std::type_index(typeid(EntityBullet101)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(EnumEntity::Bullet_101_1)),
            std::type_index(typeid(EntityBullet101_1)));
  EXPECT_FALSE(shots.contains(EnumEntity::Bullet_101_2))
      << "the upgraded shot is a plain straight shot";
}

TEST_F(HowitzerTest, TheBlastHitsTheStruckMonsterAndThoseWithinItsRadiusAndPushesThemOut) {
  EntityUnit101* unit = PlaceHowitzer();
  StandingMonster* a = Tough({2, 0});
  ASSERT_TRUE(unit && a);
  const eng::Vec2 ha = a->HitPointPosition();
  const eng::Vec2 start = ha - eng::Vec2{1.5f, 0};
  // A first shell without push shows where a shell touches A.
  howitzer->vBoomRepulseForce.BaseValue = 0;
  Fire(unit, start, ha);
  RunWatching(1.5);
  ASSERT_EQ(blasts.size(), 1u);
  // With no push A has not moved, so the second shell, fired along the same line, should touch at
  // this same point; B and C are placed around it on that ground.
  const eng::Vec2 p = blasts.begin()->second;
  // A keeps its wounds between the two shells, so the second shell's damage is the difference from
  // this baseline.
  const float first = Taken(a);
  EXPECT_NEAR(first, 100 * 1.5f + 100 * 0.8f, 1e-3);
  blasts.clear();

  // B and C beside the touch point at 0.7 and 0.8 of the 0.75 radius (their hit points).
  const eng::Vec2 offset = ha - a->transform().position();
  // Works back from the wanted hit point: p plus 0.7 upward is where B's hit point must lie,
  // taking off offset gives its transform position, and taking off centre gives the argument Tough
  // expects.
  StandingMonster* b = Tough(p + eng::Vec2{0, 0.7f} - offset - centre);
  StandingMonster* c = Tough(p + eng::Vec2{0, -0.8f} - offset - centre);
  ASSERT_TRUE(b && c);
  howitzer->vBoomRepulseForce.BaseValue = 1;
  Fire(unit, start, ha);
  RunWatching(1.5);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_NEAR(blasts.begin()->second.x, p.x, 1e-3);
  EXPECT_NEAR(blasts.begin()->second.y, p.y, 1e-3);
  EXPECT_NEAR(Taken(a) - first, 100 * 1.5f + 100 * 0.8f, 1e-3);
  EXPECT_NEAR(Taken(b), 100 * 0.8f, 1e-3);
  EXPECT_EQ(Taken(c), 0);
  EXPECT_GT(Speed(b).y, 0) << "pushed away from the centre";
  EXPECT_GT(Speed(a).x, 0) << "the struck monster is pushed on along the shell's way";
  EXPECT_EQ(Speed(c).Length(), 0);
}

// Fire shots and burning are switched on as well, so finding neither shows that the upgraded shot
// leaves out the whole blast branch, not merely the blast's damage.
TEST_F(HowitzerTest, TheUpgradedShotPiercesThreeMonstersWithoutBlast) {
  howitzer->UpgradeBullet = true;
  howitzer->BulletHitCount = 3;  // 1 + BV 2
  howitzer->SmallFireCount = 2;
  howitzer->BoomFire = true;
  howitzer->BoomFireDuration = 3;
  EntityUnit101* unit = PlaceHowitzer();
  std::vector<StandingMonster*> row;
  for (float x : {1.f, 2.f, 3.f, 4.f}) row.push_back(Tough({x, 0}));
  ASSERT_NE(unit, nullptr);
  for (auto* m : row) ASSERT_NE(m, nullptr);
  Fire(unit, row[0]->HitPointPosition() - eng::Vec2{1, 0}, row[0]->HitPointPosition(), 4);
  RunWatching(2);
  // Direct hits alone, 100 * 1.5 = 150 each; the fourth monster stands in line but lies beyond the
  // hit count of 3.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Taken(row[i]), 150, 1e-3) << i;
  EXPECT_EQ(Taken(row[3]), 0);
  EXPECT_TRUE(blasts.empty());
  EXPECT_TRUE(ShowsOf("EntityBullet101_1").empty());
  EXPECT_EQ(ShowsOf("EntityPublicBallisticLogicBase").size(), 1u);
  for (auto* m : row) EXPECT_EQ(Status(m, BuffTag::Burn10107), nullptr);
}

// The angle table is read from its front: a count of 2 gives 0 and -5, and a count of 5 is cut to
// the three entries there are.
TEST_F(HowitzerTest, FireShotsFanFromTheStruckMonsterAndNeverStrikeIt) {
  EXPECT_EQ(EntityBullet101::SmallFireAngles(2), (std::vector<float>{0, -5}));
  EXPECT_EQ(EntityBullet101::SmallFireAngles(5), (std::vector<float>{0, -5, 5}))
      << "the table holds three";
  howitzer->SmallFireCount = 2;
  // With the blast dealing nothing, A's loss must be exactly the shell's 150; a fire shot striking
  // it would show as extra.
  howitzer->vBoomDamageRate.BaseValue = 0;
  EntityUnit101* unit = PlaceHowitzer();
  StandingMonster* a = Tough({2, 0});
  ASSERT_TRUE(unit && a);
  const eng::Vec2 ha = a->HitPointPosition();
  Fire(unit, ha + eng::Vec2{1.5f, 0}, ha);
  RunWatching(1.5);
  auto fires = ShowsOf("EntityBullet101_1");
  ASSERT_EQ(fires.size(), 2u);
  for (auto& f : fires) {
    EXPECT_NEAR((f.start - ha).Length(), 0, 0.2f);
    EXPECT_NEAR(f.damage->damageRate.f, howitzer->SmallFireDamageRate(), 1e-6);
  }
  EXPECT_NEAR(Taken(a), 150, 1e-3) << "only the shell struck it";
}

TEST_F(HowitzerTest, ABlastKillThatSettlesTheBattleLeavesTheFireShotsUnthrown) {
  // The settlement hides the very shell whose blast made the kill, before it throws its fires.
  howitzer->SmallFireCount = 2;
  EntityUnit101* unit = PlaceHowitzer();
  StandingMonster* a = Tough({2, 0});
  ASSERT_TRUE(unit && a);
  const eng::Vec2 ha = a->HitPointPosition();
  // A first shell leaves its blast in the pool, so the next one's shows (and hits) at once.
  Fire(unit, ha - eng::Vec2{1.5f, 0}, ha);
  RunWatching(1.5);
  ASSERT_EQ(blasts.size(), 1u);
  ASSERT_EQ(ShowsOf("EntityBullet101_1").size(), 2u);
  const float first = Taken(a);
  // Taken before the second shot, so that the later check asks about this battle.
  const int serial = battle->control()->BattleSerial();
  // Stands 0.4 above A, off the shell's path but close enough for the blast, so that the blast and
  // not the shell makes the settling kill.
  LastMonster* last = battle->PlaceMonster<LastMonster>(
      {a->transform().position().x, a->transform().position().y + 0.4f});
  ASSERT_NE(last, nullptr);
  last->maxHealth = last->health = BIorF(1.f);
  Fire(unit, ha - eng::Vec2{1.5f, 0}, ha);
  RunWatching(1.5);
  EXPECT_GE(Taken(a) - first, 150 - 1e-3) << "the shell struck A, and its blast the last monster";
  EXPECT_FALSE(battle->control()->IsBattleLive(serial)) << "the blast's kill settled the battle";
  int fires = 0;
  for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
    if (e && e->Logic() && e->Logic()->TypeName() == "EntityBullet101_1") ++fires;
  EXPECT_EQ(fires, 0) << "nothing is thrown once the battle is over";
}

TEST_F(HowitzerTest, ABlastWhoseKillSettlesTheBattleStrikesNoOneAfterIt) {
  // The last monster comes first in the table, a tough one stands beside it in the blast.
  LastMonster* last = battle->PlaceMonster<LastMonster>(centre + eng::Vec2{2, 0});
  ASSERT_NE(last, nullptr);
  last->maxHealth = last->health = BIorF(1.f);
  StandingMonster* b = Tough({2, 0.3f});
  ASSERT_NE(b, nullptr);
  // Guards the premise: were B visited first, it would be hit before the settlement and the check
  // on its damage would prove nothing.
  ASSERT_LT(last->Id(), b->Id());
  const int serial = battle->control()->BattleSerial();
  int triggered = 0;
  // Calls the explosion directly, with no shell or carriage involved; the callback merely counts
  // whether the trigger step was reached.
  battle->control()->ExplodeOnHit(last->HitPointPosition(), 1, Testing::BattleFixture::Damage(10),
                                  [&](eng::Vec2, LevelControl*, EntityMonsterLogicBase*,
                                      const DamageContextPtr&) { ++triggered; });
  EXPECT_FALSE(battle->control()->IsBattleLive(serial));
  EXPECT_EQ(triggered, 0) << "the settlement ended the blast before its trigger";
  EXPECT_FLOAT_EQ(Taken(b), 0) << "no one is struck once the battle is over";
}

TEST_F(HowitzerTest, BurnsTickEachSecondAndTakeTheMaximumHealthShareOnceItIsPicked) {
  howitzer->BoomFire = true;
  howitzer->BoomFireDuration = 3.5f;
  howitzer->vBoomRepulseForce.BaseValue = 0;
  EntityUnit101* unit = PlaceHowitzer();
  StandingMonster* a = Tough({2, 0});
  ASSERT_TRUE(unit && a);
  const eng::Vec2 ha = a->HitPointPosition();
  const float maxHealth = ownMaxHealth.at(a->Id());
  Fire(unit, ha - eng::Vec2{0.6f, 0}, ha, 8);
  ASSERT_TRUE(battle->FramesUntil([&] { return Status(a, BuffTag::Burn10107) != nullptr; }, 64));
  // Tick times are measured from the frame in which the burn was first seen, hence the tolerance
  // of two frames further down.
  const double laid = battle->now();
  const Buff* burn = Status(a, BuffTag::Burn10107);
  EXPECT_EQ(burn->overlayLimit, 1);
  EXPECT_TRUE(burn->HasClassification(BuffClassification::Burn));
  EXPECT_FALSE(burn->monsterKilledTrigger) << "no death blast before 10111";
  std::vector<std::pair<double, float>> drops;
  float last = a->HealthValue();
  bool picked = false;
  // Four seconds outlast the 3.5 s burn, covering its ticks at 1, 2 and 3 s as well as its end.
  for (int i = 0; i < 64 * 4; ++i) {
    battle->Frame();
    // Falls between the first and second ticks. The rate is still zero at 1 s, so drops at 2 and 3
    // s show that a burn already laid reads the rate at each tick.
    if (!picked && battle->now() - laid >= 1.5) {
      howitzer->BoomFireExtraDamageRate = 0.1f;  // 10110 picked mid-burn
      picked = true;
    }
    if (a->HealthValue() < last) drops.push_back({battle->now() - laid, last - a->HealthValue()});
    last = a->HealthValue();
  }
  ASSERT_EQ(drops.size(), 2u) << "the tick at 1 s dealt nothing";
  EXPECT_NEAR(drops[0].first, 2, 2.0 / 64);
  EXPECT_NEAR(drops[1].first, 3, 2.0 / 64);
  // The share is of the health the monster had before Tough raised it; a share of kTough would be
  // 1000 a tick.
  for (auto& d : drops) EXPECT_NEAR(d.second, 0.1f * maxHealth, 1e-2);
  EXPECT_EQ(Status(a, BuffTag::Burn10107), nullptr) << "gone after its 3.5 s";
}

TEST_F(HowitzerTest, ABurningMonsterKilledAfter10111BlastsAtItsHitPointWithoutANewBurn) {
  howitzer->BoomFire = true;
  howitzer->BoomFireDuration = 3;
  howitzer->BoomFireKilledBoom = true;
  howitzer->BoomFireExtraDamageRate = 1;   // the first tick kills
  howitzer->vHitDamageRate.BaseValue = 0;  // the shell and its blast leave it standing
  howitzer->vBoomDamageRate.BaseValue = 0;
  howitzer->vBoomRepulseForce.BaseValue = 0;
  howitzer->vKilledBoomArea.RateValue = 2;  // radius 1
  EntityUnit101* unit = PlaceHowitzer();
  // Left on its own health, so that a tick worth the full maximum health share kills it.
  StandingMonster* a = Tough({2, 0}, false);
  ASSERT_TRUE(unit && a);
  const eng::Vec2 ha = a->HitPointPosition();
  // Puts D's hit point 0.9 to the right of A's: inside the death blast's radius of 1, yet beyond
  // the 0.75 of the shell's blast, so the burn check below concerns the death blast alone.
  StandingMonster* d = Tough(ha + eng::Vec2{0.9f, 0} - (ha - a->transform().position()) - centre);
  ASSERT_NE(d, nullptr);
  Fire(unit, ha - eng::Vec2{0.6f, 0}, ha, 8);
  RunWatching(2);
  EXPECT_TRUE(a->IsDead());
  ASSERT_EQ(blasts.size(), 2u);
  // Two blasts are expected, the shell's and then the death's; the later one has the higher id and
  // so ends the map.
  const eng::Vec2 death = std::prev(blasts.end())->second;
  EXPECT_NEAR(death.x, ha.x, 1e-3);
  EXPECT_NEAR(death.y, ha.y, 1e-3);
  EXPECT_NEAR(Taken(d), 100 * 0.7f, 1e-3) << "only the death blast reached it";
  EXPECT_EQ(Status(d, BuffTag::Burn10107), nullptr);
}

}  // namespace
}  // namespace Ombrel
