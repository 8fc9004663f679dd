/*
 * Checks the table that maps a font and material pair to its replacement for each language, and
 * the error logged when a label's pair is not in it.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "framework/log/log.h"
#include "shell/assets/text/localization_text.h"

namespace {

TEST(LocalizationText, MapHoldsSevenKeysAndTheSwitchFindsRuntimeCopies) {
  Ombrel::LocalizationText::SetLocalFontMap();
  auto& map = Ombrel::LocalizationText::localFontMap();
  ASSERT_EQ(map.size(), 7u);
  auto& blue = map.at("fontzipMin-fontzipMin-outline-blue");
  EXPECT_EQ(blue.at(fw::PackageLanguage::English), std::make_pair(std::string("fontzipMin"), std::string("fontzipMin-outline-blue")));
  EXPECT_EQ(blue.at(fw::PackageLanguage::Portuguese).second, "fontzipMin-outline-blue");
  EXPECT_TRUE(map.count("fontzipMin-fontzipMin-outline-big-dark"));
  EXPECT_TRUE(map.count("fontzipMin-fontzipMin-outline-small-dark"));

  eng::World world;
  auto* label = world.CreateObject("Title")->AddComponent<eng::ui::Text>();
  fw::LogCapture log;
  // Instance() hands the label a runtime copy of the material. The key in the expected error still
  // ends in the plain material name, so the lookup has to see through the copy.
  label->SetMaterial(eng::Material::Create("fontzipMin-outline-red")->Instance());
  Ombrel::LocalizationText::UpdateLocalTextUI(label);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "font key invalid. font_key:-fontzipMin-outline-red gameObject name: Title"))
      << "the label has no font, so its key starts empty";
}

}  // namespace
