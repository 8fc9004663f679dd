/*
 * Checks how ConfigManager parses its tab-separated text, converts values and reports asset reads
 * through events. The read test swaps the asset reader for a lambda, so no file is needed, and
 * advances the modules by hand to see on which update the result arrives.
 */
#include "framework/config/config_manager.h"

#include <gtest/gtest.h>

#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/asset_source.h"

namespace {

class ConfigTest : public ::testing::Test {
 protected:
  // The reader and the module registry are global, so both are reset to keep one test from
  // affecting the next.
  void TearDown() override {
    fw::AssetSource::SetReader(nullptr);
    fw::ModuleRegistry::ShutdownAll();
  }
};

TEST_F(ConfigTest, TypedReadsWithDefaults) {
  fw::ConfigManager config;
  std::string error;
  // A row starts with an empty column, followed by name, comment and value. The text also covers a
  // "#" line, a blank line, both "\r\n" and "\n", and a boolean in capitals.
  ASSERT_TRUE(
      config.ParseData("#\tName\tComment\tValue\r\n\tGame."
                       "Id\tid\tombrel\n\n\tRate\t\t60\n\tScale\t\t0.5\n\tOn\t\tTRUE\n",
                       nullptr, &error))
      << error;
  EXPECT_EQ(config.GetString("Game.Id"), "ombrel");
  EXPECT_EQ(config.GetInt("Rate"), 60);
  EXPECT_FLOAT_EQ(config.GetFloat("Scale"), 0.5f);
  EXPECT_TRUE(config.GetBool("On"));
  EXPECT_EQ(config.GetInt("Game.Id", 7), 7);  // not a number
  EXPECT_EQ(config.GetInt("Missing", -1), -1);
  EXPECT_FALSE(config.ParseData("\tRate\t\t30\n", nullptr, &error));  // duplicate
  // The rejected duplicate leaves the first value in place.
  EXPECT_EQ(config.GetInt("Rate"), 60);
}

TEST_F(ConfigTest, ReadDataReportsOnALaterFrameWithUserData) {
  // Answers immediately, so the delay checked below doesn't come from the reader.
  fw::AssetSource::SetReader([](const std::string& name, int, fw::AssetSource::Done done) {
    if (name == "Assets/GameMain/Configs/DefaultConfig.txt")
      done(true, "\tGame.Id\t\tombrel\n", "");
    else
      done(false, "", "no such asset");
  });
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  auto& config = fw::ModuleRegistry::Get<fw::ConfigManager>();
  std::vector<std::string> seen;
  // Only its address matters: it is the key of both handlers and the user data of both requests.
  int key = 0;
  events.Subscribe(
      fw::LoadConfigSuccessEventArgs::EventId,
      fw::EventHandler::Keyed(&key, 1, [&](void*, fw::GameEventArgs& e) {
        auto& s = static_cast<fw::LoadConfigSuccessEventArgs&>(e);
        seen.push_back("ok " + s.ConfigAssetName + (s.UserData == &key ? " mine" : ""));
      }));
  events.Subscribe(fw::LoadConfigFailureEventArgs::EventId,
                   fw::EventHandler::Keyed(&key, 2, [&](void*, fw::GameEventArgs& e) {
                     auto& f = static_cast<fw::LoadConfigFailureEventArgs&>(e);
                     seen.push_back("fail " + f.ErrorMessage + (f.UserData == &key ? " mine" : ""));
                   }));
  config.ReadData("Assets/GameMain/Configs/DefaultConfig.txt", 0, &key);
  config.ReadData("Assets/GameMain/Configs/Other.txt", 0, &key);
  // The first update is the frame of the requests and must neither raise an event nor show the new
  // values. The second one delivers both results in request order.
  fw::ModuleRegistry::Update(0.016f, 0.016f);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(config.HasConfig("Game.Id"));
  fw::ModuleRegistry::Update(0.016f, 0.016f);
  EXPECT_EQ(seen, (std::vector<std::string>{"ok Assets/GameMain/Configs/DefaultConfig.txt mine",
                                            "fail no such asset mine"}));
  EXPECT_EQ(config.GetString("Game.Id"), "ombrel");
}

}  // namespace
