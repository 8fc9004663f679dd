#pragma once
// Weighted draws.
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace Ombrel {

class RandomUtility {
 public:
  // Index of an entry drawn with probability weight / total; -1 when a weight is negative or
  // there is nothing to draw (empty list, every weight 0). Draws from the game's random stream.
  static int GetIndexOnWeightList(const std::vector<int32_t>& weight);

  // The same draw from a given uniform generator (a seeded one in tests).
  template <class Generator>
  static int GetIndexOnWeightList(std::span<const int32_t> weight, Generator& generator) {
    int64_t total = TotalWeight(weight);
    if (total <= 0) return -1;
    std::uniform_int_distribution<int64_t> below(0, total - 1);
    return IndexAt(weight, below(generator));
  }

  // Sum of the weights in 64 bits, or -1 when one is negative.
  static int64_t TotalWeight(std::span<const int32_t> weight);
  // The first index whose range [start, start + weight) holds r; -1 when none does.
  static int IndexAt(std::span<const int32_t> weight, int64_t r);
};

}  // namespace Ombrel
