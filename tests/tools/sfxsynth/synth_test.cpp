/*
 * Renders the sound recipes of the source tree with sfx::Render and checks level, loop seam,
 * repeatability and error text. The recipes are read from disk at run time, so editing one can
 * change the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "synth.h"

namespace {

nlohmann::json Recipe(const std::string& name) {
  std::ifstream in(std::filesystem::path(OMBREL_SOURCE_DIR) / "content/sounds" / (name + ".json"));
  return nlohmann::json::parse(in);
}

TEST(SoundSynth, EveryRecipeRendersAudibleAndBounded) {
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(
           std::filesystem::path(OMBREL_SOURCE_DIR) / "content/sounds")) {
    if (e.path().extension() != ".json") continue;
    ++count;
    std::ifstream in(e.path());
    sfx::Rendered r = sfx::Render(nlohmann::json::parse(in));
    float peak = 0;
    for (float s : r.samples) peak = std::max(peak, std::fabs(s));
    // A render with no samples leaves the peak at 0 and fails here as well.
    EXPECT_GT(peak, 0.05f) << e.path().filename() << " is silent";
    EXPECT_LE(peak, 1.0f) << e.path().filename() << " clips";
  }
  // Only .json files are counted, so adding or removing a recipe means changing this number.
  EXPECT_EQ(count, 41) << "one recipe per sound id 1 to 41";
}

TEST(SoundSynth, LoopsJoinWithoutAClick) {
  for (const char* name :
       {"Sound_Fire_LaserCannon", "Sound_Fire_LaserGun", "BGM_Main", "BGM_Battle"}) {
    sfx::Rendered r = sfx::Render(Recipe(name));
    // Guards front() and back() below; a failure ends the whole test, leaving the later names
    // unchecked.
    ASSERT_GT(r.samples.size(), 2u);
    // The step across the seam is no larger than the largest step inside the sound.
    float maxStep = 0;
    for (size_t i = 1; i < r.samples.size(); ++i)
      maxStep = std::max(maxStep, std::fabs(r.samples[i] - r.samples[i - 1]));
    // In a loop the first sample follows the last, so that jump is held to the sound's own steps:
    // with a largest step of 0.2, a seam of 0.3 fails.
    EXPECT_LE(std::fabs(r.samples.front() - r.samples.back()), maxStep + 1e-6f) << name;
  }
}

TEST(SoundSynth, SameRecipeSameBytesAndAValidHeader) {
  auto a = sfx::EncodeWav(sfx::Render(Recipe("Sound_Hit_Spark")));
  auto b = sfx::EncodeWav(sfx::Render(Recipe("Sound_Hit_Spark")));
  EXPECT_EQ(a, b);
  // A plain WAV header is 44 bytes, so a longer result also holds sample data.
  ASSERT_GT(a.size(), 44u);
  EXPECT_EQ(std::string(a.begin(), a.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(a.begin() + 8, a.begin() + 12), "WAVE");
}

TEST(SoundSynth, MalformedRecipesNameTheField) {
  EXPECT_THROW(sfx::Render(nlohmann::json{{"duration", 0.1}, {"layers", {{{"wave", "organ"}}}}}),
               std::runtime_error);
  // Caught by hand because the message is checked too. The JSON library's own exceptions do not
  // derive from std::runtime_error, so one escaping from Render would fail the test.
  try {
    sfx::Render(nlohmann::json{{"duration", "long"}, {"layers", nlohmann::json::array()}});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("duration"), std::string::npos);
  }
}

}  // namespace
