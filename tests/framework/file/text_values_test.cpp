// The strict text parsers that the settings, the version file and the data tables share.
#include "framework/file/text_values.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each row goes through both number parsers, so it also shows where they differ: "1.5" and "1e3"
// are floats but no ints, and 99999999999 overflows int yet still fits a float. An empty optional
// is the expected refusal.
TEST(TextValues, NumbersTakeOneOptionalSignAndSurroundingBlanksOnly) {
  struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  const Case cases[] = {
      {"12", 12, 12.f},
      {" -7 ", -7, -7.f},
      {"+5", 5, 5.f},
      {"+-5", {}, {}},
      {"++5", {}, {}},
      {"-+5", {}, {}},
      {"--5", {}, {}},
      {"+", {}, {}},
      {"", {}, {}},
      {"1.5", {}, 1.5f},
      {"1e3", {}, 1000.f},
      {"1 2", {}, {}},
      {"99999999999", {}, 99999999999.f},
      {"inf", {}, {}},
      {"nan", {}, {}},
      {"1e39", {}, {}},
      {"0x10", {}, {}},
  };
  for (const Case& c : cases) {
    // Adds the row's text to a failure message, which would otherwise read the same for each row.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fw::ParseIntText(c.text), c.asInt);
    EXPECT_EQ(fw::ParseFloatText(c.text), c.asFloat);
  }
  EXPECT_EQ(fw::ParseBoolText(" TRUE "), true);
  EXPECT_EQ(fw::ParseBoolText("False"), false);
  EXPECT_EQ(fw::ParseBoolText("1"), std::nullopt);
}

}  // namespace
