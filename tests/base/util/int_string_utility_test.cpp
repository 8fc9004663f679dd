/*
 * Checks how numbers become short display text, by running tables of inputs through the formatters
 * and comparing whole strings. Two families are covered. The big-integer one cuts surplus digits
 * and takes its suffix from a symbol table, while the int64 one uses K, M and B, and two of its
 * three forms round. A mixed type that holds either a big integer or a float goes through its own
 * formatter, whose result depends on which of the two it was built from.
 */
#include "base/util/int_string_utility.h"

#include <gtest/gtest.h>

#include <limits>

namespace Ombrel {
namespace {

// Builds 10^n straight in GMP, so the tables can hold values far past 64 bits, such as 10^95.
BigInteger TenTo(unsigned long n) {
  BigInteger r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, n);
  return r;
}

struct BigCase {
  BigInteger number;
  const char* text;
};

// The index is the number of three-digit groups removed: 10^15 drops five groups and shows "A",
// 10^90 drops thirty and shows "Z".
TEST(IntStringUtilityTest, UnitSymbols) {
  EXPECT_EQ(IntStringUtility::UnitSymbol[0], "");
  EXPECT_EQ(IntStringUtility::UnitSymbol[4], "t");
  EXPECT_EQ(IntStringUtility::UnitSymbol[5], "A");
  EXPECT_EQ(IntStringUtility::UnitSymbol[30], "Z");
}

// Digits are cut, not rounded, so 1999 gives 1.99k and never 2.00k.
TEST(IntStringUtilityTest, BigIntegerToString3CutsToThreeDigits) {
  const BigCase cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.00k"},
      {1234, "1.23k"},
      {1999, "1.99k"},
      {12345, "12.3k"},
      {123456, "123k"},
      {1234567, "1.23m"},
      {TenTo(15), "1.00A"},
      {TenTo(90), "1.00Z"},
      {TenTo(92) * 9, "900Z"},
      {-1234, "-1.23k"},
      // Past "Z" the unit stays "Z" and the extra digits stand before it.
      {TenTo(93), "1000Z"},
      {TenTo(95) + 1, "100000Z"},
  };
  for (const BigCase& c : cases)
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(c.number), c.text) << c.number;
}

TEST(IntStringUtilityTest, BigIntegerToString02KeepsTwoMoreDigits) {
  const BigCase cases[] = {
      {7, "7"},
      {999, "999"},
      {1000, "1.00k"},
      {1234, "1.23k"},
      {12345, "12.34k"},
      {123456, "123.45k"},
      {1234567, "1.23m"},
      {TenTo(15) * 4, "4.00A"},
      {-12345, "-12.34k"},
      {TenTo(93) + TenTo(89) * 5, "1000.50Z"},
  };
  for (const BigCase& c : cases)
    EXPECT_EQ(IntStringUtility::BigIntegerToString02(c.number), c.text) << c.number;
}

// Values built from an int are cut like big integers, while floats round to three digits and lose
// trailing zeros. 999.6f rounds to 1000 without gaining a unit, and -0.001f loses its minus sign
// along with its digits.
TEST(IntStringUtilityTest, BIorFToString3) {
  struct Case {
    BIorF number;
    const char* text;
  };
  const Case cases[] = {
      {BIorF(5.678f), "5.68"},   {BIorF(56.78f), "56.8"},  {BIorF(567.8f), "568"},
      {BIorF(1234), "1.23k"},    {BIorF(5.0f), "5"},       {BIorF(5.5f), "5.5"},
      {BIorF(-5.678f), "-5.68"}, {BIorF(-1234), "-1.23k"}, {BIorF(999.6f), "1000"},
      {BIorF(0.125f), "0.13"},   {BIorF(-0.001f), "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IntStringUtility::BIorFToString3(c.number), c.text) << c.number.f;
}

TEST(IntStringUtilityTest, IntToStringFamily) {
  struct Case {
    int64_t number;
    const char* two;    // IntToString, "0.##"
    const char* one;    // IntToString2, "0.#"
    const char* whole;  // IntToString3
  };
  const Case cases[] = {
      {999, "999", "999", "999"},
      {1000, "1K", "1K", "1K"},
      {1500, "1.5K", "1.5K", "1K"},
      {1550, "1.55K", "1.6K", "1K"},  // 1.55f is 1.5499999...; its 7 digits round up
      {1999, "2K", "2K", "1K"},
      {2500000, "2.5M", "2.5M", "2M"},
      {3456000000, "3.46B", "3.5B", "3B"},
      {-5000, "-5000", "-5000", "-5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(IntStringUtility::IntToString(c.number), c.two);
    EXPECT_EQ(IntStringUtility::IntToString2(c.number), c.one);
    EXPECT_EQ(IntStringUtility::IntToString3(c.number), c.whole);
  }
}

// Keeps the whole count of the largest unit and zeroes the rest: 1234567 is 1 million and becomes
// 1000000. Negative input comes back unchanged.
TEST(IntStringUtilityTest, LongToUniform) {
  struct Case {
    int64_t number, uniform;
  };
  const Case cases[] = {
      {999, 999},
      {1999, 1000},
      {999999, 999000},
      {1234567, 1000000},
      {3456789012, 3000000000},
      {-5000, -5000},
      {std::numeric_limits<int64_t>::max(), 9223371776000000000},  // the quotient in float
  };
  for (const Case& c : cases)
    EXPECT_EQ(IntStringUtility::longToUniform(c.number), c.uniform) << c.number;
}

}  // namespace
}  // namespace Ombrel
