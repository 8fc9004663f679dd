// The weighted buff draw: no repeats, the caller's list shrinks, short lists, zero weights, and
// the weights' ratio over many seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "engine/random/random_stream.h"

namespace Ombrel::Data {
namespace {

// Needs no stores: the draw is static and works on the list it is given. The fixture owns the
// records, because the lists hold plain pointers.
class BuffDrawTest : public ::testing::Test {
 protected:
  // A buff of this id and weight (other columns unused here).
  BuffData* Buff(int id, int weight) {
    auto row = std::make_unique<DRBuff>();
    EXPECT_TRUE(row->ParseDataRow("\t" + std::to_string(id) + "\ti\tn\td\t1\t0\t100\t" +
                                      std::to_string(weight) + "\t1\t0_0\t0\t1\t0\t0\t0",
                                  nullptr));
    // The record is built on a pointer to the row, so the row has to be kept too. Moving the
    // unique_ptr into the vector leaves the row itself where it is.
    records.push_back(std::make_unique<BuffData>(row.get()));
    rows.push_back(std::move(row));
    return records.back().get();
  }
  std::vector<std::unique_ptr<DRBuff>> rows;
  std::vector<std::unique_ptr<BuffData>> records;
  // A fixed seed makes each run repeat the same draws. Cases within one test go on with the same
  // stream.
  eng::RandomStream stream{42, 7};
};

TEST_F(BuffDrawTest, DrawsWithoutRepeatsAndTakesTheDrawnOutOfTheList) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    int num;
    size_t drawn;
    size_t left;
  };
  // Weights {0, 5, 0} with 3 asked: the 5 is drawn, the remaining weights sum to 0, and the draw
  // ends early with 1 drawn and 2 left.
  const std::vector<Case> cases = {
      {"more asked than there are", {1, 2, 3}, 5, 3, 0},
      {"fewer asked", {1, 2, 3, 4}, 2, 2, 2},
      {"none asked", {1, 2, 3}, 0, 0, 3},
      {"negative count", {1, 2}, -1, 0, 2},
      {"empty list", {}, 3, 0, 0},
      {"only zero weights left", {0, 5, 0}, 3, 1, 2},
      {"all zero", {0, 0}, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BuffData*> list;
    for (size_t i = 0; i < c.weights.size(); ++i)
      list.push_back(Buff(static_cast<int>(i + 1), c.weights[i]));
    // Copied first, since the draw removes what it picks from the caller's list.
    const std::vector<BuffData*> before = list;
    std::vector<BuffData*> drawn = DataPlayer::RandomSelectNBuffData(list, c.num, stream);
    EXPECT_EQ(drawn.size(), c.drawn);
    EXPECT_EQ(list.size(), c.left);
    std::set<BuffData*> all(drawn.begin(), drawn.end());
    EXPECT_EQ(all.size(), drawn.size());  // no repeats
    for (BuffData* b : drawn) {
      EXPECT_NE(b->BuffWeight(), 0);
      EXPECT_EQ(std::count(list.begin(), list.end(), b), 0);
      all.insert(b);
    }
    for (BuffData* b : list) all.insert(b);
    EXPECT_EQ(all, std::set<BuffData*>(before.begin(), before.end()));  // nothing lost or added
  }
}

TEST_F(BuffDrawTest, WeightsOneToThreeGiveAQuarterAndThreeQuarters) {
  BuffData* light = Buff(1, 1);
  BuffData* heavy = Buff(2, 3);
  // The expected share is 1 / (1 + 3). Over 8000 draws its standard deviation is about 0.005, so
  // the tolerance of 0.025 is some five times that.
  constexpr int kDraws = 8000;
  int lightFirst = 0;
  for (int i = 0; i < kDraws; ++i) {
    // Built anew each round; a reused list would have lost the buff drawn before.
    std::vector<BuffData*> list{light, heavy};
    std::vector<BuffData*> drawn = DataPlayer::RandomSelectNBuffData(list, 1, stream);
    ASSERT_EQ(drawn.size(), 1u);
    if (drawn[0] == light) ++lightFirst;
  }
  const double share = static_cast<double>(lightFirst) / kDraws;
  EXPECT_NEAR(share, 0.25, 0.025);
}

TEST_F(BuffDrawTest, TheSameSeedDrawsTheSameBuffs) {
  std::vector<BuffData*> pool;
  for (int id = 1; id <= 6; ++id) pool.push_back(Buff(id, id));
  // Each call makes its own stream and its own copy of the pool, so the seed is the only input
  // that can differ. Comparing the vectors checks the order of the draws as well.
  auto draw = [&](uint64_t seed) {
    eng::RandomStream s(seed, 1);
    std::vector<BuffData*> list = pool;
    return DataPlayer::RandomSelectNBuffData(list, 3, s);
  };
  EXPECT_EQ(draw(5), draw(5));
}

}  // namespace
}  // namespace Ombrel::Data
