/*
 * Pins down the random number streams: a fixed output sequence, named streams that depend on the
 * master seed, and the bounds of the range helpers. Tests of single streams build their own
 * RandomStream with fixed arguments, so their statistical checks give the same result on each run.
 * Tests of named streams go through the static RandomStreams interface, whose master seed is
 * shared state and is put back after each test.
 */
#include "engine/random/random_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Takes the stream by reference, so the caller's stream moves on by n numbers.
std::vector<uint32_t> Draw(eng::RandomStream& s, int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(s.NextUInt());
  return out;
}

class RandomStreamsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The seed outlives the test object, so without this a later test in the process would inherit
    // it.
    eng::RandomStreams::SetMasterSeed(eng::RandomStreams::kDefaultMasterSeed);
  }
};

TEST(RandomStreamTest, MatchesThePublishedPcg32Sequence) {
  // The reference generator's demo output for seed 42, sequence 54: pins the algorithm so a
  // seed means the same numbers on every build.
  eng::RandomStream s(42u, 54u);
  std::vector<uint32_t> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  EXPECT_EQ(Draw(s, 6), expected);
}

TEST_F(RandomStreamsTest, SameSeedRepeatsAndNamesAreIndependent) {
  eng::RandomStreams::SetMasterSeed(1234);
  auto spawn = Draw(eng::RandomStreams::Get("battle.spawn"), 8);
  auto crit = Draw(eng::RandomStreams::Get("battle.crit"), 8);
  EXPECT_NE(spawn, crit);

  // Re-seeding restarts every stream, and drawing from one stream does not shift another.
  eng::RandomStreams::SetMasterSeed(1234);
  // Drawing 100 numbers here first would shift the spawn sequence if the two streams shared state.
  Draw(eng::RandomStreams::Get("battle.crit"), 100);
  EXPECT_EQ(Draw(eng::RandomStreams::Get("battle.spawn"), 8), spawn);

  eng::RandomStreams::SetMasterSeed(1235);
  EXPECT_NE(Draw(eng::RandomStreams::Get("battle.spawn"), 8), spawn);
}

TEST_F(RandomStreamsTest, ReferenceStaysValidAcrossReseedAndNewStreams) {
  eng::RandomStream& a = eng::RandomStreams::Get("a");
  // Adds enough names to make a container that moves its elements when growing break the reference
  // held in a.
  for (int i = 0; i < 50; ++i) eng::RandomStreams::Get("other." + std::to_string(i));
  eng::RandomStreams::SetMasterSeed(7);
  EXPECT_EQ(&a, &eng::RandomStreams::Get("a"));
}

TEST(RandomStreamTest, IntRangeStaysInBoundsAndCoversIt) {
  eng::RandomStream s(9, 1);
  struct Case {
    int min, max;
  } cases[] = {{0, 1}, {0, 3}, {-170, 170}, {5, 6}, {-3, 0}};
  for (auto c : cases) {
    // The upper bound is exclusive, so there is one counter per possible value: -170..170 needs
    // 340 of them.
    std::vector<int> seen(c.max - c.min, 0);
    for (int i = 0; i < 4000; ++i) {
      int v = s.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      // The two assertions above end the test before a value out of range could index outside the
      // vector.
      ++seen[v - c.min];
    }
    for (size_t k = 0; k < seen.size(); ++k)
      EXPECT_GT(seen[k], 0) << c.min << ".." << c.max << " misses " << k;
  }
  // An empty or reversed range gives its minimum instead of failing.
  EXPECT_EQ(s.Range(4, 4), 4);
  EXPECT_EQ(s.Range(4, 2), 4);
  // The full int range does not overflow.
  int v = s.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The span is 4294967295, which does not fit in an int, so the width has to be computed in a
  // wider or unsigned type.
  EXPECT_LT(v, std::numeric_limits<int>::max());
}

TEST(RandomStreamTest, FloatRangeIsInclusiveAndRoughlyUniform) {
  eng::RandomStream s(3, 3);
  int low = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = s.Range(0.9f, 1.1f);
    ASSERT_GE(v, 0.9f);
    ASSERT_LE(v, 1.1f);
    float u = s.Value01();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    if (u < 0.5f) ++low;
  }
  // For 10000 fair draws the standard deviation is 50, so a margin of 300 is six deviations wide.
  EXPECT_NEAR(low, 5000, 300);
  EXPECT_EQ(s.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomStreamTest, InsideUnitCircleStaysInside) {
  eng::RandomStream s(5, 5);
  float maxLen = 0;
  for (int i = 0; i < 2000; ++i) {
    float l = s.InsideUnitCircle().SqrLength();
    ASSERT_LE(l, 1.0f);
    maxLen = std::max(maxLen, l);
  }
  // In a uniform disc a tenth of the points have a squared length above 0.9, so 2000 samples that
  // all miss that ring would mean the points bunch towards the centre.
  EXPECT_GT(maxLen, 0.9f);
}

}  // namespace
