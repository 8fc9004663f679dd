/*
 * Checks the damage sum and the records that feed it. A hit is attack x rate x (1 + increase -
 * reduction), with attack multiplied first on a crit, plus a share of the target's maximum health.
 * Units fill the source and target numbers, effects adjust them, and CalculateDamage rolls the
 * crit from the random stream it is given. Copies of a context share tags and effects but hold
 * their own numbers, and projectile copies build on that rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/records/ballistic_context.h"
#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"
#include "engine/random/random_stream.h"

namespace Ombrel {
namespace {

// A context with attack 100, rate 1.5, increase 0.2 and reduction 0.5, not critical.
DamageContext Example() {
  DamageContext c;
  c.sourceAtk = BIorF(100);
  c.damageRate = BIorF(1.5f);
  c.damageIncrease = BIorF(0.2f);
  c.targetDamageReduce = BIorF(0.5f);
  // The chance is left at its default of zero, so a test turns crits on through criticalChance
  // alone, which takes the plain 105 to 210.
  c.criticalDamage = BIorF(2);
  return c;
}

TEST(DamageContext, FormulaTable) {
  struct Case {
    const char* name;
    float criticalChance;
    float reduce;
    float maxHealthRate;
    float maxHealth;
    float expected;
  } cases[] = {
      {"plain hit: 100 x 1.5 x (1 + 0.2 - 0.5)", 0, 0.5f, 0, 0, 105},
      {"a certain crit multiplies the attack first", 1, 0.5f, 0, 0, 210},
      {"reduction past the increase leaves only the health part", 0, 2, 0.05f, 1000, 50},
      {"health part is added to every hit", 0, 0.5f, 0.05f, 1000, 155},
  };
  // The chances in the table are 0 or 1, so the outcome does not depend on the seed.
  eng::RandomStream random(7, 1);
  for (const Case& c : cases) {
    // A crit is recorded in the context's effect list and stays there, so a context reused after
    // the certain crit would still report Critical for the later plain hits.
    DamageContext context = Example();
    context.criticalChance = c.criticalChance;
    // With reduction 2 the bracket is 1 + 0.2 - 2 = -0.8 and counts as zero, leaving 1000 x 0.05 =
    // 50. With 0.5 the same 50 is added to 105, giving 155.
    context.targetDamageReduce = BIorF(c.reduce);
    context.SetMaxHpDamageRate(c.maxHealthRate);
    context.targetMaxHealth = BIorF(c.maxHealth);
    EXPECT_NEAR(context.CalculateDamage(random).f, c.expected, 1e-3) << c.name;
    EXPECT_EQ(context.HasEffect(EnumPreferenceEffect::Critical), c.criticalChance >= 1) << c.name;
  }
}

TEST(DamageContext, ChanceZeroNeverCritsAndEveryRollDrawsOnce) {
  // Both streams start from the same seed. The mirror takes one Value01 per hit, so equal next
  // numbers at the end prove that a hit draws once even when the chance is zero. Skipping that
  // draw would shift later rolls in the stream.
  eng::RandomStream random(1, 2), mirror(1, 2);
  DamageContext context = Example();
  for (int i = 0; i < 2000; ++i) {
    EXPECT_NEAR(context.CalculateDamage(random).f, 105, 1e-3);
    mirror.Value01();
  }
  EXPECT_TRUE(context.damageEffects->empty());
  EXPECT_EQ(random.NextUInt(), mirror.NextUInt());
}

TEST(DamageContext, HalfChanceCritsAboutHalfTheTimeFromTheSeededStream) {
  eng::RandomStream random(3, 4);
  DamageContext context = Example();
  context.criticalChance = 0.5f;
  int crits = 0;
  // Hits are either 105 or 210, so 200 separates plain ones from crits.
  for (int i = 0; i < 4000; ++i) crits += context.CalculateDamage(random).f > 200 ? 1 : 0;
  // The spread of 4000 even rolls is about 32, so 150 is a wide margin, and the fixed seed makes
  // the count repeatable.
  EXPECT_NEAR(crits, 2000, 150);
  // Critical is appended once per crit without removing duplicates, so the list grows for as long
  // as a context is reused.
  EXPECT_EQ(static_cast<int>(context.damageEffects->size()), crits);
}

TEST(DamageContext, ACopySharesTagsAndEffectsButNotNumbers) {
  DamageContext original = Example();
  DamageContext copy(original);
  copy.AddTag(DamageTag::HitTrigger);
  copy.AddEffect(EnumPreferenceEffect::Critical);
  copy.SetDamageRate(BIorF(3));
  EXPECT_TRUE(original.HasTag(DamageTag::HitTrigger));
  EXPECT_TRUE(original.HasEffect(EnumPreferenceEffect::Critical));
  EXPECT_EQ(original.damageRate.f, 1.5f);
  // A new context gets its own tag list; sharing comes from copying alone.
  EXPECT_FALSE(DamageContext().HasTag(DamageTag::HitTrigger));
}

TEST(DamageContext, HugeAttackTimesHugeRateStaysAFiniteBigNumber) {
  BattlingUnit unit;
  // The product is 1e50, past the float limit of about 3.4e38, so the attack has to switch to the
  // big integer form and the formula has to stay in it.
  unit.AttackBase = 1e30f;
  unit.AttackRate = 1e20f;
  unit.CriticalDamage = BIorF(2);
  DamageContext context;
  context.SetSourceInfo(unit, BIorF(1));
  ASSERT_TRUE(context.sourceAtk.IsBig());
  eng::RandomStream random(5, 5);
  BIorF damage = context.CalculateDamage(random);
  EXPECT_TRUE(damage.IsBig());
  double value = BigIntegerToDouble(damage.bi);
  EXPECT_TRUE(std::isfinite(value));
  // Dividing by 1e50 first turns the check into a relative error of one in a thousand.
  EXPECT_NEAR(value / 1e50, 1.0, 1e-3);
}

TEST(DamageContext, SourceAndTargetFromAUnit) {
  BattlingUnit unit;
  unit.AttackBase = 40;
  unit.AttackRate = 2.5f;
  unit.CriticalChance = 0.25f;
  unit.CriticalDamage = BIorF(3);
  unit.DamageReduce = 0.1f;
  unit.MaxHp = 500;
  DamageContext context;
  // This leftover must be wiped: SetSourceInfo puts the increase back to 0.
  context.damageIncrease = BIorF(4);
  context.SetSourceInfo(unit, BIorF(0.5f));
  context.SetTargetInfo(unit, BIorF(200));
  // Attack arrives already multiplied by its rate, 40 x 2.5, while the 0.5 passed in stays apart
  // as damageRate.
  EXPECT_EQ(context.sourceAtk.f, 100);
  EXPECT_EQ(context.damageRate.f, 0.5f);
  EXPECT_EQ(context.damageIncrease.f, 0);
  EXPECT_EQ(context.criticalChance, 0.25f);
  EXPECT_EQ(context.criticalDamage.f, 3);
  EXPECT_EQ(context.targetDamageReduce.f, 0.1f);
  EXPECT_EQ(context.targetCurrentHealth.f, 200);
  EXPECT_EQ(context.targetMaxHealth.f, 500);
}

TEST(DamageContext, ExtraDamageInfoAdjustsOnlyItsThreeNumbers) {
  DamageContext context = Example();
  // From the example's values: reduction 0.5 - 0.3 = 0.2, increase 0.2 x 2 = 0.4, and the chance
  // is replaced by 0.5. The AttackBase effect is ignored.
  context.SetExtraDamageInfo(
      {EnumEffectType::DamageReduce, BIorF(-0.3f), EnumEffectCalculateType::Add});
  context.SetExtraDamageInfo(
      {EnumEffectType::DamageIncrease, BIorF(2), EnumEffectCalculateType::Multi});
  context.SetExtraDamageInfo(
      {EnumEffectType::CriticalChance, BIorF(0.5f), EnumEffectCalculateType::Assignment});
  context.SetExtraDamageInfo(
      {EnumEffectType::AttackBase, BIorF(99), EnumEffectCalculateType::Assignment});
  EXPECT_NEAR(context.targetDamageReduce.f, 0.2f, 1e-6);
  EXPECT_NEAR(context.damageIncrease.f, 0.4f, 1e-6);
  EXPECT_EQ(context.criticalChance, 0.5f);
  EXPECT_EQ(context.sourceAtk.f, 100);
}

TEST(BattlingUnit, EffectsChangeTheirStatsAndHpOnlyTheMaximum) {
  BattlingUnit unit;
  unit.MaxHp = 100;
  unit.CurrentHp = 80;
  unit.AttackBase = 10;
  unit.CriticalDamage = BIorF(2);
  // Doubling the maximum does not heal: current health stays at 80 of 200.
  unit.SetEffectValue({EnumEffectType::HP, BIorF(2), EnumEffectCalculateType::Multi});
  unit.SetEffectValue(
      {EnumEffectType::AttackBase, BIorF(1234), EnumEffectCalculateType::Assignment});
  unit.SetEffectValue({EnumEffectType::CriticalDamage, BIorF(0.5f), EnumEffectCalculateType::Add});
  unit.SetEffectValue(
      {EnumEffectType::MoveSpeedRate, BIorF(9), EnumEffectCalculateType::Assignment});
  EXPECT_EQ(unit.MaxHp, 200);
  EXPECT_EQ(unit.CurrentHp, 80);
  EXPECT_EQ(unit.AttackBase, 1234);
  EXPECT_EQ(unit.CriticalDamage.f, 2.5f);
  // A calculate type outside the enum yields 0, not the unchanged 5.
  EXPECT_EQ(
      BattlingUnit::CalculateValue(BIorF(5), {BIorF(3), static_cast<EnumEffectCalculateType>(9)}).f,
      0);
}

TEST(BallisticContext, ACopyHasItsOwnDamageNumbersAndSharesTheIgnoreList) {
  BattlingUnit unit;
  unit.BallisticEntityId = 201030;
  unit.ProjectileSpeed = 12;
  unit.ProjectileDuration = 2;
  unit.DamageInterval = 0.5f;
  auto damage = std::make_shared<DamageContext>(Example());
  // The constructor keeps the very pointer it is given, so the caller's damage and the
  // projectile's are one object until a copy is made.
  BallisticContext original(nullptr, unit, damage, BulletFlyType::Normal, 42, 1);
  EXPECT_EQ(original.DamageContext, damage);
  EXPECT_EQ(original.BallisticEntityId, 201030);
  EXPECT_EQ(original.TargetMonsterEntityId, 42);
  EXPECT_EQ(original.BulletSpeed, 12);
  EXPECT_EQ(original.RicochetInfo.RicochetMonsterId, -1);
  EXPECT_FALSE(original.CycleFlyInfo.HasCycled);

  // Copying clones the damage context, so the new rate stays with the copy, while the tag still
  // reaches the original through the shared tag list.
  BallisticContext copy(original);
  copy.DamageContext->SetDamageRate(BIorF(9));
  copy.DamageContext->AddTag(DamageTag::BanSplit);
  copy.IgnoreEntityList->push_back(7);
  copy.LastHitNum = 3;
  EXPECT_EQ(damage->damageRate.f, 1.5f);
  EXPECT_TRUE(damage->HasTag(DamageTag::BanSplit));
  EXPECT_EQ(*original.IgnoreEntityList, std::vector<int>{7});
  EXPECT_EQ(original.LastHitNum, 1);

  // SetIgnoreList gives the copy a list of its own, which ends the sharing: the 3 pushed next does
  // not show up in the original.
  copy.SetIgnoreList({1, 2});
  copy.IgnoreEntityList->push_back(3);
  EXPECT_EQ(*original.IgnoreEntityList, std::vector<int>{7});

  BallisticContext assigned = original;
  // Assignment follows the same rule as copying, sharing the ignore list and cloning the damage,
  // here over a target that already held both.
  assigned = copy;
  EXPECT_EQ(assigned.IgnoreEntityList, copy.IgnoreEntityList);
  EXPECT_NE(assigned.DamageContext, copy.DamageContext);
  EXPECT_EQ(assigned.DamageContext->damageRate.f, 9);
}

}  // namespace
}  // namespace Ombrel
