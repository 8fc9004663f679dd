/*
 * Does the arithmetic, comparison and text of a number held as a float and a big integer side by
 * side. A result that is finite in float rebuilds the integer from that float; otherwise the work
 * goes on in the integers, and a result small enough gets a finite float again. An infinite f
 * marks the integer as the carrier, so products and quotients test for it before using f.
 */
#include "base/util/bi_or_f.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/util/number_text.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {

constexpr uint32_t kFloatInfinityBits = 0x7f800000u;

// The integer part of a finite float, exactly.
BigInteger TruncateToInteger(double value) { return BigInteger(std::trunc(value)); }

// k = x rounded to 7 significant decimal digits (ties to even), times 10000, truncated toward
// zero. Held as a big integer, so a large factor operand cannot overflow it.
BigInteger ScaledFactor(float x) {
  if (!std::isfinite(x)) {
    fw::Log::Error("BIorF multiplication by a factor that is not a number '{0}'; using 0.", x);
    return 0;
  }
  Decimal7 d = ToDecimal7(x);  // |x| = digits x 10^(exponent - 6)
  // For 1.5 the digits are 1500000 with exponent 0, so shift is -2 and k becomes 15000; a factor
  // under 0.0001 becomes 0.
  BigInteger k = d.digits;
  int shift = d.exponent - 6 + 4;  // times 10000
  BigInteger ten = 10;
  if (shift >= 0) {
    BigInteger p;
    mpz_pow_ui(p.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(shift));
    k *= p;
  } else {
    BigInteger p;
    mpz_pow_ui(p.get_mpz_t(), ten.get_mpz_t(), static_cast<unsigned long>(-shift));
    mpz_tdiv_q(k.get_mpz_t(), k.get_mpz_t(), p.get_mpz_t());
  }
  return d.negative ? BigInteger(-k) : k;
}

BigInteger TruncatingQuotient(const BigInteger& a, const BigInteger& b) {
  BigInteger q;
  mpz_tdiv_q(q.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return q;
}

// Cases 2 and 3 of a product that leaves the float range: B times the factor's four places.
BIorF ScaledProduct(const BigInteger& b, float x) {
  BigInteger product = ScaledFactor(x) * b;
  return BIorF(TruncatingQuotient(product, BigInteger(10000)));
}

}  // namespace

double BigIntegerToDouble(const BigInteger& value) {
  size_t bits = mpz_sizeinbase(value.get_mpz_t(), 2);
  if (bits <= 53) return value.get_d();  // exact
  BigInteger magnitude = abs(value);
  // Keeps the top 53 bits and rounds on the rest: 2^53 + 1 drops one bit, a tie with an even top,
  // and gives 2^53, while 2^53 + 3 has an odd top and goes up to 2^53 + 4.
  size_t drop = bits - 53;
  BigInteger top;
  mpz_fdiv_q_2exp(top.get_mpz_t(), magnitude.get_mpz_t(), drop);
  // Round to nearest, ties to even, on the dropped bits.
  mp_bitcnt_t halfBit = drop - 1;
  bool half = mpz_tstbit(magnitude.get_mpz_t(), halfBit);
  bool below = mpz_scan1(magnitude.get_mpz_t(), 0) < halfBit;
  if (half && (below || mpz_tstbit(top.get_mpz_t(), 0))) top += 1;
  // Must precede the cast below, since drop may not fit an int; a number this long is far past the
  // double range anyway.
  if (drop > 2000) return value < 0 ? -HUGE_VAL : HUGE_VAL;
  double result = std::ldexp(top.get_d(), static_cast<int>(drop));  // +/-inf on overflow
  return value < 0 ? -result : result;
}

