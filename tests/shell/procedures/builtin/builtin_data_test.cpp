/*
 * Checks how the launcher's texts become build info and dictionary entries, from the component
 * that holds them down to the JSON parser. Bad input is reported by a log line and a false or
 * empty result, not by an exception, apart from one helper overload that throws. The dictionary
 * tests share a localization manager that keeps its entries between parses, so the order of parses
 * within a test matters. The last test reads the real dictionary files and parses them in the
 * order described there.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/templates/asset_provider.h"
#include "engine/templates/template_instantiator.h"
#include "framework/file/paths.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/builtin/json_helper.h"
#include "shell/procedures/builtin/json_localization_helper.h"
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class BuiltinDataTest : public ::testing::Test {
 protected:
  // The localization manager lives in the registry and not in the fixture, so shutting the modules
  // down keeps one test's dictionary out of the next.
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  Ombrel::BuiltinDataComponent* Make() {
    return world.CreateObject("Builtin")->AddComponent<Ombrel::BuiltinDataComponent>();
  }
  fw::LocalizationManager& loc() { return fw::ModuleRegistry::Get<fw::LocalizationManager>(); }
  eng::World world;
};

TEST_F(BuiltinDataTest, BuildInfoMissingPartialAndBroken) {
  // One capture spans all three InitBuildInfo calls, which works because the missing and the
  // broken text are told apart by level and wording.
  fw::LogCapture log;
  auto* c = Make();
  c->InitBuildInfo();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Build info can not be found or empty."));
  EXPECT_FALSE(c->GetBuildInfo());

  // Only one member is given, to show that the others fall back to 0 and an empty string. The
  // "{0}" must come through parsing unreplaced.
  c->m_BuildInfoTextAsset = R"({"CheckVersionUrl": "https://example.test/{0}/version.json"})";
  c->InitBuildInfo();
  ASSERT_TRUE(c->GetBuildInfo());
  EXPECT_EQ(c->GetBuildInfo()->CheckVersionUrl, "https://example.test/{0}/version.json");
  EXPECT_EQ(c->GetBuildInfo()->InternalGameVersion, 0) << "missing members keep their defaults";
  EXPECT_EQ(c->GetBuildInfo()->GameVersion, "");

  c->m_BuildInfoTextAsset = "not json";
  c->InitBuildInfo();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Parse build info failure."));
}

TEST_F(BuiltinDataTest, DefaultDictionaryFeedsTheFrameworkAndSharedKeysAreRefusedLater) {
  fw::LogCapture log;
  auto* c = Make();
  c->InitDefaultDictionary();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Default dictionary can not be found or empty."));

  c->m_DefaultDictionaryTextAsset = R"([{"language": "English", "dic": {"Game.Title": "Ombrel"}},
                                        {"language": "english", "dic": {"Ignored": "x"}}])";
  c->InitDefaultDictionary();
  EXPECT_EQ(loc().GetRawString("Game.Title"), "Ombrel");
  EXPECT_FALSE(loc().HasRawString("Ignored")) << "language names are case-sensitive";

  // The key is already in the manager from the previous call, so this parse fails and the earlier
  // text "Ombrel" stays.
  c->m_DefaultDictionaryTextAsset = R"([{"language": "English", "dic": {"Game.Title": "again"}}])";
  c->InitDefaultDictionary();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Parse default dictionary failure."));
  EXPECT_EQ(loc().GetRawString("Game.Title"), "Ombrel");
}

// The launcher scene's two texts: one that is missing or not JSON leaves the scene standing, and
// the launch step reports it.
TEST_F(BuiltinDataTest, ALauncherWithAMissingOrBrokenTextStillBuilds) {
  namespace fs = std::filesystem;
  // The assets directory is a global setting, so the old value is copied here and put back
  // straight after the load, ahead of the first ASSERT that could leave the test early.
  const std::string assets = fw::Paths::AssetsDir();
  TempDir dir("ombrel_builtin");
  fs::create_directories(dir / "GameMain/Launcher");
  // The text breaks off inside "dic", so it can be read but not parsed. BuildInfo.json is never
  // written, which makes it the missing one. The temporary stream closes at the end of the
  // statement, so the file is complete before the scene loads.
  std::ofstream(dir / "GameMain/Launcher/DefaultDictionary.json")
      << "[{\"language\": \"English\", \"dic\": {";
  fw::Paths::SetAssetsDir(dir.string());
  // The scene names the component by its type string, so the type has to be registered before the
  // scene is instantiated.
  Ombrel::RegisterBuiltinDataComponent();
  nlohmann::json scene =
      nlohmann::json::parse(R"({"roots": [{"name": "GameFramework", "components": [
      {"type": "BuiltinDataComponent", "buildInfo": "Assets/GameMain/Launcher/BuildInfo.json",
       "defaultDictionary": "Assets/GameMain/Launcher/DefaultDictionary.json"}]}]})");
  // Left empty: the two texts are looked for under the assets directory set above, where
  // "Assets/GameMain/..." maps to "GameMain/..." in the temporary directory.
  eng::MemoryAssetProvider provider;
  eng::TemplateInstantiator instantiator(world, provider);
  fw::LogCapture log;
  auto loaded = instantiator.LoadSceneDocument(scene, "Assets/GameMain/Launcher/Launcher.json",
                                               world.CreateScene("Launcher"));
  fw::Paths::SetAssetsDir(assets);
  ASSERT_TRUE(loaded) << loaded.ErrorText();
  EXPECT_TRUE(log.Contains(
      fw::LogLevel::Warning,
      "'buildInfo' names 'Assets/GameMain/Launcher/BuildInfo.json', which can not be read"));

  auto* c = loaded.roots[0]->GetComponent<Ombrel::BuiltinDataComponent>();
  ASSERT_NE(c, nullptr);
  c->InitBuildInfo();
  // A file that can't be read leaves the component's text empty, so this step reports it exactly
  // like a text that was never set.
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Build info can not be found or empty."));
  c->InitDefaultDictionary();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Parse default dictionary failure."));
}

TEST(JsonHelper, RoundTripAndUnsupportedRead) {
  Ombrel::BuildInfo info;
  info.GameVersion = "1.0";
  info.InternalGameVersion = 3;
  auto back = Ombrel::JsonHelper::ToObject<Ombrel::BuildInfo>(Ombrel::JsonHelper::ToJson(info));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GameVersion, "1.0");
  EXPECT_EQ(back->InternalGameVersion, 3);
  // A member of the wrong type fails the whole read; it does not fall back to its default as a
  // missing member does.
  EXPECT_FALSE(
      Ombrel::JsonHelper::ToObject<Ombrel::BuildInfo>(R"({"InternalGameVersion": "three"})"));
  try {
    // The overload that takes a type name throws whatever the text holds; FAIL is reached only if
    // it returns.
    Ombrel::JsonHelper::ToObject("BuildInfo", "{}");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "ToObject(Type objectType, string json)");
  }
}

// The game's parser, as the launcher scene installs it.
class DictionaryParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Adding the component is what installs the parser under test; the tests then reach it only
    // through the manager's ParseData.
    world.CreateObject("GameFramework")->AddComponent<Ombrel::JsonLocallizationHelper>();
  }
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  fw::LocalizationManager& loc() { return fw::ModuleRegistry::Get<fw::LocalizationManager>(); }
  eng::World world;
};

TEST_F(DictionaryParserTest, OnlyTheCurrentLanguageAddsAndEveryKeyOnce) {
  // The field result is what ParseData must return, and added lists exactly the keys the
  // dictionary must hold afterwards, even when the parse fails part of the way.
  struct Case {
    const char* name;
    const char* text;
    bool result;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"empty list", "[]", true, {}},
      {"languages are names, case-sensitive",
       R"([{"language": "ChineseSimplified", "dic": {"A": "a"}}, {"language": "english", "dic": {"B": "b"}},
           {"language": "English", "dic": {"C": "c"}}])",
       true,
       {"C"}},
      {"two objects of the language add both",
       R"([{"language": "English", "dic": {"A": "a"}}, {"language": "English", "dic": {"B": "b"}}])",
       true,
       {"A", "B"}},
      // Members are taken in the text's order: "Z" is added before the repeated "A" stops the
      // parse.
      {"a repeated key stops after what came before",
       R"([{"language": "English", "dic": {"A": "a", "B": "b"}}, {"language": "English", "dic": {"Z": "z", "A": "again", "C": "c"}}])",
       false,
       {"A", "B", "Z"}},
      {"an empty key is refused",
       R"([{"language": "English", "dic": {"": "x", "D": "d"}}])",
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one manager. Without this, the "A" left by the third case would stop the
    // fourth at its first member, and "B" and "Z" would never be added.
    loc().RemoveAllRawStrings();
    fw::LogCapture log;
    EXPECT_EQ(loc().ParseData(c.text), c.result);
    // The count rules out extra keys. In the fourth case it is 3 for "A", "B" and "Z", which
    // proves that "C", standing after the repeated "A", was not taken.
    EXPECT_EQ(loc().DictionaryCount(), static_cast<int>(c.added.size()));
    for (const std::string& key : c.added) EXPECT_TRUE(loc().HasRawString(key)) << key;
    if (!c.result) {
      EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "which may be invalid or duplicate."));
    }
    if (loc().HasRawString("A")) {
      EXPECT_EQ(loc().GetRawString("A"), "a") << "the first text of a key stays";
    }
  }
}

TEST_F(DictionaryParserTest, AnUnreadableTextIsAWarningNamingTheFault) {
  // The four faults are text that is not JSON, an object where the list belongs, a number as a
  // dictionary value and an array in place of "dic".
  for (const char* text :
       {"not json", R"({"language": "English"})", R"([{"language": "English", "dic": {"A": 5}}])",
        R"([{"language": "English", "dic": ["A"]}])"}) {
    SCOPED_TRACE(text);
    fw::LogCapture log;
    EXPECT_FALSE(loc().ParseData(text));
    // Only the fixed start of the message is compared, since the exception's own words differ from
    // fault to fault.
    EXPECT_TRUE(
        log.Contains(fw::LogLevel::Warning, "Can not parse dictionary data with exception '"));
  }
  EXPECT_EQ(loc().DictionaryCount(), 0);
}

// Reads a file below the directory named by OMBREL_ASSETS. A file that can't be opened gives an
// empty string, which the caller has to check for.
std::string ReadAsset(const std::string& path) {
  std::ifstream in(std::string(std::getenv("OMBREL_ASSETS")) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built-in dictionary at launch and the asset "Default" at preload fill one dictionary: both
// must be in the framework's language and share no key, or the second parse fails.
TEST_F(DictionaryParserTest, TheShippedDictionariesLoadTogether) {
  std::string builtin = ReadAsset("GameMain/Launcher/DefaultDictionary.json");
  std::string asset = ReadAsset("GameMain/Localization/English/Dictionaries/Default.json");
  ASSERT_FALSE(builtin.empty());
  ASSERT_FALSE(asset.empty());
  EXPECT_TRUE(loc().ParseData(builtin));
  // The count is needed beside the result, because ParseData also returns true when no object
  // matches the current language and nothing is added. The same holds for the second text, so the
  // count must grow again.
  int fromBuiltin = loc().DictionaryCount();
  EXPECT_GT(fromBuiltin, 0) << "its language is the framework's";
  EXPECT_TRUE(loc().ParseData(asset));
  EXPECT_GT(loc().DictionaryCount(), fromBuiltin);
}

}  // namespace
