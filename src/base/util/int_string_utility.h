#pragma once
// Short number texts with unit letters: 1.23k, 12.34m, 1.00A.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/util/bi_or_f.h"

namespace Ombrel {

class IntStringUtility {
 public:
  // Index n stands for a factor of 1000^n: "", "k", "m", "b", "t", then "A" (10^15) to "Z" (10^90).
  static const std::array<std::string_view, 31> UnitSymbol;

  // Three leading digits, cut (never rounded), with the unit letter: 1234 gives 1.23k.
  static std::string BigIntegerToString3(const BigInteger& number);
  // The leading digits and two more after a point, with the unit letter: 12345 gives 12.34k.
  static std::string BigIntegerToString02(const BigInteger& number);
  // BigIntegerToString3 of bi from 1000 up (or -1000 down); else f as "0", "0.#" or "0.##".
  static std::string BIorFToString3(const BIorF& number);

  // 1500 gives 1.5K, 2,500,000 gives 2.5M; below 1000 and every negative number: plain digits.
  static std::string IntToString(int64_t number);
  static std::string IntToString2(int64_t number);  // one decimal at most
  static std::string IntToString3(int64_t number);  // whole units: 1999 gives 1K
  // The number rounded down to a whole number of its unit (K, M or B).
  static int64_t longToUniform(int64_t number);
};

}  // namespace Ombrel
