/*
 * Covers two text stores: a manager that keeps raw strings by key for its current language, and a
 * package that finds words by id or key and falls back to English. Both take their content from
 * JSON and must answer bad input with false rather than an exception. They differ in what a failed
 * parse leaves behind: the manager keeps the entries added before the failure, the package keeps
 * its former words. The last test reads the word file from the source tree.
 */
#include <gtest/gtest.h>

#include <string>

#include <fstream>

#include "framework/event/event_pool.h"
#include "framework/file/asset_source.h"
#include "framework/file/paths.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_package.h"
#include "framework/log/log.h"

namespace {

TEST(LocalizationManager, StartsInEnglishAndAddRawStringRefusesEmptyAndDuplicateKeys) {
  fw::LocalizationManager m;
  EXPECT_EQ(m.language(), fw::Language::English);
  EXPECT_TRUE(m.AddRawString("a", "A"));
  EXPECT_FALSE(m.AddRawString("a", "other"));
  EXPECT_FALSE(m.AddRawString("", "empty"));
  // The refused second add has not replaced the first value.
  EXPECT_EQ(m.GetRawString("a"), "A");
  EXPECT_EQ(m.DictionaryCount(), 1);
}

TEST(LocalizationManager, GetStringFillsArgumentsAndMarksMissingKeys) {
  fw::LocalizationManager m;
  m.AddRawString("Loading", "Loading {0}% of {1}");
  m.AddRawString("Bad", "Broken {");
  EXPECT_EQ(m.GetString("Loading", 50, "tables"), "Loading 50% of tables");
  EXPECT_EQ(m.GetString("Nope"), "<NoKey>Nope");
  // A format that cannot be filled comes back as the key and the raw text behind an error mark, so
  // the caller still gets a string to show.
  EXPECT_EQ(m.GetString("Bad", 1), "<Error>Bad,Broken {");
}

TEST(LocalizationManager, JsonDictionaryAddsOnlyTheCurrentLanguageAndStopsAtADuplicate) {
  fw::LocalizationManager m;
  fw::LogCapture log;
  EXPECT_TRUE(m.ParseData("[]"));
  // Language names match by exact case, so "english" is skipped, as is the Chinese block. The two
  // "English" blocks both count: a, b and d make three entries.
  EXPECT_TRUE(m.ParseData(R"([{"language":"english","dic":{"x":"lower"}},
                              {"language":"English","dic":{"a":"A","b":"B"}},
                              {"language":"ChineseSimplified","dic":{"c":"C"}},
                              {"language":"English","dic":{"d":"D"}}])"));
  EXPECT_EQ(m.DictionaryCount(), 3);
  EXPECT_FALSE(m.HasRawString("x"));
  // The keys are deliberately out of alphabetical order. z0 is added, b is a duplicate and ends
  // the parse, and a0 is never reached; a parser that sorted its keys would add a0 first.
  EXPECT_FALSE(m.ParseData(R"([{"language":"English","dic":{"z0":"Z0","b":"again","a0":"A0"}}])"));
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Warning,
                   "Can not add raw string with key 'b' which may be invalid or duplicate."));
  EXPECT_TRUE(m.HasRawString("z0"));  // entries before the refused key, in the text's order, stay
  EXPECT_FALSE(m.HasRawString("a0"));
  EXPECT_FALSE(m.ParseData("{not json"));
  EXPECT_FALSE(m.ParseData(R"([{"language":"English","dic":{"g":3}}])"));
  EXPECT_FALSE(m.ParseData(std::string(100000, '[') +
                           std::string(100000, ']')));  // refused, never recursed into
  // The three are the broken JSON, the number in place of a text, and the deep nesting. The
  // duplicate key above logs a different message.
  EXPECT_EQ(log.Count(fw::LogLevel::Warning, "Can not parse dictionary data with exception"), 3u);
}

TEST(LocalizationPackage, WordsByIdAndKeyInTheCurrentLanguageWithEnglishFallback) {
  fw::LocalizationPackage p;
  ASSERT_TRUE(p.ParseWords(
      R"({"words":[{"id":509,"key":"Title","texts":{"English":"Hello","Portuguese":"Olá"}},
                                          {"id":510,"texts":{"English":"Only English"}}]})"));
  EXPECT_EQ(static_cast<int>(fw::PackageLanguage::English), 10);
  EXPECT_EQ(p.CurrentLanguage(), fw::PackageLanguage::English);
  EXPECT_EQ(p.GetWord(509), "Hello");
  p.SetCurrentLanguage(fw::PackageLanguage::Portuguese);
  // Text made of digits finds the word by its id, other text by its key.
  EXPECT_EQ(p.GetWord("509"), "Olá");
  EXPECT_EQ(p.GetWord("Title"), "Olá");
  EXPECT_EQ(p.GetWord(510), "Only English");
  fw::LogCapture log;
  EXPECT_EQ(p.GetWord(999), "");
  EXPECT_EQ(p.GetWord(999), "");
  // Asking twice for the same missing id logs one warning, so a text fetched again and again does
  // not flood the log.
  EXPECT_EQ(log.CountAt(fw::LogLevel::Warning), 1u);
  std::string error;
  // Refused because the id 1 appears twice.
  EXPECT_FALSE(p.ParseWords(R"({"words":[{"id":1,"texts":{}},{"id":1,"texts":{}}]})", &error));
  EXPECT_FALSE(p.ParseWords(
      "{\"words\": " + std::string(100000, '[') + std::string(100000, ']') + "}", &error));
  EXPECT_NE(error.find("nests too deep"), std::string::npos) << error;
  EXPECT_EQ(p.GetWord(509), "Olá");  // a failed parse keeps the words
}

TEST(LocalizationPackage, TheAuthoredWordsHoldTheFormsTexts) {
  std::ifstream in(std::string(OMBREL_SOURCE_DIR) + "/content/localization/words.json");
  // A file that cannot be opened gives an empty string here, so the trouble shows up at the parse
  // below.
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fw::LocalizationPackage p;
  std::string error;
  ASSERT_TRUE(p.ParseWords(content, &error)) << error;
  for (int id : {453, 454, 455, 456, 457, 509, 510, 511, 512, 513})
    EXPECT_FALSE(p.GetWord(id).empty()) << id;
  EXPECT_EQ(p.GetWord("Unit_Captain"), "Captain");
}

}  // namespace
