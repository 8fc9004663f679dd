/*
 * Checks a constexpr table that maps enum values to names and back, both in static_assert and at
 * run time. The enum has one value that the table leaves out, which supplies the case of a failed
 * lookup.
 */
#include "engine/core/enum_names.h"

#include <gtest/gtest.h>

namespace {

enum class Weather { Clear, Rain, Storm, Unnamed };

constexpr auto kWeatherNames = eng::MakeEnumNames<Weather>(
    {{Weather::Clear, "Clear"}, {Weather::Rain, "Rain"}, {Weather::Storm, "Storm"}});

TEST(EnumNames, NamesAndValuesBothWaysAtCompileTime) {
  static_assert(kWeatherNames.Name(Weather::Rain) == "Rain");
  static_assert(kWeatherNames.Value("Storm") == Weather::Storm);
  static_assert(kWeatherNames.size() == 3);
  for (const auto& [value, name] : kWeatherNames) EXPECT_EQ(kWeatherNames.Value(name), value);
}

TEST(EnumNames, UnknownNamesAndUnnamedValuesAreEmpty) {
  EXPECT_EQ(kWeatherNames.Value("rain"), std::nullopt);  // exact case
  EXPECT_EQ(kWeatherNames.Value(""), std::nullopt);
  // A value with no entry gives an empty name, while an unknown name gives nullopt.
  EXPECT_EQ(kWeatherNames.Name(Weather::Unnamed), "");
  EXPECT_EQ(kWeatherNames.List(), "Clear, Rain, Storm");
}

}  // namespace
