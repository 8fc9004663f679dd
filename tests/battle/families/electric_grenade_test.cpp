#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/families/entity_bullet_106.h"
#include "battle/families/entity_bullet_106_1.h"
#include "battle/families/entity_unit_106.h"
#include "battle/kit/weapon_kit.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_unit.h"
#include "battle/weapons/equip_attribute_106.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random/random_streams.h"
#include "framework/core/class_registry.h"
#include "support/ageing_monster.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::AgeingMonster;
using Testing::StandingMonster;
using Testing::Turn;

constexpr float kAtk = 100;

class ElectricGrenadeTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    if (HasFatalFailure()) return;
    grenade = Attributes<EquipAttribute106>();
    ASSERT_NE(grenade, nullptr);
    grenade->vHitDamageRate.BaseValue = 1.5f;         // EV[0]
    grenade->vSputteringDamageRate.BaseValue = 0.6f;  // EV[1]
  }

  // A monster of kTough health standing with its hit point at centre + hitPoint (the offset of
  // the hit point from the monster's place is learnt from the first one). A pinned monster is
  // kinematic, so close neighbours keep their places; shots still strike it when it is not.
  static constexpr float kTough = 100000;
  StandingMonster* Tough(eng::Vec2 hitPoint, bool pinned = false, bool tough = true) {
    if (!hitOffset_) {
      StandingMonster* probe = battle->PlaceMonster<AgeingMonster>({centre.x + 5, centre.y + 5});
      if (!probe) return nullptr;
      hitOffset_ = probe->HitPointPosition() - probe->transform().position();
      battle->control()->HideEntity(probe->Id());
      battle->control()->levelBattlingData.dicMonsters.erase(probe->Id());
      battle->Frames(2);
    }
    const eng::Vec2 at = centre + hitPoint - *hitOffset_;
    StandingMonster* m = battle->PlaceMonster<AgeingMonster>(at);
    if (!m) return nullptr;
    if (pinned && m->rig) {
      // Back where it belongs: while it was shown, its neighbours may have pushed it aside.
      m->rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
      m->rig->SetVelocity({});
      m->transform().SetPosition(at);
      pinned_.push_back(m);
    }
    if (tough) m->maxHealth = m->health = BIorF(kTough);
    return m;
  }
  static float Taken(const StandingMonster* m) { return kTough - m->HealthValue(); }
  // Monster objects are pooled: a pinned one would come back pinned in a later test, where shots
  // (kinematic too) could not touch it.
  void Unpin() {
    for (StandingMonster* m : pinned_)
      if (m->rig) m->rig->SetBodyType(eng::RigidbodyType2D::Dynamic);
    pinned_.clear();
  }
  void TearDown() override {
    Unpin();
    WeaponSuite::TearDown();
  }

  // A grenade of attack kAtk lobbed from start to target (offsets from the centre).
  EntityBullet106* Lob(eng::Vec2 start, eng::Vec2 target, float speed = 8) {
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_106), speed, 1);
    context->DamageContext->sourceAtk = BIorF(kAtk);
    return battle->ShowShot<EntityBullet106>(context, centre + start, centre + target);
  }
  // A grenade that lands at p (an offset from the centre) a few frames after its show.
  EntityBullet106* LandAt(eng::Vec2 p) { return Lob(p - eng::Vec2{0, 0.4f}, p); }

  // Forgets every entity shown so far: Fresh and Shown then see only what comes after.
  void Forget() {
    Watch();
    for (const auto& [id, seen] : shows) old_.insert(id);
  }
  std::vector<Testing::SeenShow> Fresh(std::string_view logicClass) const {
    std::vector<Testing::SeenShow> out;
    for (const Testing::SeenShow& s : ShowsOf(logicClass))
      if (!old_.contains(s.id)) out.push_back(s);
    return out;
  }
  size_t Shown(std::string_view logicClass) const { return Fresh(logicClass).size(); }
  // Takes the case's monsters off the battle and waits until its blasts and fields are gone.
  void Clear(std::initializer_list<StandingMonster*> monsters, double seconds = 1.2) {
    Unpin();
    for (StandingMonster* m : monsters)
      if (m) battle->control()->HideEntity(m->Id());
    battle->control()->levelBattlingData.dicMonsters.clear();
    battle->Seconds(seconds);
    Forget();
  }

  EquipAttribute106* grenade = nullptr;

 private:
  std::optional<eng::Vec2> hitOffset_;
  std::set<int> old_;
  std::vector<StandingMonster*> pinned_;
};

