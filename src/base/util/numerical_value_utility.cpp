/*
 * Computes costs, health, rewards and difficulty factors from levels, ages and timelines.
 * Fractional growth, such as 1.18 per level, is mostly done by raising numerator and denominator
 * as big integers and dividing once at the end, so truncation does not add up over the levels.
 */
#include "base/util/numerical_value_utility.h"

#include <cmath>
#include <limits>

#include "framework/log/log.h"

namespace Ombrel {

namespace {

bool ExponentOk(int exponent, const char* formula) {
  // Pow casts its exponent to unsigned, so a negative one must be stopped here before it becomes a
  // huge power.
  if (exponent >= 0) return true;
  fw::Log::Error("{0}: negative exponent '{1}'; using 0.", formula, exponent);
  return false;
}

BigInteger Pow(long base, int exponent) {
  BigInteger result;
  mpz_ui_pow_ui(result.get_mpz_t(), static_cast<unsigned long>(base),
                static_cast<unsigned long>(exponent));
  return result;
}

BigInteger Quotient(const BigInteger& a, const BigInteger& b) {
  BigInteger q;
  mpz_tdiv_q(q.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return q;
}

// Float truncated toward zero to a 32-bit integer, saturating at its limits.
int32_t SaturatingInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Exponent 2 gives 144 / 100 = 1 in bi and 1.44 in f. Once the power passes the float range,
// std::pow returns infinity and bi carries the number.
BIorF GrowthFactor(int exponent) {
  return BIorF(Quotient(Pow(12, exponent), Pow(10, exponent)),
               std::pow(1.2f, static_cast<float>(exponent)));
}

}  // namespace

BigInteger NumericalValueUtility::FoodSpeedUpgradeCost(int level) {
  if (!ExponentOk(level, "FoodSpeedUpgradeCost")) return 0;
  return Quotient(7 * Pow(118, level), Pow(100, level));
}

BigInteger NumericalValueUtility::BaseHealthUpgradeCost(int age, int level) {
  if (!ExponentOk(age - 1, "BaseHealthUpgradeCost") || !ExponentOk(level, "BaseHealthUpgradeCost"))
    return 0;
  return Quotient(25 * Pow(8, age - 1) * Pow(12, level), Pow(10, level));
}

BigInteger NumericalValueUtility::AgeUpgradeCost(int nextAge, int timeline) {
  float cost = 0;
  switch (nextAge) {
    case 2:
      cost = 2000;
      break;
    case 3:
      cost = 16000;
      break;
    case 4:
      cost = 130000;
      break;
    case 5:
      cost = 1000000;
      break;
    case 6:
      cost = 10000000;
      break;
    default:
      return 0;
  }
  // Timeline 1 keeps the listed cost; each one after it adds 1 percent of that cost.
  return SaturatingInt(cost * (1 + (static_cast<float>(timeline) - 1) * 0.01f));
}

BigInteger NumericalValueUtility::EnemyBaseHealth(int age, int timeline) {
  if (timeline == 0) return 0;
  if (!ExponentOk(timeline - 1, "EnemyBaseHealth")) return 0;
  float base = std::pow(3.0f, static_cast<float>(age - 1)) * 500.0f;
  // Infinity cannot become a BigInteger, so a very high age stops here.
  if (!std::isfinite(base)) {
    fw::Log::Error("EnemyBaseHealth: age '{0}' is out of range; using 0.", age);
    return 0;
  }
  // Age 2 on timeline 2 gives 1500 x 12 / 10 = 1800.
  return Quotient(BigInteger(std::trunc(static_cast<double>(base))) * Pow(12, timeline - 1),
                  Pow(10, timeline - 1));
}

BigInteger NumericalValueUtility::EnemyUnitDropCoin(int unitLevel, int age) {
  float coin = std::pow(2.0f, 3.0f * static_cast<float>(age - 1)) * 18.0f *
               std::pow(4.0f / 3.0f, static_cast<float>(unitLevel - 1));
  return SaturatingInt(coin);
}

float NumericalValueUtility::FoodProductionSpeed(int level) {
  return 0.18f + 0.02f * static_cast<float>(level);
}

BigInteger NumericalValueUtility::OurBaseBaseHealth(int age, int level) {
  if (!ExponentOk(age - 1, "OurBaseBaseHealth") || !ExponentOk(level, "OurBaseBaseHealth"))
    return 0;
  BigInteger base = 2 * Pow(3, age - 1);
  BigInteger grown = Quotient(base * Pow(115, level), Pow(100, level));
  // Grants at least one point per level: base 2 at level 1 grows to 230 / 100 = 2, so 3 is taken,
  // while base 18 at level 2 grows to 23 and beats 20.
  BigInteger stepped = base + level;
  return grown > stepped ? grown : stepped;
}

int NumericalValueUtility::ZombieRushRewardGem(int level) {
  // Level 4 gives 1.5, cut to 1, so 51 in all.
  return SaturatingInt((static_cast<float>(level) - 1) * 0.5f) + 50;
}

BIorF NumericalValueUtility::EnemyDifficulty(int timeline) {
  // Timeline 0 and below count as timeline 1, without a log.
  if (timeline <= 0) return BIorF(1);
  return GrowthFactor(timeline - 1);
}

BIorF NumericalValueUtility::ZombieRushEnemyDifficulty(int level) {
  if (level <= 0) {
    fw::Log::Error("ZombieRushEnemyDifficulty: level '{0}' below 1; using 1.", level);
    return BIorF(1);
  }
  return GrowthFactor(level - 1);
}

}  // namespace Ombrel
