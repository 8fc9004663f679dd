#pragma once
// Weighted draws.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/random/random_stream.h"

namespace Ombrel {

class RandomUtility {
 public:
  // The engine stream that the weighted draws use.
  static constexpr const char* kStreamName = "weighted_draw";

  // Index of an entry drawn with probability weight / total; -1 when a weight is negative or
  // there is nothing to draw (empty list, every weight 0).
  static int GetIndexOnWeightList(const std::vector<int32_t>& weight);
  // The same draw from a given stream (a seeded one in tests).
  static int GetIndexOnWeightList(std::span<const int32_t> weight, eng::RandomStream& stream);

  // Sum of the weights in 64 bits, or -1 when one is negative.
  static int64_t TotalWeight(std::span<const int32_t> weight);
  // The first index whose range [start, start + weight) holds r; -1 when none does.
  static int IndexAt(std::span<const int32_t> weight, int64_t r);
};

}  // namespace Ombrel