TEST_F(ElectricGrenadeTest, TheFamilyClassesStandUnderTheEquipmentMapsNames) {
  const auto& units = EntityDataUnit::Equip2EntityUnit();
  const auto& shots = EntityDataBallisticObject::Equip2EntityBallistic();
  EXPECT_EQ(fw::ClassRegistry::TypeOf(units.at(106)), std::type_index(typeid(EntityUnit106)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(EnumEntity::Bullet_106)),
            std::type_index(typeid(EntityBullet106)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(shots.at(EnumEntity::Bullet_106_1)),
            std::type_index(typeid(EntityBullet106_1)));
  EXPECT_FALSE(shots.contains(EnumEntity::Bullet_106_2)) << "the ice shard is a plain shot";
}

TEST_F(ElectricGrenadeTest, TheCarriageLobsItsGrenadeAtTheUnitsRateToTheAimPoint) {
  auto* unit = battle->PlaceUnit<EntityUnit106>(battle->UnitStats(1),
                                                Testing::BattleFixture::WeaponSkeleton(60, 59));
  ASSERT_NE(unit, nullptr);
  BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_106), 8, 1);
  unit->CreateBallistic(context, centre, centre + eng::Vec2{2, 1});
  Run(0.1);
  auto grenades = Fresh("EntityBullet106");
  ASSERT_EQ(grenades.size(), 1u);
  EXPECT_FLOAT_EQ(grenades[0].damage->damageRate.f, 1) << "every hit takes its own rate";
  EXPECT_NEAR(grenades[0].target.x, centre.x + 2, 1e-4);
  EXPECT_NEAR(grenades[0].target.y, centre.y + 1, 1e-4);
}

// Without buffs the strike deals EV[0], the splash EV[1] within 0.2 and a 1 s paralysis; buffs on
// the grenade's damage raise only the strike. The grenade touches nothing on its way.
TEST_F(ElectricGrenadeTest, TheStrikeAndTheSplashDealTheirRatesAndOnlyTheStrikeTakesDamageBuffs) {
  struct Case {
    float bulletRate;
    float strike;  // of the struck monster, besides its splash
  };
  for (Case c : {Case{1, kAtk * 1.5f}, Case{1.35f, kAtk * 1.5f * 1.35f}}) {
    SCOPED_TRACE(c.bulletRate);
    grenade->vBulletDamageRate.RateValue = c.bulletRate;
    const eng::Vec2 p{1.5f, 0};
    StandingMonster* struck = Tough(p, true);
    StandingMonster* splashed = Tough(p + eng::Vec2{0, 0.19f}, true);
    StandingMonster* beyond = Tough(p + eng::Vec2{0, -0.21f}, true);
    StandingMonster* onTheWay = Tough({0.75f, 0});
    ASSERT_TRUE(struck && splashed && beyond && onTheWay);
    ASSERT_NE(Lob({0, 0}, p, 4), nullptr);
    Run(1);
    EXPECT_NEAR(Taken(struck), c.strike + kAtk * 0.6f, 1e-2);
    EXPECT_NEAR(Taken(splashed), kAtk * 0.6f, 1e-2);
    EXPECT_EQ(Taken(beyond), 0);
    EXPECT_EQ(Taken(onTheWay), 0);
    for (StandingMonster* m : {struck, splashed}) {
      const Buff* palsy = Status(m, BuffTag::Palsy106);
      ASSERT_NE(palsy, nullptr);
      EXPECT_TRUE(palsy->HasClassification(BuffClassification::Palsy));
      EXPECT_GT(palsy->duration, 0.1f);
      EXPECT_LE(palsy->duration, 1.f);
    }
    EXPECT_EQ(Status(beyond, BuffTag::Palsy106), nullptr);
    EXPECT_EQ(Shown("EntityBoom"), 1u);
    EXPECT_EQ(Shown("EntityTrap"), 0u);
    Clear({struck, splashed, beyond, onTheWay});
  }
}

