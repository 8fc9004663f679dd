/*
 * Writes floats as decimal text by way of printf. FormatMaxDecimals builds on ToDecimal7 and
 * rounds its seven digits in integer arithmetic, so binary noise beyond them does not reach the
 * text.
 */
#include "base/util/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Ombrel {

Decimal7 ToDecimal7(float value) {
  Decimal7 d;
  if (!std::isfinite(value)) return d;
  // glibc's printf is exact and rounds ties to even.
  char buf[40];
  // One digit, the point, six digits and the exponent: 12.5 prints as 1.250000e+01, giving digits
  // 1250000 and exponent 1.
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  int64_t digits = *p++ - '0';
  ++p;  // the point
  for (int i = 0; i < 6; ++i) digits = digits * 10 + (*p++ - '0');
  d.digits = digits;
  d.exponent = std::atoi(p + 1);  // past the 'e'
  // Negative zero prints with a minus sign, which is dropped here.
  if (digits == 0) d.negative = false;
  return d;
}

std::string FormatGeneral7(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string text = buf;
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string FormatMaxDecimals(float value, int maxDecimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  Decimal7 d = ToDecimal7(value);
  // r = |value| x 10^maxDecimals rounded half away from zero, as decimal text.
  int shift = d.exponent - 6 + maxDecimals;
  std::string r;
  if (shift >= 0) {
    r = std::to_string(d.digits) + std::string(static_cast<size_t>(shift), '0');
  } else if (shift < -7) {
    // Seven digits divided by 10^8 or more stay below one half.
    r = "0";
  } else {
    int64_t scale = 1;
    for (int i = 0; i < -shift; ++i) scale *= 10;
    // 5.678 with two decimals: 5678000 / 10000 is 567, rest 8000, so q goes up to 568.
    int64_t q = d.digits / scale, rest = d.digits % scale;
    if (rest * 2 >= scale) ++q;
    r = std::to_string(q);
  }
  // Leading zeros leave at least one digit before the point: 0.05 with two decimals has r "5",
  // padded to "005" and split into "0" and "05".
  if (r.size() <= static_cast<size_t>(maxDecimals))
    r.insert(0, static_cast<size_t>(maxDecimals) + 1 - r.size(), '0');
  std::string whole = r.substr(0, r.size() - static_cast<size_t>(maxDecimals));
  std::string fraction = r.substr(r.size() - static_cast<size_t>(maxDecimals));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = whole;
  if (!fraction.empty()) text += "." + fraction;
  // A value that rounds to zero is written "0", without a sign.
  if (d.negative && text.find_first_not_of("0.") != std::string::npos) text.insert(0, "-");
  return text;
}

}  // namespace Ombrel
