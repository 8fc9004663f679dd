/*
 * Checks how a text label is matched to a font for the current language, and how a component fills
 * a label from the dictionary. The first two tests build the font map and pass a label to
 * UpdateLocalTextUI, which forms a key from the label's font and material and looks it up; both
 * end in a logged error. The last test drives LocalizeText by switching its object off and on.
 */
#include <gtest/gtest.h>

#include "base/assets/text/localization_text.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_package.h"
#include "framework/log/log.h"

namespace {

TEST(LocalizationText, MapHoldsSevenKeysAndTheSwitchFindsRuntimeCopies) {
  Ombrel::LocalizationText::SetLocalFontMap();
  auto& map = Ombrel::LocalizationText::localFontMap();
  ASSERT_EQ(map.size(), 7u);
  // A key is the font name, a dash and the material name: "fontzipMin" and
  // "fontzipMin-outline-blue" give this one. Each language under it holds a pair of font name and
  // material name.
  auto& blue = map.at("fontzipMin-fontzipMin-outline-blue");
  EXPECT_EQ(blue.at(fw::PackageLanguage::English),
            std::make_pair(std::string("fontzipMin"), std::string("fontzipMin-outline-blue")));
  EXPECT_EQ(blue.at(fw::PackageLanguage::Portuguese).second, "fontzipMin-outline-blue");
  EXPECT_TRUE(map.count("fontzipMin-fontzipMin-outline-big-dark"));
  EXPECT_TRUE(map.count("fontzipMin-fontzipMin-outline-small-dark"));

  eng::World world;
  auto* label = world.CreateObject("Title")->AddComponent<eng::ui::Text>();
  fw::LogCapture log;
  // The label gets a runtime copy of the material, yet the key in the error below carries the
  // plain material name, so being a copy does not change the lookup.
  label->SetMaterial(eng::Material::Create("fontzipMin-outline-red")->Instance());
  Ombrel::LocalizationText::UpdateLocalTextUI(label);
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Error,
                   "font key invalid. font_key:-fontzipMin-outline-red gameObject name: Title"))
      << "the label has no font, so its key starts empty";
}

// A font known only by its name, as the label's font reference.
struct NamedFont : eng::Font {
  explicit NamedFont(std::string name) : eng::Font(std::move(name), "") {}
};

TEST(LocalizationText, ALanguageWithoutAFontIsLoggedAndTheLabelKept) {
  Ombrel::LocalizationText::SetLocalFontMap();
  eng::World world;
  auto* label = world.CreateObject("Title")->AddComponent<eng::ui::Text>();
  auto font = std::make_shared<NamedFont>("fontzipMin");
  label->SetFont(font);
  label->SetMaterial(eng::Material::Create("fontzipMin-outline-red")->Instance());
  // The key is in the map this time, but it has no French entry. That is a different failure from
  // an unknown key and has its own message.
  fw::LocalizationPackage::Instance().SetCurrentLanguage(fw::PackageLanguage::French);
  fw::LogCapture log;
  Ombrel::LocalizationText::UpdateLocalTextUI(label);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error,
                           "currentLanguage font invalid. language: French, "
                           "font_key:fontzipMin-fontzipMin-outline-red"));
  EXPECT_EQ(label->font(), font);
  fw::ModuleRegistry::ShutdownAll();
}

TEST(LocalizeText, ShowsTheDictionaryTextOfItsKeyEachTimeItIsEnabled) {
  eng::World world;
  auto* object = world.CreateObject("Label");
  auto* text = object->AddComponent<eng::ui::Text>();
  auto* localize = object->AddComponent<Ombrel::LocalizeText>();
  auto& dictionary = fw::ModuleRegistry::Get<fw::LocalizationManager>();
  dictionary.AddRawString("Common.Confirm", "OK");
  // The key is read when the object is enabled, so it is set while the object is off. Setting it
  // on an active object would show nothing new until the next enable.
  object->SetActive(false);
  localize->dictionaryKey = "Common.Confirm";
  object->SetActive(true);
  EXPECT_EQ(text->text(), "OK");
  // A later change of the dictionary shows only at the next enable.
  dictionary.RemoveRawString("Common.Confirm");
  dictionary.AddRawString("Common.Confirm", "Confirm");
  EXPECT_EQ(text->text(), "OK");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(text->text(), "Confirm");
  localize->dictionaryKey = "Missing";
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(text->text(), "<NoKey>Missing") << "whatever the framework gives for a missing key";
  fw::ModuleRegistry::ShutdownAll();
}

}  // namespace