TEST_F(ElectricGrenadeTest, ThePalsyOfASplashLastsItsDurationAndStopsTheMonster) {
  grenade->PalsyDuration = 1.5f;  // 10602 picked
  const eng::Vec2 p{1.5f, 0};
  StandingMonster* m = Tough(p, true);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(LandAt(p), nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return Status(m, BuffTag::Palsy106) != nullptr; }, 8));
  EXPECT_NEAR(Status(m, BuffTag::Palsy106)->duration, 1.5f, 2.0 / 64);
  EXPECT_TRUE(m->IsInMoveLimitBuff());
  battle->Seconds(1.6);
  EXPECT_EQ(Status(m, BuffTag::Palsy106), nullptr);
  EXPECT_FALSE(m->IsInMoveLimitBuff());
}

TEST_F(ElectricGrenadeTest, OfTwoMonstersAtTheImpactExactlyOneIsStruckAndEitherMayBe) {
  std::set<int> struckSeen;
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const eng::Vec2 p{1.5f, 0};
    StandingMonster* a = Tough(p + eng::Vec2{-0.06f, 0}, true);
    StandingMonster* b = Tough(p + eng::Vec2{0.06f, 0.02f}, true);
    ASSERT_TRUE(a && b);
    eng::RandomStreams::SetMasterSeed(uint64_t(seed));
    ASSERT_NE(LandAt(p), nullptr);
    battle->Frames(4);
    const float splash = kAtk * 0.6f, strike = kAtk * 1.5f;
    const bool aStruck = std::abs(Taken(a) - (splash + strike)) < 1e-2;
    const bool bStruck = std::abs(Taken(b) - (splash + strike)) < 1e-2;
    EXPECT_NE(aStruck, bStruck) << Taken(a) << " " << Taken(b);
    EXPECT_NEAR(Taken(aStruck ? b : a), splash, 1e-2);
    struckSeen.insert(aStruck ? 0 : 1);
    Clear({a, b});
  }
  EXPECT_EQ(struckSeen.size(), 2u) << "the pick is random";
}

TEST_F(ElectricGrenadeTest, AStruckFrozenMonsterShattersItsIceIntoShardsThatPassThroughIt) {
  struct Case {
    bool breakIce;
    bool frozen;
    size_t shards;
  };
  for (Case c : {Case{true, true, 4}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.breakIce << c.frozen);
    grenade->BreakIce = c.breakIce;
    grenade->BreakIceNum = 4;
    const eng::Vec2 p{1.5f, 0};
    StandingMonster* m = Tough(p);
    ASSERT_NE(m, nullptr);
    if (c.frozen) {
      m->AddBuff(Kit::MakeStatus(BuffTag::Freeze103, 30));
      m->AddBuff(Kit::MakeStatus(BuffTag::Freeze10911, 30));
    }
    m->AddBuff(Kit::MakeStatus(BuffTag::Palsy104, 30));
    ASSERT_NE(LandAt(p), nullptr);
    Run(0.5);
    const auto shards = Fresh("EntityPublicBallisticLogicBase");
    ASSERT_EQ(shards.size(), c.shards);
    std::vector<float> turns;
    for (const auto& s : shards) {
      EXPECT_NEAR(eng::Vec2::Distance(s.start, m->HitPointPosition()), 0, 0.05f);
      EXPECT_NEAR(s.damage->damageRate.f, grenade->BreakIceDamageRate(), 1e-6);
      turns.push_back(Turn({0, 1}, s.target - s.start));
    }
    std::sort(turns.begin(), turns.end());
    if (c.shards == 4) {
      const std::vector<float> expected{-135, -45, 45, 135};  // 225 and 315 from up, signed
      for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(turns[i], expected[i], 0.01f) << i;
    }
    const bool stillFrozen = c.frozen && !(c.breakIce);
    EXPECT_EQ(Status(m, BuffTag::Freeze103) != nullptr, stillFrozen);
    EXPECT_EQ(Status(m, BuffTag::Freeze10911) != nullptr, stillFrozen);
    EXPECT_NE(Status(m, BuffTag::Palsy104), nullptr) << "only the ice is broken";
    EXPECT_NEAR(Taken(m), kAtk * (1.5f + 0.6f), 1e-2) << "no shard struck it";
    Clear({m});
  }
}

