#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/builtin/json_helper.h"

namespace {

class BuiltinDataTest : public ::testing::Test {
 protected:
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  Ombrel::BuiltinDataComponent* Make() { return world.CreateObject("Builtin")->AddComponent<Ombrel::BuiltinDataComponent>(); }
  fw::LocalizationManager& loc() { return fw::ModuleRegistry::Get<fw::LocalizationManager>(); }
  eng::World world;
};

TEST_F(BuiltinDataTest, BuildInfoMissingPartialAndBroken) {
  fw::LogCapture log;
  auto* c = Make();
  c->InitBuildInfo();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Build info can not be found or empty."));
  EXPECT_FALSE(c->GetBuildInfo());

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

  c->m_DefaultDictionaryTextAsset = R"([{"language": "English", "dic": {"Game.Title": "again"}}])";
  c->InitDefaultDictionary();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Parse default dictionary failure."));
  EXPECT_EQ(loc().GetRawString("Game.Title"), "Ombrel");
}

TEST(JsonHelper, RoundTripAndUnsupportedRead) {
  Ombrel::BuildInfo info;
  info.GameVersion = "1.0";
  info.InternalGameVersion = 3;
  auto back = Ombrel::JsonHelper::ToObject<Ombrel::BuildInfo>(Ombrel::JsonHelper::ToJson(info));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GameVersion, "1.0");
  EXPECT_EQ(back->InternalGameVersion, 3);
  EXPECT_FALSE(Ombrel::JsonHelper::ToObject<Ombrel::BuildInfo>(R"({"InternalGameVersion": "three"})"));
  try {
    Ombrel::JsonHelper::ToObject("BuildInfo", "{}");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "ToObject(Type objectType, string json)");
  }
}

}  // namespace
