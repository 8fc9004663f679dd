/*
 * Pins the game's cost, health, reward and difficulty formulas to exact numbers, so that a change
 * to a constant or to the rounding shows up as a changed figure. The growth formulas are compared
 * as big integers. The difficulty factors return an integer and a float side by side, and these
 * differ by the fraction that the integer division drops.
 */
#include "base/util/numerical_value_utility.h"

#include <gtest/gtest.h>

#include "framework/log/log.h"

namespace Ombrel {
namespace {

TEST(NumericalValueUtilityTest, GrowthFormulas) {
  struct Case {
    const char* name;
    BigInteger value, expected;
  };
  // The formulas run while this table is built, so the loop just compares stored results, and the
  // name is what identifies a failing row. The AgeUpgradeCost rows also cover its limits: a huge
  // count stops at 2147483647, and a first argument of 7 costs 0.
  const Case cases[] = {
      {"FoodSpeedUpgradeCost(0)", NumericalValueUtility::FoodSpeedUpgradeCost(0), 7},
      {"FoodSpeedUpgradeCost(2)", NumericalValueUtility::FoodSpeedUpgradeCost(2),
       9},  // 97468 / 10000
      {"BaseHealthUpgradeCost(1, 0)", NumericalValueUtility::BaseHealthUpgradeCost(1, 0), 25},
      {"BaseHealthUpgradeCost(2, 1)", NumericalValueUtility::BaseHealthUpgradeCost(2, 1), 240},
      {"AgeUpgradeCost(2, 1)", NumericalValueUtility::AgeUpgradeCost(2, 1), 2000},
      {"AgeUpgradeCost(3, 11)", NumericalValueUtility::AgeUpgradeCost(3, 11), 17600},
      {"AgeUpgradeCost(7, 1)", NumericalValueUtility::AgeUpgradeCost(7, 1), 0},
      {"AgeUpgradeCost(6, huge)", NumericalValueUtility::AgeUpgradeCost(6, 2000000000), 2147483647},
      {"EnemyBaseHealth(1, 0)", NumericalValueUtility::EnemyBaseHealth(1, 0), 0},
      {"EnemyBaseHealth(2, 2)", NumericalValueUtility::EnemyBaseHealth(2, 2), 1800},
      {"EnemyUnitDropCoin(1, 1)", NumericalValueUtility::EnemyUnitDropCoin(1, 1), 18},
      {"EnemyUnitDropCoin(2, 1)", NumericalValueUtility::EnemyUnitDropCoin(2, 1), 24},
      {"EnemyUnitDropCoin(1, 2)", NumericalValueUtility::EnemyUnitDropCoin(1, 2), 144},
      {"OurBaseBaseHealth(1, 3)", NumericalValueUtility::OurBaseBaseHealth(1, 3), 5},
      {"OurBaseBaseHealth(3, 10)", NumericalValueUtility::OurBaseBaseHealth(3, 10), 72},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  EXPECT_EQ(NumericalValueUtility::ZombieRushRewardGem(1), 50);
  EXPECT_EQ(NumericalValueUtility::ZombieRushRewardGem(4), 51);
  EXPECT_FLOAT_EQ(NumericalValueUtility::FoodProductionSpeed(2), 0.22f);
}

TEST(NumericalValueUtilityTest, DifficultyFactors) {
  BIorF none = NumericalValueUtility::EnemyDifficulty(0);
  EXPECT_EQ(none.bi, 1);
  EXPECT_EQ(none.f, 1.0f);
  BIorF third = NumericalValueUtility::EnemyDifficulty(3);
  EXPECT_EQ(third.bi, 1);  // 144 / 100
  EXPECT_FLOAT_EQ(third.f, 1.44f);
  // The exponent is one less than the argument, so 11 gives 1.2^10.
  BIorF rush = NumericalValueUtility::ZombieRushEnemyDifficulty(11);
  EXPECT_EQ(rush.bi, 6);                // 12^10 / 10^10
  EXPECT_FLOAT_EQ(rush.f, 6.1917391f);  // 1.2f^10 in float
}

TEST(NumericalValueUtilityTest, NegativeExponentsLogAnError) {
  // The capture has to exist before the calls whose errors it counts. An argument of 0 for the
  // rush factor means exponent -1, which logs an error and falls back to 1, while the two costs
  // fall back to 0.
  fw::LogCapture log;
  EXPECT_EQ(NumericalValueUtility::BaseHealthUpgradeCost(0, 1), 0);
  EXPECT_EQ(NumericalValueUtility::FoodSpeedUpgradeCost(-1), 0);
  EXPECT_EQ(NumericalValueUtility::ZombieRushEnemyDifficulty(0).bi, 1);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 3u);
}

}  // namespace
}  // namespace Ombrel
