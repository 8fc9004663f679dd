/*
 * Follows a monster's combat numbers from its table row into the live record, through effects,
 * copying and merging, and on into a strike. The record keeps a pointer to its row, so the tests
 * that build one declare the rows first and let them outlive it. Effects change the record in
 * place, and DamageContext then reads the changed numbers.
 */
#include <gtest/gtest.h>

#include "battle/records/battling_monster.h"
#include "battle/records/damage_context.h"
#include "battle/records/monster_ballistic_data.h"
#include "engine/random/random_stream.h"
#include "support/combat_rows.h"

namespace Ombrel {
namespace {

TEST(BattlingMonster, MadeFromItsRecord) {
  TestSupport::CombatRows rows;
  // Range 150 and moveSpeed 80 are read as hundredths (1.5 and 0.8) and atkSpeed 2000 as
  // thousandths (2), while attack, health and projectile speed keep their numbers.
  const auto& data = rows.Monster(101, {.atk = 7,
                                        .hp = 40,
                                        .range = 150,
                                        .moveSpeed = 80,
                                        .atkSpeed = 2000,
                                        .projectileEntityId = 210010,
                                        .projectileSpeed = 6,
                                        .exp = 3});
  BattlingMonster monster(data);
  EXPECT_EQ(monster.MonsterId, 101);
  EXPECT_EQ(monster.MonsterData, &data);
  EXPECT_EQ(monster.AttackBase.f, 7);
  EXPECT_EQ(monster.MaxHealth.f, 40);
  EXPECT_EQ(monster.Range, 1.5f);
  EXPECT_EQ(monster.MoveSpeed, 0.8f);
  EXPECT_EQ(monster.AttackDurationBase, 2);
  EXPECT_EQ(monster.ProjectileSpeed, 6);
  EXPECT_EQ(monster.ProjectileEntityId, 210010);
  EXPECT_EQ(monster.Exp, 3);
  EXPECT_EQ(monster.AttackRate, 1);
  EXPECT_EQ(monster.MoveSpeedRate, 1);

  // The shot is built from the row and not from the monster, so its damage is the row's plain
  // attack.
  MonsterBallisticData shot(data);
  EXPECT_EQ(shot.ballisticEntityId, 210010);
  EXPECT_EQ(shot.monsterDBData, &data);
  EXPECT_EQ(shot.Damage.f, 7);
  EXPECT_TRUE(shot.AfterHitTriggers.empty());
}

TEST(BattlingMonster, ACopyKeepsScaledBaseValuesAndResetsItsRates) {
  TestSupport::CombatRows rows;
  BattlingMonster monster(rows.Monster(102, {.hp = 100}));
  // The result, 100 x 3 = 300, lands in MaxHealth itself, whereas the speed effect moves a rate, 1
  // - 0.5 = 0.5. That difference decides what a copy keeps.
  monster.SetEffectValue({EnumEffectType::HP, BIorF(3), EnumEffectCalculateType::Multi});
  monster.SetEffectValue(
      {EnumEffectType::MoveSpeedRate, BIorF(-0.5f), EnumEffectCalculateType::Add});
  monster.SetEffectValue(
      {EnumEffectType::DamageReduce, BIorF(-0.2f), EnumEffectCalculateType::Add});
  monster.SetEffectValue(
      {EnumEffectType::CriticalChance, BIorF(1), EnumEffectCalculateType::Assignment});
  EXPECT_EQ(monster.MaxHealth.f, 300);
  EXPECT_EQ(monster.MoveSpeedRate, 0.5f);

  // Rates go back to 1 and DamageReduce to 0, but health stays at 300, so applying the HP effect
  // to the copy again would triple it a second time.
  BattlingMonster copy = BattlingMonster::CopyWithBaseRates(monster);
  EXPECT_EQ(copy.MaxHealth.f, 300);
  EXPECT_EQ(copy.MoveSpeedRate, 1);
  EXPECT_EQ(copy.DamageReduce, 0);
  EXPECT_EQ(copy.MonsterData, monster.MonsterData);
}

TEST(BattlingMonster, MergingSpeedEffectsTakesTheStrongestOfEachDirection) {
  auto merged = [](EnumEffectType type, std::initializer_list<float> values) {
    std::vector<EffectValueInfo> list;
    for (float v : values) list.emplace_back(type, BIorF(v), EnumEffectCalculateType::Add);
    EffectValueInfo m = BattlingMonster::MergeEffectValueInfo(type, list);
    EXPECT_EQ(m.calculateType, EnumEffectCalculateType::Add);
    return m.value.f;
  };
  EXPECT_FLOAT_EQ(merged(EnumEffectType::MoveSpeedRate, {-0.3f, -0.5f}), -0.5f);
  // With both directions present, the strongest slowdown and the strongest boost are added: -0.5 +
  // 0.2 = -0.3.
  EXPECT_FLOAT_EQ(merged(EnumEffectType::MoveSpeedRate, {-0.5f, 0.2f}), -0.3f);
  EXPECT_FLOAT_EQ(merged(EnumEffectType::AttackSpeedRate, {0.1f, 0.4f, 0}), 0.4f);
  // Damage reduction is summed instead, -0.1 - 0.2, with no strongest value picked.
  EXPECT_FLOAT_EQ(merged(EnumEffectType::DamageReduce, {-0.1f, -0.2f}), -0.3f);
  EXPECT_FLOAT_EQ(merged(EnumEffectType::MoveSpeedRate, {}), 0);
}

TEST(BattlingMonster, AMonsterStrikeNeverCrits) {
  TestSupport::CombatRows rows;
  BattlingMonster monster(rows.Monster(103, {.atk = 9}));
  monster.AttackRate = 2;
  DamageContext context;
  context.SetSourceInfo(monster, BIorF(1));
  context.SetTargetInfo(monster, BIorF(5));
  // Attack 9 x rate 2. A chance of 0 with a multiplier of 1 then leaves the strike at 18.
  EXPECT_EQ(context.sourceAtk.f, 18);
  EXPECT_EQ(context.criticalChance, 0);
  EXPECT_EQ(context.criticalDamage.f, 1);
  eng::RandomStream random(1, 1);
  EXPECT_EQ(context.CalculateDamage(random).f, 18);
  // The 5 passed above is the current health; the maximum comes from the monster's own record.
  EXPECT_EQ(context.targetMaxHealth.f, 20);
}

}  // namespace
}  // namespace Ombrel