// The particles leave the impact at 360 / SplitNum x j from straight up; with no hits they touch
// monsters without damage, with hits they damage (and, once picked, paralyse) that many.
TEST_F(ElectricGrenadeTest, ParticlesLeaveInARingAndDamageAsManyMonstersAsTheirHitsAllow) {
  struct Case {
    int hits;
    bool palsy;
    int damaged;  // of the two monsters in a row above the impact
  };
  for (Case c : {Case{0, false, 0}, Case{1, false, 1}, Case{2, true, 2}}) {
    SCOPED_TRACE(c.hits);
    grenade->Split = true;
    grenade->SplitNum = 3;
    grenade->SplitParticleHitCount = c.hits;
    grenade->ParticlePalsy = c.palsy;
    grenade->ParticlePalsyDuration = 5;
    // Near the view's centre, so that the sparks reach both before they leave the view.
    const eng::Vec2 p{0.3f, -0.9f};
    StandingMonster* first = Tough(p + eng::Vec2{0, 0.7f});
    StandingMonster* second = Tough(p + eng::Vec2{0, 1.4f});
    ASSERT_TRUE(first && second);
    ASSERT_NE(LandAt(p), nullptr);
    Run(1.5);
    const auto particles = Fresh("EntityBullet106_1");
    ASSERT_EQ(particles.size(), 3u);
    std::vector<float> turns;
    for (const auto& s : particles) {
      EXPECT_EQ(s.lastHitNum, c.hits);
      EXPECT_NEAR(s.damage->damageRate.f, grenade->SplitParticleDamageRate(), 1e-6);
      turns.push_back(Turn({0, 1}, s.target - s.start));
    }
    std::sort(turns.begin(), turns.end());
    EXPECT_NEAR(turns[0], -120, 0.01f);  // 240 from up
    EXPECT_NEAR(turns[1], 0, 0.01f);
    EXPECT_NEAR(turns[2], 120, 0.01f);
    int damaged = 0;
    for (StandingMonster* m : {first, second}) {
      if (Taken(m) > 0) {
        ++damaged;
        EXPECT_NEAR(Taken(m), kAtk * grenade->SplitParticleDamageRate(), 1e-2);
      }
      EXPECT_EQ(Status(m, BuffTag::Palsy106) != nullptr, c.palsy && Taken(m) > 0);
    }
    EXPECT_EQ(damaged, c.damaged);
    Clear({first, second});
  }
}

