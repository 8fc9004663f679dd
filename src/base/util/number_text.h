#pragma once
// Number texts shared by the big-number type and the short-number helpers, written with the
// invariant decimal point.
#include <cstdint>
#include <string>

namespace Ombrel {

// A finite float rounded to 7 significant decimal digits (ties to even):
// |value| = digits x 10^(exponent - 6), digits in [1000000, 9999999] (0 for zero).
struct Decimal7 {
  bool negative = false;
  int64_t digits = 0;
  int exponent = 0;
};
Decimal7 ToDecimal7(float value);

// The general text of a float with up to 7 significant digits: 12.5, 0.1, 999999.5, 1E-05.
std::string FormatGeneral7(float value);

// The patterns "0", "0.#", "0.##": at most maxDecimals decimals, trailing zeros dropped, halves
// away from zero on the float's 7-digit value (5.678 gives 5.68 with two, 5.0 gives 5).
std::string FormatMaxDecimals(float value, int maxDecimals);

}  // namespace Ombrel