float BigIntegerToFloat(const BigInteger& value) {
  double d = BigIntegerToDouble(value);
  // Doubles from FLT_MAX plus half an ulp round to infinity (converting them is undefined in C++).
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  if (d >= kFloatOverflow) return std::numeric_limits<float>::infinity();
  if (d <= -kFloatOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

BIorF::BIorF(int32_t value) : bi(static_cast<long>(value)), f(static_cast<float>(value)) {}

BIorF::BIorF(int64_t value) : bi(static_cast<long>(value)), f(static_cast<float>(value)) {}

BIorF::BIorF(const BigInteger& value) : bi(value), f(BigIntegerToFloat(value)) {}

BIorF::BIorF(float value) {
  if (!std::isfinite(value)) {
    fw::Log::Error("BIorF made from a float that is not finite '{0}'; using 0.", value);
    return;
  }
  f = value;
  bi = TruncateToInteger(value);
}

BIorF::operator int32_t() const {
  if (mpz_fits_sint_p(bi.get_mpz_t())) return static_cast<int32_t>(bi.get_si());
  return bi < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

bool BIorF::IsInfinite(float value) {
  return (std::bit_cast<uint32_t>(value) & 0x7fffffffu) == kFloatInfinityBits;
}

BIorF operator+(const BIorF& value) { return value; }

BIorF operator-(const BIorF& value) { return BIorF(BigInteger(-value.bi), -value.f); }

// A finite sum sets both members from the float, so 16777216 + 1 stays 16777216 in bi too.
// Infinity plus minus infinity is NaN, which also fails the test and goes on in the integers.
BIorF operator+(const BIorF& left, const BIorF& right) {
  float s = left.f + right.f;
  if (std::isfinite(s)) return BIorF(s);
  return BIorF(BigInteger(left.bi + right.bi));
}

BIorF operator-(const BIorF& left, const BIorF& right) {
  float s = left.f - right.f;
  if (std::isfinite(s)) return BIorF(s);
  return BIorF(BigInteger(left.bi - right.bi));
}

BIorF operator*(const BIorF& left, const BIorF& right) {
  // Tested before multiplying because infinity times zero would be NaN; ScaledProduct turns a zero
  // factor into 0.
  bool leftInf = BIorF::IsInfinite(left.f), rightInf = BIorF::IsInfinite(right.f);
  if (leftInf && rightInf) return BIorF(BigInteger(left.bi * right.bi));
  if (leftInf) return ScaledProduct(left.bi, right.f);
  if (rightInf) return ScaledProduct(right.bi, left.f);
  float p = left.f * right.f;
  if (std::isfinite(p)) return BIorF(p);
  // Both floats are finite but their product is not: the operand with the greater signed value
  // enters as an integer, the other as a factor rounded to 7 digits.
  if (right.f > left.f) return ScaledProduct(right.bi, left.f);
  return ScaledProduct(left.bi, right.f);
}

BIorF operator/(const BIorF& left, const BIorF& right) {
  if (!BIorF::IsInfinite(left.f) && !BIorF::IsInfinite(right.f)) {
    if (right.f == 0) {
      fw::Log::Error("BIorF division of '{0}' by zero; using 0.", left.f);
      return BIorF(0);
    }
    float q = left.f / right.f;
    if (std::isfinite(q)) return BIorF(q);
    // The float quotient left the float range: go on in the integer, as sums and products do.
    double wide = static_cast<double>(left.f) / static_cast<double>(right.f);
    // The quotient of two finite floats with a nonzero divisor fits a double, so only a NaN
    // operand ends up here.
    if (!std::isfinite(wide)) {
      fw::Log::Error("BIorF division of '{0}' by '{1}' is not a number; using 0.", left.f, right.f);
      return BIorF(0);
    }
    return BIorF(TruncateToInteger(wide));
  }
  if (right.bi == 0) {
    fw::Log::Error("BIorF division of '{0}' by an integer part of zero; using 0.",
                   left.bi.get_str());
    return BIorF(0);
  }
  // q counts ten-thousandths: 4 x 10^38 over 3 x 10^38 gives 13333, hence 1.3333. Above 1000 the
  // decimals are dropped and a whole quotient is taken, which also keeps get_si within range.
  BigInteger q = TruncatingQuotient(BigInteger(left.bi * 10000), right.bi);
  if (abs(q) > 10000000) return BIorF(TruncatingQuotient(left.bi, right.bi));
  if (q == 0) return BIorF(0);
  return BIorF(static_cast<float>(q.get_si()) / 10000.0f);
}

// Integers are compared first because floats past the range are infinite and cannot be ranked; f
// then separates equal integer parts such as 1.2 and 1.7.
BIorF BIorF::Max(const BIorF& left, const BIorF& right) {
  int c = cmp(left.bi, right.bi);
  if (c > 0) return left;
  if (c < 0) return right;
  if (IsInfinite(left.f) || IsInfinite(right.f)) return left;
  return left.f > right.f ? left : right;
}

BIorF BIorF::Min(const BIorF& left, const BIorF& right) {
  int c = cmp(left.bi, right.bi);
  if (c < 0) return left;
  if (c > 0) return right;
  if (IsInfinite(left.f) || IsInfinite(right.f)) return left;
  return left.f < right.f ? left : right;
}

// Adds from left to right, so float rounding depends on the order; an empty list gives 0.
BIorF BIorF::Sum(const std::vector<BIorF>& source) {
  BIorF total(0);
  for (const BIorF& value : source) total = total + value;
  return total;
}

std::string BIorF::ToString() const {
  if (bi > 1000000 || bi < -1000000 || !std::isfinite(f)) return bi.get_str();
  return FormatGeneral7(f);
}

}  // namespace Ombrel