// The splash, its double, the larger blast and the field, by the buffs picked.
TEST_F(ElectricGrenadeTest, TheLargerBlastAndItsFieldComeOnlyTogetherAndTheSplashCanDouble) {
  struct Case {
    bool boom, matrix, extra;
    size_t booms, traps;
    float nearTaken;  // a monster at 0.6 from the impact, in the larger blast only
  };
  for (Case c : {Case{false, true, false, 1, 0, 0}, Case{true, false, false, 2, 0, kAtk * 0.5f},
                 Case{true, true, false, 2, 1, -1}, Case{false, false, true, 2, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.boom << c.matrix << c.extra);
    grenade->Boom = c.boom;
    grenade->CreateMatrix = c.matrix;
    grenade->ExtraSputtering = c.extra;
    const eng::Vec2 p{1.5f, 0};
    StandingMonster* struck = Tough(p, true);
    StandingMonster* near = Tough(p + eng::Vec2{0.6f, 0}, true);
    ASSERT_TRUE(struck && near);
    ASSERT_NE(LandAt(p), nullptr);
    Run(0.1);
    EXPECT_EQ(Shown("EntityBoom"), c.booms);
    EXPECT_EQ(Shown("EntityTrap"), c.traps);
    const float splashes = c.extra ? 2 : 1;
    const float boom = c.boom ? kAtk * 0.5f : 0;
    if (c.traps == 0) {
      EXPECT_NEAR(Taken(struck), kAtk * (1.5f + 0.6f * splashes) + boom, 1e-2);
      EXPECT_NEAR(Taken(near), c.nearTaken, 1e-2);
    }
    Clear({struck, near});
  }
}

TEST_F(ElectricGrenadeTest, TheFieldTicksAtOnceAndEveryIntervalAndSlowsForHalfASecondEachTick) {
  grenade->Boom = true;
  grenade->CreateMatrix = true;
  grenade->vBoomDamageRate.BaseValue = 0;
  grenade->vHitDamageRate.BaseValue = 0;
  grenade->vSputteringDamageRate.BaseValue = 0;
  grenade->MatrixDuration = 1;
  const eng::Vec2 p{1.5f, 0};
  StandingMonster* inField = Tough(p + eng::Vec2{0, 1.9f}, true);
  StandingMonster* outside = Tough(p + eng::Vec2{0, -2.1f}, true);
  ASSERT_TRUE(inField && outside);
  ASSERT_NE(LandAt(p), nullptr);
  std::vector<double> ticks;
  float last = 0;
  double slowLeftAtEnd = -1;
  for (int i = 0; i < 64 * 2; ++i) {
    battle->Frame();
    if (Taken(inField) > last + 1e-3) {
      ticks.push_back(battle->now());
      EXPECT_NEAR(Taken(inField) - last, kAtk * grenade->MatrixDamageRate(), 1e-2);
      const Buff* slow = Status(inField, BuffTag::SlowDown10607);
      ASSERT_NE(slow, nullptr);
      EXPECT_NEAR(slow->duration, 0.5f, 2.0 / 64);
      ASSERT_EQ(slow->buffEffectList.size(), 1u);
      EXPECT_EQ(slow->buffEffectList[0].effectType, EnumEffectType::MoveSpeedRate);
      EXPECT_NEAR(slow->buffEffectList[0].value.f, -0.5f, 1e-6);
      EXPECT_EQ(slow->buffEffectList[0].calculateType, EnumEffectCalculateType::Add);
    }
    last = Taken(inField);
    if (ticks.size() == 5 && slowLeftAtEnd < 0 && Status(inField, BuffTag::SlowDown10607))
      slowLeftAtEnd = battle->now();
  }
  ASSERT_EQ(ticks.size(), 5u) << "at once, then every 0.2 s for 1 s";
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 0.2, 2.0 / 64);
  EXPECT_EQ(Status(inField, BuffTag::SlowDown10607), nullptr) << "gone half a second after";
  EXPECT_EQ(Taken(outside), 0);
  EXPECT_EQ(Status(outside, BuffTag::SlowDown10607), nullptr);
}

// A killing strike after 10606 re-aims the grenade at a random monster and the whole impact runs
// again there; on the battle's last monster the grenade ends where it struck.
TEST_F(ElectricGrenadeTest, AKillingStrikeFliesOnToAnotherMonsterOrEndsOnTheLastOne) {
  for (bool another : {true, false}) {
    SCOPED_TRACE(another);
    grenade->HitKilledRicochet = true;
    const eng::Vec2 p{1.5f, 0};
    StandingMonster* weak = Tough(p, true, false);
    ASSERT_NE(weak, nullptr);
    weak->maxHealth = weak->health = BIorF(1.f);
    StandingMonster* next = another ? Tough({-1.5f, 1}, true) : nullptr;
    ASSERT_NE(LandAt(p), nullptr);
    Run(0.1);
    EXPECT_TRUE(weak->IsDead() || !weak->Available());
    EXPECT_EQ(Shown("EntityBoom"), 1u) << "the splash went off at the kill";
    EntityBullet106* flying = nullptr;
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (e && e->Logic() && e->Logic()->Available())
        if (auto* g = dynamic_cast<EntityBullet106*>(e->Logic())) flying = g;
    if (!another) {
      EXPECT_EQ(flying, nullptr) << "the grenade ended at the last monster";
      continue;
    }
    ASSERT_NE(flying, nullptr);
    EXPECT_NEAR(flying->Record()->StartPos.x, centre.x + p.x, 1e-4);
    EXPECT_NEAR(flying->Record()->TargetPos.x, next->HitPointPosition().x, 1e-4);
    Run(1.5);
    EXPECT_NEAR(Taken(next), kAtk * (1.5f + 0.6f), 1e-2) << "struck and splashed there";
    EXPECT_EQ(Shown("EntityBoom"), 2u);
    Clear({next});
  }
}

