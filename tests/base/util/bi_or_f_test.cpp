/*
 * Pins down the arithmetic of a number that holds a big integer, bi, and a float, f, side by side.
 * While the floats stay finite, results come from them and bi is the truncated value. Once a
 * result passes the float range, f turns infinite, IsBig() holds and the integer carries the value
 * on; a factor then counts to four decimal places. The tests cross that border in both directions,
 * then cover faults, conversion, comparison, summing and text.
 */
#include "base/util/bi_or_f.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "framework/log/log.h"

namespace Ombrel {
namespace {

const float kInf = std::numeric_limits<float>::infinity();

BigInteger Big(const char* digits) { return BigInteger(digits); }
// Builds the power inside GMP, because the exponents used here go far beyond the built-in integer
// types and a double would not be exact.
BigInteger TenTo(unsigned long n) {
  BigInteger r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, n);
  return r;
}

TEST(BIorFTest, FloatRegimeKeepsTheFloatAndItsTruncatedInteger) {
  BIorF sum = BIorF(25) + BIorF(12.5f);
  EXPECT_EQ(sum.f, 37.5f);
  EXPECT_EQ(sum.bi, 37);
  BIorF product = BIorF(100) * BIorF(1.5f);
  EXPECT_EQ(product.f, 150.0f);
  EXPECT_EQ(product.bi, 150);
  BIorF negative(-2.7f);
  EXPECT_EQ(negative.bi, -2);
  BIorF difference = BIorF(10) - BIorF(0.25f);
  EXPECT_EQ(difference.f, 9.75f);
  EXPECT_EQ(difference.bi, 9);
}

TEST(BIorFTest, IntegerConstructorsKeepTheIntegerAndTheNearestFloat) {
  BIorF a(16777217);
  EXPECT_EQ(a.bi, 16777217);
  // 2^24 + 1 has no float of its own; it lies halfway between two floats and rounds to the even
  // one, 2^24.
  EXPECT_EQ(a.f, 16777216.0f);
  BIorF b(int64_t{1} << 40);
  EXPECT_EQ(b.bi.get_str(), "1099511627776");
  EXPECT_EQ(b.f, 1099511627776.0f);
}

TEST(BIorFTest, BigIntegerToFloatRoundsToNearestThroughDouble) {
  // 2^60 + 2^36 + 2^7 + 1: a truncated double lands on a float tie and rounds down to 2^60; the
  // nearest double lies above the tie and gives the nearest float 2^60 + 2^37.
  BigInteger v = (BigInteger(1) << 60) + (BigInteger(1) << 36) + (BigInteger(1) << 7) + 1;
  EXPECT_EQ(BIorF(v).f, std::ldexp(1.0f, 60) + std::ldexp(1.0f, 37));
  EXPECT_EQ(BIorF(BigInteger(-v)).f, -(std::ldexp(1.0f, 60) + std::ldexp(1.0f, 37)));

  BigInteger floatMax(static_cast<double>(FLT_MAX));
  EXPECT_EQ(BIorF(floatMax).f, FLT_MAX);
  // 10^39 is above FLT_MAX, about 3.4e38, and becomes infinity instead of being held at the
  // maximum.
  EXPECT_EQ(BIorF(TenTo(39)).f, kInf);
  EXPECT_EQ(BIorF(BigInteger(-TenTo(39))).f, -kInf);
  EXPECT_EQ(BIorF(TenTo(400)).f, kInf);  // beyond the double range as well
}

TEST(BIorFTest, SumPastTheFloatRangeGoesOnInTheInteger) {
  BIorF sum = BIorF(3e38f) + BIorF(3e38f);
  // The digits are twice the exact value of the float 3e38f, not twice 3 x 10^38.
  EXPECT_EQ(sum.bi, Big("600000001099551151555607988562290540544"));
  EXPECT_EQ(sum.f, kInf);
  EXPECT_TRUE(sum.IsBig());

  // The float half is already infinite and could not come back by adding; the integer half
  // supplies the result, which fits a float again.
  BIorF back = sum + BIorF(-3e38f);
  EXPECT_EQ(back.bi, Big("300000000549775575777803994281145270272"));
  EXPECT_EQ(back.f, 3e38f);
  EXPECT_FALSE(back.IsBig());
}

TEST(BIorFTest, BigNumbersOfOppositeSignAddToTheExactIntegerInTheFloatRegime) {
  BIorF a{TenTo(40)};
  BIorF b{BigInteger(5 - TenTo(40))};
  BIorF sum = a + b;  // the floats cancel (inf + -inf): the integers decide
  EXPECT_EQ(sum.bi, 5);
  EXPECT_EQ(sum.f, 5.0f);
  BIorF difference = a - BIorF{BigInteger(TenTo(40) - 7)};
  EXPECT_EQ(difference.bi, 7);
  EXPECT_EQ(difference.f, 7.0f);
  BIorF stillBig = a + BIorF(1);
  EXPECT_EQ(stillBig.bi, TenTo(40) + 1);
  EXPECT_TRUE(stillBig.IsBig());
}

TEST(BIorFTest, OverflowingProductKeepsFourPlacesOfTheSmallerOperand) {
  BIorF product = BIorF(1e36f) * BIorF(1000);
  BigInteger b = Big("999999961690316245365415600208216064");
  EXPECT_EQ(BIorF(1e36f).bi, b);
  // 1000 becomes 10000000 in units of 1/10000, and b x 10000000 / 10000 is b x 1000 with no loss.
  EXPECT_EQ(product.bi, b * 1000);
  EXPECT_EQ(product.f, kInf);
  // The same with the operands swapped: the greater float gives the integer.
  EXPECT_EQ((BIorF(1000) * BIorF(1e36f)).bi, b * 1000);
}

TEST(BIorFTest, BigTimesFactorUsesTheFactorRoundedToSevenDigitsAndFourPlaces) {
  struct Case {
    float factor;
    long k;  // the factor's four places, x 10000
  };
  // Rounding to seven digits comes first: 0.7f is slightly below 0.7 and would otherwise be cut to
  // 6999. Then the places past the fourth are dropped: 0.12345678 becomes 0.1234568 and gives
  // 1234.
  const Case cases[] = {{1.5f, 15000},    {0.7f, 7000},        {0.12345678f, 1234},
                        {0.00001234f, 0}, {1000.0f, 10000000}, {-2.25f, -22500},
                        {0.0f, 0}};
  BIorF big{TenTo(40)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    BIorF product = big * BIorF(c.factor);
    EXPECT_EQ(product.bi, BigInteger(c.k) * TenTo(36));
    EXPECT_EQ((BIorF(c.factor) * big).bi, BigInteger(c.k) * TenTo(36));
  }
}

TEST(BIorFTest, BigTimesTinyFactorReturnsToTheFloatRegime) {
  BIorF big{TenTo(40)};
  BIorF product = big * BIorF(0.00001f);
  EXPECT_EQ(product.bi, 0);
  EXPECT_EQ(product.f, 0.0f);
  EXPECT_FALSE(product.IsBig());
  BIorF seven = BIorF{BigInteger(TenTo(40) + 3)} * BIorF(0.7f);
  // The product is taken before the division, so the low digits count: 3 x 7000 / 10000 adds 2 to
  // 7 x 10^39.
  EXPECT_EQ(seven.bi, (TenTo(40) + 3) * 7000 / 10000);
}

TEST(BIorFTest, LargeFactorDoesNotOverflowTheScaledFactor) {
  // 1e6 x 10000 is beyond 32 bits; the product stays exact.
  BIorF product = BIorF{TenTo(40)} * BIorF(1e6f);
  EXPECT_EQ(product.bi, TenTo(46));
  BIorF negative = BIorF(-1e36f) * BIorF(1000);  // the factor operand is -1e36 here
  // The greater float, 1000, gives the integer, and -1e36f is rounded to seven digits as the
  // factor. That is why the result is a clean power of ten, unlike the b x 1000 of the positive
  // case.
  EXPECT_EQ(negative.bi, -TenTo(39));
  EXPECT_EQ(negative.f, -kInf);
  BIorF twoBig = BIorF{TenTo(40)} * BIorF{TenTo(40)};
  EXPECT_EQ(twoBig.bi, TenTo(80));
}

TEST(BIorFTest, Division) {
  EXPECT_EQ((BIorF(10) / BIorF(4)).f, 2.5f);
  BIorF big{TenTo(40)};
  // Both floats are infinite and their quotient would be NaN, so the integers have to give the 1.
  BIorF one = big / big;
  EXPECT_EQ(one.f, 1.0f);
  EXPECT_EQ(one.bi, 1);
  BIorF third = BIorF{TenTo(39)} / BIorF{BigInteger(3 * TenTo(39))};
  // Both operands are big, and their quotient keeps four places: 0.3333.
  EXPECT_EQ(third.f, 3333.0f / 10000.0f);
  BIorF huge = big / BIorF(3);
  EXPECT_EQ(huge.bi, TenTo(40) / 3);
  EXPECT_TRUE(huge.IsBig());
  BIorF none = BIorF(2) / big;
  EXPECT_EQ(none.bi, 0);
  EXPECT_EQ(none.f, 0.0f);
}

TEST(BIorFTest, FloatQuotientBeyondTheFloatRangeGoesOnInTheInteger) {
  BIorF q = BIorF(1e38f) / BIorF(1e-3f);  // the floats give 9.9999992e40
  EXPECT_TRUE(q.IsBig());
  // Only the size is checked: a number near 9.9999992e40 has 41 digits.
  EXPECT_EQ(q.bi.get_str().size(), 41u);
}

TEST(BIorFTest, FaultsLogAnErrorAndGiveZero) {
  struct Case {
    const char* name;
    BIorF value;
  };
  // The capture must exist before the table below, because the errors are logged while its entries
  // are built.
  fw::LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"NaN float", BIorF(nan)},
      {"infinite float", BIorF(kInf)},
      {"float zero divisor", BIorF(5) / BIorF(0)},
      {"integer zero divisor", BIorF{TenTo(40)} / BIorF(0.5f)},
      {"NaN factor", BIorF{TenTo(40)} * BIorF(BigInteger(1), nan)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.bi, 0);
    EXPECT_EQ(c.value.f, 0.0f);
  }
  // Exactly one error for each case in total, so no fault may be reported twice on its way to
  // zero.
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), std::size(cases));
}

