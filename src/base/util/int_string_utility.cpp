#include "base/util/int_string_utility.h"

#include <cmath>

#include "base/util/number_text.h"

namespace Ombrel {

const std::array<std::string_view, 31> IntStringUtility::UnitSymbol = {
    "",  "k", "m", "b", "t", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
    "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

namespace {

constexpr size_t kLastUnit = IntStringUtility::UnitSymbol.size() - 1;

// Digits of |number|, with the sign kept apart so the unit rules see digits only.
struct Digits {
  std::string sign;
  std::string text;
};

Digits SplitDigits(const BigInteger& number) {
  Digits d;
  d.text = number.get_str();
  if (!d.text.empty() && d.text[0] == '-') {
    d.sign = "-";
    d.text.erase(0, 1);
  }
  return d;
}

// Unit index and the count of digits before the point. Numbers past the last unit ("Z", 10^90)
// keep "Z" and carry the extra digits before the point.
void UnitAndLead(size_t n, size_t& unit, size_t& lead) {
  unit = (n - 1) / 3;
  lead = (n - 1) % 3 + 1;
  if (unit > kLastUnit) {
    unit = kLastUnit;
    lead = n - 3 * kLastUnit;
  }
}

// number / unit in 32-bit float with the given pattern and capital unit letter; below 1000 (and
// every negative number) the plain digits.
template <class Format>
std::string ShortText(int64_t number, Format format) {
  if (number >= 1000000000) return format(static_cast<float>(number) / 1e9f) + "B";
  if (number >= 1000000) return format(static_cast<float>(number) / 1e6f) + "M";
  if (number >= 1000) return format(static_cast<float>(number) / 1e3f) + "K";
  return std::to_string(number);
}

// Below 2^63 / 1e9 the float quotient never rounds up far enough for the product to overflow.
int64_t WholeUnits(int64_t number, float unit) {
  float units = std::floor(static_cast<float>(number) / unit);
  return static_cast<int64_t>(units) * static_cast<int64_t>(unit);
}

}  // namespace

std::string IntStringUtility::BigIntegerToString3(const BigInteger& number) {
  Digits d = SplitDigits(number);
  size_t n = d.text.size(), unit, lead;
  UnitAndLead(n, unit, lead);
  size_t m = n < 3 ? n : 3;
  std::string symbol(UnitSymbol[unit]);
  if (m <= lead) return d.sign + d.text.substr(0, lead) + symbol;
  return d.sign + d.text.substr(0, lead) + "." + d.text.substr(lead, m - lead) + symbol;
}

std::string IntStringUtility::BigIntegerToString02(const BigInteger& number) {
  Digits d = SplitDigits(number);
  size_t n = d.text.size(), unit, lead;
  UnitAndLead(n, unit, lead);
  std::string symbol(UnitSymbol[unit]);
  if (n <= 3) return d.sign + d.text + symbol;
  return d.sign + d.text.substr(0, lead) + "." + d.text.substr(lead, 2) + symbol;
}

std::string IntStringUtility::BIorFToString3(const BIorF& number) {
  if (number.bi >= 1000 || number.bi <= -1000) return BigIntegerToString3(number.bi);
  float f = number.f;
  if (f >= 100 || f <= -100) return FormatMaxDecimals(f, 0);
  if (f >= 10 || f <= -10) return FormatMaxDecimals(f, 1);
  return FormatMaxDecimals(f, 2);
}

std::string IntStringUtility::IntToString(int64_t number) {
  return ShortText(number, [](float q) { return FormatMaxDecimals(q, 2); });
}

std::string IntStringUtility::IntToString2(int64_t number) {
  return ShortText(number, [](float q) { return FormatMaxDecimals(q, 1); });
}

std::string IntStringUtility::IntToString3(int64_t number) {
  return ShortText(number,
                   [](float q) { return std::to_string(static_cast<int64_t>(std::floor(q))); });
}

int64_t IntStringUtility::longToUniform(int64_t number) {
  if (number < 1000) return number;
  if (number < 1000000) return WholeUnits(number, 1e3f);
  if (number < 1000000000) return WholeUnits(number, 1e6f);
  return WholeUnits(number, 1e9f);
}

}  // namespace Ombrel
