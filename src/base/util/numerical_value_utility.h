#pragma once
// Growth formulas of costs, health and rewards over levels and ages (big integers, divisions
// truncating). A negative exponent has no integer power: it logs an error and gives 0 (or the
// number 1 for the difficulty factors).
#include <cstdint>

#include "base/util/bi_or_f.h"

namespace Ombrel {

class NumericalValueUtility {
 public:
  static BigInteger FoodSpeedUpgradeCost(int foodSpeedUpgradeLevel);
  static BigInteger BaseHealthUpgradeCost(int age, int baseHealthUpgradeLevel);
  static BigInteger AgeUpgradeCost(int nextAge, int timeline);
  static BigInteger EnemyBaseHealth(int age, int timeline);
  static BigInteger EnemyUnitDropCoin(int unitLevel, int age);
  static float FoodProductionSpeed(int foodSpeedUpgradeLevel);
  static BigInteger OurBaseBaseHealth(int age, int baseHealthUpgradeLevel);
  static int ZombieRushRewardGem(int zombieRushLevel);
  static BIorF EnemyDifficulty(int timeline);
  static BIorF ZombieRushEnemyDifficulty(int zombieRushLevel);
};

}  // namespace Ombrel