TEST(BIorFTest, IntConversionSaturates) {
  EXPECT_EQ(static_cast<int32_t>(BIorF(12345)), 12345);
  EXPECT_EQ(static_cast<int32_t>(BIorF(-7.9f)), -7);
  EXPECT_EQ(static_cast<int32_t>(BIorF{TenTo(20)}), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(static_cast<int32_t>(BIorF{BigInteger(-TenTo(20))}),
            std::numeric_limits<int32_t>::min());
  // 2^31 is one more than the greatest int32_t.
  EXPECT_EQ(static_cast<int32_t>(BIorF(int64_t{1} << 31)), std::numeric_limits<int32_t>::max());
}

TEST(BIorFTest, UnaryOperators) {
  BIorF big{TenTo(40)};
  BIorF negated = -big;
  EXPECT_EQ(negated.bi, -TenTo(40));
  EXPECT_EQ(negated.f, -kInf);
  EXPECT_EQ((+BIorF(2.5f)).f, 2.5f);
}

TEST(BIorFTest, MaxAndMin) {
  // Both integers are 2 here, so the floats have to decide.
  EXPECT_EQ(BIorF::Max(BIorF(2.3f), BIorF(2.7f)).f, 2.7f);
  EXPECT_EQ(BIorF::Max(BIorF(2.7f), BIorF(2.3f)).f, 2.7f);
  EXPECT_EQ(BIorF::Min(BIorF(2.3f), BIorF(2.7f)).f, 2.3f);
  EXPECT_EQ(BIorF::Max(BIorF(-3), BIorF(5)).f, 5.0f);
  // Equal numbers give the right operand: +0 and -0 tell them apart.
  EXPECT_TRUE(std::signbit(BIorF::Max(BIorF(0.0f), BIorF(-0.0f)).f));
  EXPECT_FALSE(std::signbit(BIorF::Max(BIorF(-0.0f), BIorF(0.0f)).f));
  EXPECT_TRUE(std::signbit(BIorF::Min(BIorF(0.0f), BIorF(-0.0f)).f));
  BIorF big{TenTo(40)};
  EXPECT_TRUE(BIorF::Max(BIorF(7), big).IsBig());
  EXPECT_TRUE(BIorF::Max(big, BIorF(7)).IsBig());
  EXPECT_EQ(BIorF::Min(BIorF(7), big).f, 7.0f);
  // Equal integers with an infinite float: the left operand.
  BIorF sameIntegerFinite(TenTo(40), 1.0f);
  EXPECT_TRUE(BIorF::Max(big, sameIntegerFinite).IsBig());
  EXPECT_FALSE(BIorF::Max(sameIntegerFinite, big).IsBig());
}

TEST(BIorFTest, SumAddsInOrderFromZero) {
  EXPECT_EQ(BIorF::Sum({}).f, 0.0f);
  EXPECT_EQ(BIorF::Sum({BIorF(1), BIorF(2.5f), BIorF(3)}).f, 6.5f);
  // The first two terms leave the float range and the third returns to it, which works only if the
  // running total keeps its integer.
  BIorF past = BIorF::Sum({BIorF(3e38f), BIorF(3e38f), BIorF(-3e38f)});
  EXPECT_EQ(past.bi, Big("300000000549775575777803994281145270272"));
  EXPECT_FALSE(past.IsBig());
}

TEST(BIorFTest, ToString) {
  struct Case {
    BIorF value;
    const char* text;
  };
  // The integer half picks the form at the border: 1000000 has the float written, 1000001 the
  // integer. Floats come out with up to seven digits, as 1/3 shows.
  const Case cases[] = {
      {BIorF(1000000), "1000000"},
      {BIorF(BigInteger(1000000), 999999.5f), "999999.5"},  // the float is written
      {BIorF(BigInteger(1000001), 1000000.0f), "1000001"},  // the integer is written
      {BIorF(-1000001), "-1000001"},
      {BIorF(12.5f), "12.5"},
      {BIorF(0.1f), "0.1"},
      {BIorF(1.0f / 3.0f), "0.3333333"},
      {BIorF(0.00001f), "1E-05"},
      {BIorF(3e38f) + BIorF(3e38f), "600000001099551151555607988562290540544"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

}  // namespace
}  // namespace Ombrel
