/*
 * Puts monsters and a parked carriage into a running battle and checks strike timing, walking,
 * damage and death, spits, spawning, statuses and the quiet after a settlement. Scenes are built
 * through the fixture: PlaceCarriage stands up a target that never fires back, PlaceMonster shows
 * a ClipMonster on a skeleton made for the test, and Spit launches a shot with no monster behind
 * it. The battle then advances in frames, counted here as 1/64 s, while ClipMonster notes the
 * battle time of its attack events and the control's event lines collect in `events`. A monster is
 * shown first, then moved and given its Battling() values, and only then do frames run that act on
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/effects/entity_number_words.h"
#include "battle/level/monster_states.h"
#include "battle/monsters/entity_monster_ballistic_object.h"
#include "battle/records/entity_data_monster_ballistic_object.h"
#include "battle/records/monster_ballistic_data.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/hero_level_data.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;

// A monster skeleton of the test's own: a walk, an attack clip of the given length with an
// "attack" event at each of the given times, and a launch slot "bullet_pos".
nlohmann::json MonsterSkeleton(float attackClip, std::vector<float> eventTimes) {
  // json::array() keeps the value an array even when eventTimes is empty; a default json would be
  // null.
  nlohmann::json events = nlohmann::json::array();
  for (float t : eventTimes) events.push_back({{"name", "attack"}, {"time", t}});
  // A brace list becomes a JSON object when each of its elements is a pair led by a string, and an
  // array otherwise. That is why a list of objects has one more brace level than a single object.
  // The mouth bone lies 0.2 above the root, so "bullet_pos" is a little above the monster's own
  // position.
  return {{"format", "ombrel-skeleton/1"},
          {"bones", {{{"name", "root"}}, {{"name", "mouth"}, {"parent", "root"}, {"y", 0.2}}}},
          {"slots", {{{"name", "bullet_pos"}, {"bone", "mouth"}}}},
          {"animations",
           {{{"name", "move"}, {"duration", 0.8}},
            {{"name", "attack"}, {"duration", attackClip}, {"events", events}},
            {{"name", "hit_die"}, {"duration", 0.5}}}}};
}

// A weapon that plays its clips and never fires (its attack clip has no event).
nlohmann::json SilentWeapon() {
  return {{"format", "ombrel-skeleton/1"},
          {"bones", {{{"name", "root"}}}},
          {"animations",
           {{{"name", "idle"}, {"duration", 1}}, {{"name", "attack"}, {"duration", 0.5}}}}};
}

// The real monster logic on a skeleton of the test's own, remembering the battle time of every
// "attack" event.
class ClipMonster : public EntityMonsterLogicBase {
 public:
  // Static because OnShow reads it while Show<ClipMonster> is still at work, before the caller has
  // a pointer to set anything on. It keeps its value until the next PlaceMonster replaces it.
  static inline eng::SkeletonDataPtr nextSkeleton;
  // Empty until PlaceMonster gets the shown monster back; a strike before that would be recorded
  // at time 0.
  std::function<double()> clock;
  // Battle times in seconds, in the order the events came, starting empty at each show.
  std::vector<double> strikeTimes;

  void OnShow(void* userData) override {
    // The skeleton is swapped before the base OnShow, so that the real logic starts on the test's
    // clips. The start animation is named first, so that it is in place when the new data is set.
    if (nextSkeleton && monsterSkeleton) {
      monsterSkeleton->startAnimation = "move";
      monsterSkeleton->SetSkeletonData(nextSkeleton);
    }
    strikeTimes.clear();
    EntityMonsterLogicBase::OnShow(userData);
    // The listener checks the clip's name as well as the event's, so only events sent by the
    // attack clip count as strikes. It captures this, which is why OnHide has to take it off
    // again: a later show would otherwise add a second one and count each strike twice.
    if (monsterSkeleton && monsterSkeleton->animationState())
      listener_ = monsterSkeleton->animationState()->Event.Add(
          [this](eng::TrackEntry& entry, const eng::EventData& e) {
            if (entry.animationName() == "attack" && e.name == "attack")
              strikeTimes.push_back(clock ? clock() : 0);
          });
  }
  void OnHide(bool isShutdown, void* userData) override {
    if (listener_ && monsterSkeleton && monsterSkeleton->animationState())
      monsterSkeleton->animationState()->Event.Remove(listener_);
    // 0 stands for no listener, so a second hide finds nothing to remove.
    listener_ = 0;
    EntityMonsterLogicBase::OnHide(isShutdown, userData);
  }

 private:
  int listener_ = 0;
};

// Common scene for the monster tests: a parked battle, the centre of its view, and helpers that
// place carriages, monsters and spits and measure between them.
class MonstersTest : public Testing::ParkedBattleTest {
 protected:
  void SetUp() override {
    ParkedBattleTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so it is checked here
    // before the battle is used.
    if (HasFatalFailure()) return;
    centre = battle->ViewCentre();
    // The sink captures this fixture, so TearDown clears it before the battle is taken down; an
    // event sent later would write into a fixture that is going away.
    control()->battleEventSink = [this](const std::string& line) { events.push_back(line); };
  }
  void TearDown() override {
    if (control()) control()->battleEventSink = nullptr;
    ParkedBattleTest::TearDown();
  }

  LevelControl* control() const { return battle->control(); }

  // A carriage with plenty of health standing at pos, whose weapon never fires.
  EntityUnitLogicBase* PlaceCarriage(eng::Vec2 pos, float maxHp = 1e6f) {
    EntityUnitLogicBase* unit = battle->PlaceUnit(battle->UnitStats(1, maxHp), SilentWeapon());
    if (unit) unit->transform().SetPosition(pos);
    battle->Frame();
    return unit;
  }
  // Gives the first row of the wanted kind, where a projectile speed above 0 makes a row ranged,
  // or null if the table has none. PlaceMonster picks its row the same way, so a test may call
  // Row(true) to learn the attack value of the ranged monster it placed.
  const Data::MonsterData* Row(bool ranged) const {
    for (const Data::MonsterData* row : control()->dataMonster->GetAllData().Values())
      if ((row->ProjectileSpeed() > 0) == ranged) return row;
    return nullptr;
  }
  // A monster of a melee or ranged row at pos on the test's skeleton, in the battle's table.
  ClipMonster* PlaceMonster(eng::Vec2 pos, bool ranged = false, float attackClip = 0.5f,
                            std::vector<float> eventTimes = {0.25f}) {
    const Data::MonsterData* row = Row(ranged);
    // EXPECT with a plain return, because ASSERT can only be used in a function that returns void.
    // Callers must check the result for null.
    EXPECT_NE(row, nullptr);
    if (!row) return nullptr;
    std::string error;
    ClipMonster::nextSkeleton =
        eng::SkeletonData::Parse(MonsterSkeleton(attackClip, eventTimes), "test_monster", error);
    EXPECT_TRUE(ClipMonster::nextSkeleton) << error;
    // The callback puts the monster into dicMonsters under its own id, where the death test later
    // finds it missing. The control pointer is captured by value, as the callback must not depend
    // on this call's locals.
    auto* record =
        EntityDataMonster::Create(std::make_shared<BattlingMonster>(*row), {pos.x, pos.y, 0},
                                  control(), [c = control()](EntityMonsterLogicBase* m) {
                                    c->levelBattlingData.dicMonsters[m->Id()] = m;
                                  });
    auto* monster = battle->Show<ClipMonster>(row->MonsterEntityId(), record);
    if (monster) monster->clock = [this] { return battle->now(); };
    return monster;
  }
  // A point at `gap` from the right side of the carriage's box, for a monster's circle.
  eng::Vec2 AtGap(const EntityUnitLogicBase* unit, const EntityMonsterLogicBase* monster,
                  float gap) const {
    // Adds half the box's width, the circle's radius and the gap. With a box 1 wide, a radius of
    // 0.25 and a gap of 0.1 the point lies 0.5 + 0.25 + 0.1 = 0.85 right of the carriage. The
    // radius is read from the monster, so it has to be shown somewhere first and moved here
    // afterwards.
    const float half = unit->carriageCollider->size().x / 2;
    return unit->transform().position() + eng::Vec2{half + monster->ColliderRadius() + gap, 0};
  }
  // Distance left between the monster's circle and the carriage's box; 0 or less means that they
  // touch or overlap. It comes from the battle's own calculation, not from AtGap's sum.
  float Gap(const EntityMonsterLogicBase* monster, const EntityUnitLogicBase* unit) const {
    return control()->CalculateVector2FromMonsterToCarriage(monster, unit).second;
  }
  // Counts the number entities that are loaded and still available. Numbers from earlier hits may
  // be among them, so tests compare a count taken before with one taken after.
  int NumbersShown() const {
    int n = 0;
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (auto* words = dynamic_cast<EntityNumberWords*>(e->Logic()); words && words->Available())
        ++n;
    return n;
  }
  // Differences between neighbours: {1, 3, 6} gives {2, 3}. Fewer than two times give an empty
  // list.
  static std::vector<double> Periods(const std::vector<double>& times) {
    std::vector<double> d;
    for (size_t i = 1; i < times.size(); ++i) d.push_back(times[i] - times[i - 1]);
    return d;
  }
  // Shows a spit from a row alone, without a monster that strikes. The damage may be null when a
  // test looks only at the flight.
  EntityMonsterBallisticObject* Spit(const Data::MonsterData& row, eng::Vec2 from, eng::Vec2 to,
                                     DamageContextPtr damage) {
    auto data = std::make_shared<MonsterBallisticData>(row);
    data->DamageContext = std::move(damage);
    auto* record = EntityDataMonsterBallisticObject::Create(control(), data, from, to);
    return battle->Show<EntityMonsterBallisticObject>(data->ballisticEntityId, record);
  }

  eng::Vec2 centre{};
  std::vector<std::string> events;
};

// --- the strike rhythm ---

TEST_F(MonstersTest, AStrikeStartsOncePerCooldownCountedFromEachAttackStart) {
  struct Case {
    const char* name;
    float atkDuration, attackSpeedRate, clip;
    double period;
  };
  // The period is the longer of cooldown and clip, where the cooldown is atkDuration /
  // attackSpeedRate: 2 / 1 = 2 s, 2 / 2 = 1 s, and for the last case 1 / 1 = 1 s, which the clip
  // of 1.5 s outlasts.
  const Case cases[] = {
      {"cooldown 2 s", 2, 1, 0.5f, 2.0},
      {"attack speed rate 2 halves it", 2, 2, 0.5f, 1.0},
      {"a clip longer than the cooldown strikes back to back", 1, 1, 1.5f, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityUnitLogicBase* unit = PlaceCarriage(centre);
    ASSERT_NE(unit, nullptr);
    ClipMonster* monster = PlaceMonster({centre.x + 3, centre.y}, false, c.clip, {0.25f});
    ASSERT_NE(monster, nullptr);
    // A gap of 0.1 is well inside the range of 1 set below, so no approach walk delays the first
    // strike.
    monster->transform().SetPosition(AtGap(unit, monster, 0.1f));
    monster->Battling()->Range = 1;
    monster->Battling()->AttackDurationBase = c.atkDuration;
    monster->Battling()->AttackSpeedRate = c.attackSpeedRate;
    // Four periods and 0.3 s leave room for the event 0.25 s into the clip. With a period of 2 s
    // events fall near 0.25, 2.25, 4.25, 6.25 and 8.25 s of the 8.3 s; four are asked for, so a
    // few late frames do no harm.
    battle->Seconds(c.period * 4 + 0.3);
    ASSERT_GE(monster->strikeTimes.size(), 4u);
    // The period holds to within the frame the walk back takes after a long clip.
    // (A strike is asked for in one frame and its clip starts in the next.)
    const double slack = c.clip > c.atkDuration / c.attackSpeedRate ? 3.0 / 64 : 1.0 / 64 + 1e-9;
    // The event sits at a fixed 0.25 s in each clip, so the time between two events equals the
    // time between two clip starts.
    for (double p : Periods(monster->strikeTimes)) {
      EXPECT_GE(p, c.period - 1e-9);
      EXPECT_LE(p, c.period + slack);
    }
    // Monster and carriage are both taken away before the next case, which stands its own pair on
    // the same spot; leftovers would give the new monster a second target.
    control()->RemoveMonster(monster->Id());
    control()->HideEntity(unit->Id());
    battle->Frame();
  }
}

// A cooldown of 10 s allows a single strike within the one second played, so both counted events,
// at 0.1 and 0.4 s, belong to the same clip and each deals the full attack value.
TEST_F(MonstersTest, EveryAttackEventOfTheClipStrikes) {
  EntityUnitLogicBase* unit = PlaceCarriage(centre);
  ClipMonster* monster = PlaceMonster({centre.x + 3, centre.y}, false, 0.6f, {0.1f, 0.4f});
  ASSERT_TRUE(unit && monster);
  monster->transform().SetPosition(AtGap(unit, monster, 0));
  monster->Battling()->AttackDurationBase = 10;
  const float hp = unit->Battling()->CurrentHp;
  battle->Seconds(1);
  EXPECT_EQ(monster->atkEventCount, 2);
  const float atk = static_cast<float>(monster->Battling()->MonsterData->Atk());
  EXPECT_FLOAT_EQ(hp - unit->Battling()->CurrentHp, 2 * atk);
}

// The monster starts 2.5 from the box with range 1 and speed 1, so it walks about 1.5 s before it
// strikes.
TEST_F(MonstersTest, AMonsterWalksIntoRangeStrikesAndWalksOnToTheBox) {
  EntityUnitLogicBase* unit = PlaceCarriage(centre);
  ClipMonster* monster = PlaceMonster({centre.x + 3, centre.y}, false, 0.5f, {0.25f});
  ASSERT_TRUE(unit && monster);
  monster->transform().SetPosition(AtGap(unit, monster, 2.5f));
  BattlingMonster* stats = monster->Battling();
  stats->Range = 1;
  stats->MoveSpeed = 1;
  stats->AttackDurationBase = 100;  // one strike, then the walk on
  // The way walked in one frame, 1 / 64 or about 0.016, is how far the monster may pass a limit
  // before the next frame notices it.
  const float step = stats->MoveSpeed / 64;
  ASSERT_TRUE(battle->FramesUntil([&] { return !monster->strikeTimes.empty(); }, 64 * 5));
  // The strike began once the circle came within 1 of the box (the clip's event a little after).
  EXPECT_LE(Gap(monster, unit), 1 + step);
  EXPECT_GT(Gap(monster, unit), 0);
  // At most about 1 unit is left at speed 1, plus the rest of the 0.5 s clip, so 3 s are enough to
  // reach the box and come to rest.
  battle->Seconds(3);
  EXPECT_LE(Gap(monster, unit), 0);
  // It stops in the frame that reaches the box, so it may lie inside by one step at the most; the
  // extra 1e-4 covers float rounding.
  EXPECT_GT(Gap(monster, unit), -step - 1e-4f);
  EXPECT_EQ(monster->rig->velocity(), (eng::Vec2{}));
  // It faces the carriage: head-tail axis turned onto the way it walked.
  const eng::Vec2 axis = monster->headPoint->position() - monster->tailPoint->position();
  // The monster came from the right, so its head must point to negative x.
  EXPECT_LT(axis.x, 0);
  EXPECT_NEAR(axis.y, 0, 1e-3f);
}

// The monster stands exactly 2 units from both carriages, so distance alone can't decide and the
// order of placing does.
TEST_F(MonstersTest, OfTwoCarriagesAtEqualDistanceTheEarlierIsTheTarget) {
  EntityUnitLogicBase* first = PlaceCarriage({centre.x - 2, centre.y});
  EntityUnitLogicBase* second = PlaceCarriage({centre.x + 2, centre.y});
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_TRUE(first && second && monster);
  battle->Frame();
  EXPECT_EQ(monster->TargetCarriage(), first);
  // 1e9 damage is far above the carriage's 1e6 health, so a single hit destroys it.
  first->ReceiveDamage(BattleFixture::Damage(1e9f));  // a destroyed carriage is never a target
  battle->Frame();
  EXPECT_EQ(monster->TargetCarriage(), second);
  second->ReceiveDamage(BattleFixture::Damage(1e9f));
  battle->Frame();
  EXPECT_EQ(monster->TargetCarriage(), nullptr);
  const eng::Vec2 still = monster->transform().position();
  battle->Frames(8);
  EXPECT_EQ(monster->transform().position(), still) << "with no carriage standing it stands still";
}

// --- damage and death ---

TEST_F(MonstersTest, AHitToExactlyNoHealthKillsOnceAndLaterHitsShowNoNumber) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  // Id and experience are read while the monster lives, since the checks come after its entity is
  // gone.
  const int id = monster->Id();
  const int exp = monster->Battling()->Exp;
  // From 5 health a hit of 2 leaves 3 and returns false, and a hit of 3 leaves exactly 0 and
  // returns true. The third hit meets a dead monster and returns false as well, so true marks the
  // killing hit alone.
  monster->health = BIorF(5.f);
  std::vector<BuffTag> killedTriggers;  // laid burn first, then stun: they run in laying order
  for (BuffTag tag : {BuffTag::Burn10107, BuffTag::Stun}) {
    // Ten seconds outlast the test, so both statuses are still carried at the moment of death.
    BuffPtr buff = Buff::Create(tag, {}, 10, 1);
    buff->SetKilledTrigger(
        [&killedTriggers, tag](LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&) {
          killedTriggers.push_back(tag);
        },
        std::make_shared<DamageContext>());
    monster->AddBuff(buff);
  }
  const int numbersBefore = NumbersShown();
  EXPECT_FALSE(monster->ReceiveDamage(BattleFixture::Damage(2)));
  EXPECT_TRUE(monster->ReceiveDamage(BattleFixture::Damage(3)));
  EXPECT_FALSE(monster->ReceiveDamage(BattleFixture::Damage(3)));
  battle->Frames(2);
  // Three hits but two numbers: the one on the dead monster adds none.
  EXPECT_EQ(NumbersShown() - numbersBefore, 2);
  EXPECT_EQ(killedTriggers, (std::vector<BuffTag>{BuffTag::Burn10107, BuffTag::Stun}));
  EXPECT_EQ(control()->levelBattlingData.dicMonsters.count(id), 0u);
  EXPECT_FALSE(control()->entityLoader->HasEntity(id));
  EXPECT_EQ(control()->monsterTally.kills, 1);
  EXPECT_EQ(control()->monsterTally.experience, exp);
  // rfind with start position 0 can match only at the beginning of the line, so this counts lines
  // that start with "killed monster".
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("killed monster", 0) == 0; }),
            1);
}

TEST_F(MonstersTest, HealthBeyondTheFloatRangeDiesOnlyWhenItIsUsedUp) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  BigInteger huge;
  // 10^40 is above the largest float, about 3.4 * 10^38, so this health can only be kept as a big
  // integer.
  mpz_ui_pow_ui(huge.get_mpz_t(), 10, 40);
  monster->health = BIorF(huge);
  EXPECT_FALSE(monster->ReceiveDamage(BattleFixture::Damage(1e9f)));
  auto overwhelming = std::make_shared<DamageContext>();
  // The damage is attack times rate, 2 * 10^40 * 1, and so larger than the health left after the
  // first hit. The rate is a float, so the product has to work across both number forms.
  overwhelming->sourceAtk = BIorF(BigInteger(huge * 2));
  overwhelming->damageRate = BIorF(1.f);
  EXPECT_TRUE(monster->ReceiveDamage(overwhelming));
  EXPECT_FALSE(monster->Available());
}

TEST_F(MonstersTest, AHitStatusRunsOnEveryHitButNotOnTheDamageItsOwnTriggerDeals) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  monster->health = BIorF(100.f);
  int triggered = 0;
  BuffPtr shock = Buff::Create(BuffTag::HitElectricShock10408, {}, 0, 1);
  auto shockDamage = BattleFixture::Damage(1);
  // Without this tag the damage dealt inside the trigger would set the trigger off again, and the
  // call would recurse without end.
  shockDamage->AddTag(DamageTag::HitTrigger);
  shock->SetHitTrigger(
      [&triggered](LevelControl*, EntityMonsterLogicBase* m, const DamageContextPtr& d) {
        ++triggered;
        m->ReceiveDamage(d);  // the shock's own damage, tagged so that it sets off nothing again
      },
      shockDamage);
  monster->AddBuff(shock);
  // No frame runs between laying the status and these hits, so its duration of 0 has no chance to
  // matter.
  monster->ReceiveDamage(BattleFixture::Damage(10));
  monster->ReceiveDamage(BattleFixture::Damage(10));
  EXPECT_EQ(triggered, 2);
  // Each hit costs 10 and its shock 1 more, so two hits leave 100 - 22 = 78.
  EXPECT_FLOAT_EQ(monster->HealthValue(), 100 - 2 * 11);
}

TEST_F(MonstersTest, ExperienceRaisesAtMostOneLevelPerKillAndPausesForTheBuffChoice) {
  LevelControl* c = control();
  const int need1 = c->dataHeroLevel->GetHeroLevelData(1)->Exp();
  ASSERT_GT(need1, 0);
  // One point short of the need, so the level must not change yet.
  c->AddExp(need1 - 1);
  EXPECT_EQ(c->currentBattlingLevel, 1);
  EXPECT_FALSE(c->levelBattlingData.isPause);
  // The first point completes level 1 and uses up its need. The rest, ten times that need, stays
  // as current experience instead of raising further levels.
  c->AddExp(1 + need1 * 10);
  EXPECT_EQ(c->currentBattlingLevel, 2) << "one level, however much experience";
  EXPECT_EQ(c->currentExp, need1 * 10);
  EXPECT_TRUE(c->levelBattlingData.isPause);
  // The level-up left the battle paused; it is resumed so that tear-down starts from a running
  // one.
  c->Resume();
}

// --- the spit ---

TEST_F(MonstersTest, ASpitLaunchedLeftLandsAtTheLaunchTimeTargetAfterItsFlight) {
  const Data::MonsterData* row = Row(true);
  ASSERT_NE(row, nullptr);
  const eng::Vec2 from = centre, to{centre.x - 3, centre.y};
  EntityMonsterBallisticObject* spit = Spit(*row, from, to, nullptr);
  ASSERT_NE(spit, nullptr);
  const int id = spit->Id();
  const double launched = battle->now();
  // Only the 3 units across count for the flight time: at a speed of 6 it would be 0.5 s.
  const double flight = 3.0 / row->ProjectileSpeed();
  eng::Vec2 last = spit->transform().position();
  float highest = last.y;
  battle->FramesUntil([&] {
    // The entity is looked up by id before the spit is read, so `last` keeps the position of the
    // last frame in which the spit was still there.
    if (!control()->entityLoader->HasEntity(id)) return true;
    last = spit->transform().position();
    highest = std::max(highest, last.y);
    return false;
  });
  EXPECT_NEAR(battle->now() - launched, flight, 2.0 / 64);
  // The final position seen may be one frame short of the landing, so x may differ by one step of
  // speed / 64.
  EXPECT_NEAR(last.x, to.x, row->ProjectileSpeed() / 64.0f + 1e-3f);
  EXPECT_NEAR(last.y, to.y, 0.2f);
  EXPECT_GT(highest, centre.y + 0.3f) << "it flies an arc";
}

TEST_F(MonstersTest, ASpitLandingHurtsOnlyAStandingCarriageWithinHalfAUnitOfItsBox) {
  const Data::MonsterData* row = Row(true);
  EntityUnitLogicBase* unit = PlaceCarriage(centre);
  ASSERT_TRUE(row && unit);
  BattlingMonster shooter(*row);
  shooter.AttackRate = 1.5f;
  const float half = unit->carriageCollider->size().x / 2;
  struct Case {
    const char* name;
    float beyondBox;
    bool destroyed;  // (the last case: the carriage stays destroyed)
    float damage;
  };
  // The attack rate of 1.5 makes the expected damage differ from the row's plain value, so a
  // landing that left the rate out would show.
  const float atk = static_cast<float>(row->Atk()) * 1.5f;
  const Case cases[] = {
      {"within 0.5 of the box", 0.4f, false, atk},
      {"beyond 0.5", 0.6f, false, 0},
      {"a destroyed carriage", 0.1f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.destroyed) unit->ReceiveDamage(BattleFixture::Damage(1e9f));
    // Read anew for each case, and after the destroying hit, so that only the spit's own damage is
    // measured.
    const float hp = unit->Battling()->CurrentHp;
    auto damage = std::make_shared<DamageContext>();
    damage->SetSourceInfo(shooter, BIorF(1));
    const eng::Vec2 target = unit->transform().position() + eng::Vec2{half + c.beyondBox, 0};
    // The spit starts 2 units to the right of its target and is given one second, so the row's
    // projectile speed has to be above 2.
    ASSERT_NE(Spit(*row, {target.x + 2, target.y}, target, damage), nullptr);
    battle->Seconds(1);
    EXPECT_FLOAT_EQ(hp - unit->Battling()->CurrentHp, c.damage);
  }
}

TEST_F(MonstersTest, ARangedStrikeLandsAfterItsMonsterDied) {
  EntityUnitLogicBase* unit = PlaceCarriage(centre);
  ClipMonster* monster = PlaceMonster({centre.x + 3, centre.y}, true, 0.5f, {0.1f});
  ASSERT_TRUE(unit && monster);
  // A gap of 2 within a range of 3: the monster strikes from a distance, so its spit still has a
  // way to fly when the monster is killed.
  monster->transform().SetPosition(AtGap(unit, monster, 2));
  monster->Battling()->Range = 3;
  const float hp = unit->Battling()->CurrentHp;
  // The wait ends in the frame of the attack event, when the strike is already sent but the
  // carriage not yet hurt.
  ASSERT_TRUE(battle->FramesUntil([&] { return monster->atkEventCount > 0; }, 64 * 3));
  EXPECT_TRUE(monster->ReceiveDamage(BattleFixture::Damage(1e9f)));
  battle->Seconds(1.5);
  EXPECT_FLOAT_EQ(hp - unit->Battling()->CurrentHp, static_cast<float>(Row(true)->Atk()));
}

TEST_F(MonstersTest, ASpitWithNoWayAcrossLandsAtItsFirstUpdateWhereItStands) {
  const Data::MonsterData* row = Row(true);
  ASSERT_NE(row, nullptr);
  // The target lies 2 units up but only 0.000005 across. As the flight time comes from the way
  // across, there is practically none, and the spit must not travel the 2 units either.
  auto* record = EntityDataMonsterBallisticObject::Create(
      control(), std::make_shared<MonsterBallisticData>(*row), centre,
      {centre.x + 5e-6f, centre.y + 2});
  // The loader is asked directly and gives only an id, so that the frames are run here and the
  // short time the spit exists can be watched.
  const int id = control()->entityLoader->ShowEntity(
      row->ProjectileEntityId(), fw::EntityLogicType::Of<EntityMonsterBallisticObject>(), nullptr,
      record);
  bool seen = false;
  battle->FramesUntil(
      [&] {
        fw::Entity* e = GameEntry::Entity->GetEntity(id);
        if (e) {
          seen = true;
          EXPECT_EQ(e->Logic()->transform().position(), centre) << "it never moves";
        }
        // An entity still loading is missing just like one that has landed, so the wait ends only
        // after the spit was seen once.
        return seen && !control()->entityLoader->HasEntity(id);
      },
      16);
  EXPECT_FALSE(control()->entityLoader->HasEntity(id));
}

// --- spawning ---

TEST_F(MonstersTest, ASpawnedMonsterStandsOneUnitFromTheCentreWithItsHealthScaled) {
  const Data::MonsterData* row = Row(false);
  ASSERT_NE(row, nullptr);
  // A wave difficulty of 2 sets apart the two calls below, which differ only in their flag: one
  // monster takes the factor and the other does not.
  control()->waveSpawner.currentWaveDifficulty = 2;
  const size_t before = control()->levelBattlingData.dicMonsters.size();
  control()->CreateMonster(row->Id(), true);
  control()->CreateMonster(row->Id(), false);
  // The monsters enter the table only once they are loaded, so frames run until both are in it.
  ASSERT_TRUE(battle->FramesUntil(
      [&] { return control()->levelBattlingData.dicMonsters.size() == before + 2; }, 64));
  std::vector<float> healths;
  for (const auto& [id, m] : control()->levelBattlingData.dicMonsters) {
    if (m->Battling()->MonsterId != row->Id()) continue;
    healths.push_back(m->maxHealth.f);
    // Measured from the world origin, not from the centre of the view used elsewhere.
    EXPECT_NEAR(eng::Vec2::Distance(m->transform().position(), {0, 0}), 1, 0.05f);
  }
  ASSERT_EQ(healths.size(), 2u);
  const float stage = control()->currentStage->Difficulty();
  // Sorting makes the order of the table irrelevant. With 100 health and a stage difficulty of 1.5
  // the two would have 150 and 300.
  std::sort(healths.begin(), healths.end());
  EXPECT_FLOAT_EQ(healths[0], row->HP() * stage);
  EXPECT_FLOAT_EQ(healths[1], row->HP() * stage * 2);
  EXPECT_GE(control()->monsterTally.peakMonsters, 2);
  control()->waveSpawner.currentWaveDifficulty = 1;
}

TEST_F(MonstersTest, ARandomMonsterIsPickedOnlyAmongThoseNotIgnoredAndInRange) {
  std::vector<ClipMonster*> monsters;
  // The three stand at 0, 2 and 4 units from the centre, so a radius of 0.5 reaches the first and
  // 2.5 reaches the first two.
  for (int i = 0; i < 3; ++i) monsters.push_back(PlaceMonster({centre.x + 2.0f * i, centre.y}));
  for (auto* m : monsters) ASSERT_NE(m, nullptr);
  const std::vector<int> ignoreFirstTwo{monsters[0]->Id(), monsters[1]->Id()};
  // The choice is random, so it is drawn eight times; a wrong candidate could stay hidden in a
  // single draw.
  for (int draw = 0; draw < 8; ++draw) {
    EXPECT_EQ(control()->FindRandomMonster(&ignoreFirstTwo), monsters[2]);
    EXPECT_EQ(control()->FindRandomMonster(centre, 0.5f, nullptr), monsters[0]);
    EntityMonsterLogicBase* near = control()->FindRandomMonster(centre, 2.5f, nullptr);
    EXPECT_TRUE(near == monsters[0] || near == monsters[1]);
  }
  const std::vector<int> ignoreFirst{monsters[0]->Id()};
  // The one monster in reach is ignored, so nobody is left and the answer is null.
  EXPECT_EQ(control()->FindRandomMonster(centre, 0.5f, &ignoreFirst), nullptr);
}

// --- statuses ---

class StatusesTest : public MonstersTest {};

TEST_F(StatusesTest, ARefreshTakesTheNewDurationAndStacksUpToTheLimitOnTheCarriedStatus) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  BuffPtr first = Buff::Create(BuffTag::IceDamage103, {}, 2, 3);
  // Four layings against a limit of 3: the count stops at 3, and the monster goes on carrying the
  // first object, not the later ones.
  for (int i = 0; i < 4; ++i)
    monster->AddBuff(i == 0 ? first : Buff::Create(BuffTag::IceDamage103, {}, 2, 3));
  EXPECT_EQ(monster->GetBuff(BuffTag::IceDamage103), first);
  EXPECT_EQ(first->overlayCount, 3);

  battle->Seconds(0.5);
  // About 1.5 s are left at this point. The refresh sets 0.25 s outright instead of keeping the
  // longer time, so the status is gone a quarter of a second later.
  monster->AddBuff(Buff::Create(BuffTag::IceDamage103, {}, 0.25f, 3));
  EXPECT_FLOAT_EQ(first->duration, 0.25f);
  battle->Seconds(0.25);
  EXPECT_EQ(monster->GetBuff(BuffTag::IceDamage103), nullptr) << "the shorter refresh shortened it";
}

TEST_F(StatusesTest, ABurnOfThreeSecondsTickingEverySecondTicksAtOneTwoAndThreeSeconds) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  std::vector<double> ticks;
  BuffPtr burn = Buff::Create(BuffTag::Burn10107, {}, 3, 1);
  burn->SetIntervalTrigger(
      1,
      [&](LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&) {
        ticks.push_back(battle->now());
      },
      std::make_shared<DamageContext>());
  const double laid = battle->now();
  monster->AddBuff(burn);
  // The third tick falls on the very moment the burn ends and still has to run; playing on to 5 s
  // shows that no fourth follows.
  battle->Seconds(5);
  ASSERT_EQ(ticks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(ticks[i] - laid, double(i + 1), 1.0 / 64 + 1e-9);
  EXPECT_EQ(monster->GetBuff(BuffTag::Burn10107), nullptr);
}

TEST_F(StatusesTest, SlowsMergeToTheStrongestAndASpeedUpCombinesWithIt) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  auto slow = [](BuffTag tag, float value, float duration) {
    return Buff::Create(tag,
                        {EffectValueInfo(EnumEffectType::MoveSpeedRate, BIorF(value),
                                         EnumEffectCalculateType::Add)},
                        duration, 1);
  };
  // The two slows carry different tags, so they lie side by side and neither refreshes the other.
  // The stronger one alone counts: 1 - 0.5 = 0.5, not 1 - 0.8 = 0.2.
  monster->AddBuff(slow(BuffTag::SlowDown102, -0.5f, 0.5f));
  monster->AddBuff(slow(BuffTag::SlowDown109, -0.3f, 2));
  EXPECT_FLOAT_EQ(monster->Battling()->MoveSpeedRate, 0.5f);
  // After 0.75 s the strong slow has run out and the weaker gives 1 - 0.3 = 0.7. After 2.25 s in
  // all both are over and the rate is back at 1.
  battle->Seconds(0.75);
  EXPECT_FLOAT_EQ(monster->Battling()->MoveSpeedRate, 0.7f);
  battle->Seconds(1.5);
  EXPECT_FLOAT_EQ(monster->Battling()->MoveSpeedRate, 1);

  monster->AddBuff(slow(BuffTag::SlowDown102, -0.5f, 1));
  monster->AddBuff(slow(BuffTag::SlowDown11010, 0.2f, 1));
  // A speed-up is added to the strongest slow instead of competing with it: 1 - 0.5 + 0.2 = 0.7.
  EXPECT_FLOAT_EQ(monster->Battling()->MoveSpeedRate, 0.7f);
}

TEST_F(StatusesTest, FreezeAndPalsyHoldAMonsterStillWithNoStrikeUntilBothEnd) {
  EntityUnitLogicBase* unit = PlaceCarriage(centre);
  ClipMonster* monster = PlaceMonster({centre.x + 3, centre.y}, false, 0.5f, {0.25f});
  ASSERT_TRUE(unit && monster);
  // A gap of 1.5 within a range of 2 lets the strike begin at once, yet leaves way to walk when
  // the clip is over. The cooldown of 3 s keeps strikes far enough apart for that walk.
  monster->transform().SetPosition(AtGap(unit, monster, 1.5f));
  monster->Battling()->Range = 2;
  monster->Battling()->MoveSpeed = 0.5f;
  monster->Battling()->AttackDurationBase = 3;
  // Eight frames are 0.125 s, so the clip is caught before its event at 0.25 s and the hold falls
  // in the middle of a strike.
  ASSERT_TRUE(battle->FramesUntil(
      [&] {
        eng::TrackEntry* entry = monster->monsterSkeleton->animationState()->GetCurrent(0);
        return entry && entry->animationName() == "attack";
      },
      8))
      << "it has begun a strike";
  ASSERT_TRUE(monster->strikeTimes.empty());
  monster->AddBuff(Buff::Create(BuffTag::Freeze103, {}, 1, 1));
  monster->AddBuff(Buff::Create(BuffTag::Palsy104, {}, 2, 1));
  const eng::Vec2 held = monster->transform().position();
  eng::GameObject* freeze = monster->effects->gameObject().Find("freeze");
  eng::GameObject* palsy = monster->effects->gameObject().Find("palsy");
  ASSERT_TRUE(freeze && palsy);
  EXPECT_TRUE(freeze->activeSelf() && palsy->activeSelf()) << "both visuals show";
  // The freeze lasts 1 s and the palsy 2 s, so at 1.5 s only the palsy still holds the monster.
  battle->Seconds(1.5);
  EXPECT_FALSE(freeze->activeSelf()) << "the freeze visual ends with the freeze";
  EXPECT_TRUE(palsy->activeSelf());
  EXPECT_TRUE(monster->strikeTimes.empty()) << "the frozen clip sends no event";
  EXPECT_EQ(monster->transform().position(), held);
  EXPECT_EQ(monster->monsterSkeleton->animationState()->timeScale, 0);
  // Brings the time to two frames past 2 s, just after the palsy ends.
  battle->Seconds(0.5 + 2.0 / 64);
  EXPECT_EQ(monster->monsterSkeleton->animationState()->timeScale, 1);
  // The clip resumes where it stopped, with at most 0.25 s to go to its event.
  battle->Seconds(0.5);
  EXPECT_FALSE(monster->strikeTimes.empty()) << "the clip goes on once both ended";
  battle->Seconds(1);
  EXPECT_LT(Gap(monster, unit), 1.5f) << "and it walks on";
}

TEST_F(StatusesTest, KindsAreListedOnceInFirstSeenOrderAndAKindIsRemovedWithEveryStatusOfIt) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  EXPECT_TRUE(monster->GetBuffClassifications().empty());
  monster->AddBuff(Buff::Create(BuffTag::Freeze103, {}, 5, 1));
  monster->AddBuff(Buff::Create(BuffTag::Burn10107, {}, 5, 1));
  monster->AddBuff(Buff::Create(BuffTag::Freeze10911, {}, 5, 1));
  EXPECT_EQ(
      monster->GetBuffClassifications(),
      (std::vector<BuffClassification>{BuffClassification::Freeze, BuffClassification::Burn}));
  // Two different tags share the Freeze kind, and both have to go. If one stayed behind, the kind
  // would still be listed and the monster still held.
  monster->RemoveBuffByClassification(BuffClassification::Freeze);
  EXPECT_EQ(monster->GetBuffClassifications(),
            (std::vector<BuffClassification>{BuffClassification::Burn}));
  EXPECT_FALSE(monster->IsInMoveLimitBuff());
  EXPECT_EQ(monster->monsterSkeleton->animationState()->timeScale, 1) << "the skeleton moves again";
}

TEST_F(StatusesTest, NothingAgesOrTicksWhilePaused) {
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  int ticks = 0;
  BuffPtr burn = Buff::Create(BuffTag::Burn10107, {}, 3, 1);
  burn->SetIntervalTrigger(
      1, [&ticks](LevelControl*, EntityMonsterLogicBase*, const DamageContextPtr&) { ++ticks; },
      std::make_shared<DamageContext>());
  monster->AddBuff(burn);
  const float strike = monster->strikeDuration;
  control()->Pause();
  // Four seconds are longer than the burn's three, so a burn that aged during the pause would have
  // ticked and run out.
  battle->Seconds(4);
  EXPECT_EQ(ticks, 0);
  EXPECT_FLOAT_EQ(burn->duration, 3);
  EXPECT_FLOAT_EQ(monster->strikeDuration, strike);
  control()->Resume();
  battle->Seconds(1.5);
  // Counted from the resume, 1.5 s hold one tick at 1 s; the paused time gives nothing extra.
  EXPECT_EQ(ticks, 1);
}

// --- after the settlement ---

TEST_F(MonstersTest, AfterASettlementNothingShowsAndNoHiddenMonsterIsTouched) {
  const Data::MonsterData* ranged = Row(true);
  ClipMonster* monster = PlaceMonster(centre);
  ASSERT_TRUE(ranged && monster);
  // Only the id is kept, as the settlement hides the spit in mid-flight.
  const int spitId = Spit(*ranged, centre, {centre.x - 3, centre.y}, nullptr)->Id();
  control()->SettleLevel(false);
  battle->Frame();
  EXPECT_FALSE(control()->entityLoader->HasEntity(spitId));
  EXPECT_TRUE(control()->levelBattlingData.dicMonsters.empty());
  EXPECT_FALSE(monster->Available());
  const int numbers = NumbersShown();
  // The pointer now leads to a hidden monster. Damage and statuses must bounce off it: no kill, no
  // number and no status kept.
  EXPECT_FALSE(monster->ReceiveDamage(BattleFixture::Damage(1e9f)));
  monster->AddBuff(Buff::Create(BuffTag::Stun, {}, 1, 1));
  EXPECT_EQ(monster->GetBuff(BuffTag::Stun), nullptr);
  const int loaded = GameEntry::Entity->EntityCount();
  // Spawns asked for after the settlement must load nothing, so the entity count has to stand
  // still even after some frames.
  control()->CreateMonster(Row(false)->Id(), true);
  control()->CreateMonsterBallistic(std::make_shared<MonsterBallisticData>(*ranged), centre,
                                    {centre.x - 1, centre.y});
  battle->Frames(3);
  EXPECT_EQ(GameEntry::Entity->EntityCount(), loaded);
  EXPECT_EQ(NumbersShown(), numbers);
  EXPECT_EQ(control()->FindRandomMonster(nullptr), nullptr);
  // Monsters cleared away by the settlement do not count as kills.
  EXPECT_EQ(control()->monsterTally.kills, 0);
}

}  // namespace
}  // namespace Ombrel