// A re-aim whose new target is the point it starts from has no length: the grenade stands still
// (zero velocity, finite numbers) and impacts there in its next step.
TEST_F(ElectricGrenadeTest, AReAimOfNoLengthStandsStillAndImpactsAtOnce) {
  const eng::Vec2 p{1.5f, 0};
  EntityBullet106* g = Lob({-1, 0}, {-1, 3}, 0.5f);
  ASSERT_NE(g, nullptr);
  StandingMonster* m = Tough(p, true);
  ASSERT_NE(m, nullptr);
  const eng::Vec2 here = centre + p;
  g->UpdateHitTarget(here, here);
  EXPECT_EQ(g->velocity().x, 0);
  EXPECT_EQ(g->velocity().y, 0);
  EXPECT_TRUE(std::isfinite(g->allFlyTime));
  EXPECT_EQ(g->hasFlownTime, 0);
  battle->Frames(2);
  const eng::Vec2 at = g->transform().position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  EXPECT_NEAR(Taken(m), kAtk * (1.5f + 0.6f), 1e-2) << "it impacted where it was re-aimed";

  Clear({m});

  // The same through a kill: a weak and a tough monster stand on one spot. When the strike kills
  // the weak one (the splash alone does not), the grenade is re-aimed at the tough one's hit
  // point, where it already is.
  grenade->HitKilledRicochet = true;
  bool bounced = false;
  for (int seed = 1; seed <= 16 && !bounced; ++seed) {
    SCOPED_TRACE(seed);
    const eng::Vec2 spot{1.5f, 1};
    StandingMonster* weak = Tough(spot, true, false);
    StandingMonster* tough = Tough(spot, true);
    ASSERT_TRUE(weak && tough);
    weak->maxHealth = weak->health = BIorF(kAtk);
    eng::RandomStreams::SetMasterSeed(uint64_t(seed));
    EntityBullet106* h = LandAt(spot);
    ASSERT_NE(h, nullptr);
    const int grenadeId = h->Id();
    ASSERT_TRUE(battle->FramesUntil(
        [&] {
          Watch();
          return Shown("EntityBoom") > 0;
        },
        64));
    bounced = weak->IsDead() || !weak->Available();
    if (bounced) {
      ASSERT_TRUE(h->Available() && h->Id() == grenadeId) << "it flies on";
      // (The hit point may differ from the impact by a rounding: a speed of at most its own.)
      EXPECT_TRUE(std::isfinite(h->velocity().x) && std::isfinite(h->velocity().y));
      EXPECT_LE(h->velocity().Length(), 8.001f);
      EXPECT_TRUE(std::isfinite(h->allFlyTime));
      Run(4.0 / 64);
      const eng::Vec2 at = h->transform().position();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
      EXPECT_NEAR(Taken(tough), kAtk * (0.6f + 1.5f + 0.6f), 1e-2)
          << "the first splash, then the second impact's strike and splash";
      EXPECT_EQ(Shown("EntityBoom"), 2u);
    }
    Clear({weak, tough});
  }
  EXPECT_TRUE(bounced) << "no seed let the strike pick the weak monster";
}

TEST_F(ElectricGrenadeTest, TheElectricBoomOfTheSetHitsWithinItsAreaAtItsRate) {
  grenade->vBoomArea.RateValue = 1.25f;  // 10608: radius 1.25
  grenade->vBoomDamageRate.RateValue = 1.3f;
  const eng::Vec2 p{1.5f, 0};
  StandingMonster* inside = Tough(p + eng::Vec2{1.2f, 0}, true);
  StandingMonster* outside = Tough(p + eng::Vec2{-1.3f, 0}, true);
  ASSERT_TRUE(inside && outside);
  auto damage = battle->control()->GetEquipDamageContext(106);
  damage->sourceAtk = BIorF(kAtk);
  damage->criticalChance = 0;
  EntityBullet106::CreateElectricBoom(battle->control(), centre + p, damage);
  Run(0.1);
  EXPECT_EQ(Shown("EntityBoom"), 1u);
  EXPECT_NEAR(Taken(inside), kAtk * 0.5f * 1.3f, 1e-2);
  EXPECT_EQ(Taken(outside), 0);
}

}  // namespace
}  // namespace Ombrel
