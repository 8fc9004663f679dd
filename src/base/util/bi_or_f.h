#pragma once
// A battle number held twice: a 32-bit float while the value stays inside the float range, and
// an arbitrary-precision integer that carries it once a result leaves that range. Arithmetic runs
// in float until a result overflows and then goes on in the integer, keeping four decimal places
// (a factor of 10000) of the other operand in products and quotients.
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ombrel {

using BigInteger = mpz_class;

struct BIorF {
  BigInteger bi;  // integer value; exact once the number is beyond the float range
  float f = 0;    // value while inside the float range; +/- infinity beyond it

  BIorF() = default;
  explicit BIorF(int32_t value);
  explicit BIorF(int64_t value);
  explicit BIorF(const BigInteger& value);
  // A NaN or infinite float has no integer part: logged as an error, giving the number 0.
  explicit BIorF(float value);
  BIorF(BigInteger value1, float value2) : bi(std::move(value1)), f(value2) {}

  // Saturates at the 32-bit limits instead of wrapping.
  explicit operator int32_t() const;

  // True in the big regime: f's bits without the sign equal those of infinity (NaN is not).
  static bool IsInfinite(float value);
  bool IsBig() const { return IsInfinite(f); }

  static BIorF Max(const BIorF& left, const BIorF& right);
  static BIorF Min(const BIorF& left, const BIorF& right);
  static BIorF Sum(const std::vector<BIorF>& source);

  // Digits of bi beyond +/-1,000,000 (strictly), else the float with up to 7 significant digits.
  std::string ToString() const;
};

BIorF operator+(const BIorF& value);
BIorF operator-(const BIorF& value);
BIorF operator+(const BIorF& left, const BIorF& right);
BIorF operator-(const BIorF& left, const BIorF& right);
BIorF operator*(const BIorF& left, const BIorF& right);
// A zero divisor (float 0 in the float path, integer 0 in the big path) logs an error, giving 0.
BIorF operator/(const BIorF& left, const BIorF& right);

// The nearest float to an integer, rounding once to the nearest 64-bit float first
// (GMP's own conversion truncates); +/- infinity beyond the float range.
float BigIntegerToFloat(const BigInteger& value);
// The nearest 64-bit float to an integer; +/- infinity beyond the double range.
double BigIntegerToDouble(const BigInteger& value);

}  // namespace Ombrel
