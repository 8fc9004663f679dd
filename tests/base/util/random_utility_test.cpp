/*
 * Checks weighted random choice in two layers: a fixed mapping from a number to an index, and
 * draws that feed random numbers into it. Draws take either an explicit stream or the game's
 * seeded default, and both must repeat for the same seed.
 */
#include "base/util/random_utility.h"

#include <gtest/gtest.h>

#include "engine/random/random_streams.h"

namespace Ombrel {
namespace {

int Draw(const std::vector<int32_t>& weights, eng::RandomStream& generator) {
  return RandomUtility::GetIndexOnWeightList(std::span<const int32_t>(weights), generator);
}

TEST(RandomUtilityTest, NothingToDrawGivesMinusOne) {
  eng::RandomStream generator(1, 0);
  // An empty list, a zero total and a negative weight anywhere all give -1, even when other
  // weights are positive.
  const std::vector<std::vector<int32_t>> cases = {{}, {0, 0}, {3, -1, 2}, {-1}};
  for (const auto& weights : cases) EXPECT_EQ(Draw(weights, generator), -1);
  EXPECT_EQ(RandomUtility::GetIndexOnWeightList(std::vector<int32_t>{}), -1);
}

TEST(RandomUtilityTest, ZeroWeightIsNeverDrawn) {
  eng::RandomStream generator(7, 0);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Draw({0, 5, 0}, generator), 1);
}

TEST(RandomUtilityTest, RangesFollowTheWeightsInOrder) {
  const std::vector<int32_t> weights = {2, 0, 3};
  // Weights 2, 0, 3 total 5: numbers 0 and 1 fall to index 0, 2 to 4 fall to index 2, and 5 is
  // past the end. The zero weight owns no number.
  const int expected[] = {0, 0, 2, 2, 2, -1};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(RandomUtility::IndexAt(weights, r), expected[r]) << r;
}

TEST(RandomUtilityTest, WeightsSumInSixtyFourBits) {
  const std::vector<int32_t> weights = {2147483647, 2147483647, 1};
  EXPECT_EQ(RandomUtility::TotalWeight(weights), 4294967295);
  EXPECT_EQ(RandomUtility::IndexAt(weights, 4294967294), 2);
  eng::RandomStream generator(3, 0);
  int last = 0;
  for (int i = 0; i < 100; ++i) last = std::max(last, Draw(weights, generator));
  EXPECT_EQ(last, 1);  // the weight-1 entry is one chance in four billion
}

TEST(RandomUtilityTest, DefaultDrawFollowsTheGameSeed) {
  const std::vector<int32_t> weights = {5, 3, 2, 7, 1};
  auto draws = [&] {
    eng::RandomStreams::SetMasterSeed(99);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(RandomUtility::GetIndexOnWeightList(weights));
    return out;
  };
  std::vector<int> first = draws();
  EXPECT_EQ(draws(), first);
  // The master seed is shared by the whole process, so the default is put back for later tests.
  eng::RandomStreams::SetMasterSeed(eng::RandomStreams::kDefaultMasterSeed);
}

TEST(RandomUtilityTest, SeededDrawIsRepeatableAndUniformOverTheWeight) {
  eng::RandomStream a(42, 0), b(42, 0);
  int counts[2] = {0, 0};
  for (int i = 0; i < 10000; ++i) {
    int index = Draw({1, 1}, a);
    ASSERT_EQ(index, Draw({1, 1}, b));
    ++counts[index];
  }
  // The standard deviation of 10000 even draws is 50, so 300 allows six of them.
  EXPECT_NEAR(counts[0], 5000, 300);
  EXPECT_NEAR(counts[1], 5000, 300);
}

}  // namespace
}  // namespace Ombrel
