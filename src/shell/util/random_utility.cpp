/*
 * Draws an index by laying the weights end to end as ranges and finding the one that holds a
 * uniform number.
 */
#include "shell/util/random_utility.h"

namespace Ombrel {

namespace {

// The game's stream for weighted draws.
std::mt19937_64& GameStream() {
  static std::mt19937_64 stream(0x4f6d6272656cULL);
  return stream;
}

}  // namespace

int RandomUtility::GetIndexOnWeightList(const std::vector<int32_t>& weight) {
  return GetIndexOnWeightList(std::span<const int32_t>(weight), GameStream());
}

int64_t RandomUtility::TotalWeight(std::span<const int32_t> weight) {
  int64_t total = 0;
  for (int32_t w : weight) {
    if (w < 0) return -1;
    total += w;
  }
  return total;
}

int RandomUtility::IndexAt(std::span<const int32_t> weight, int64_t r) {
  int64_t start = 0;
  for (size_t i = 0; i < weight.size(); ++i) {
    // Weights 2, 0, 3 cover 0-1, nothing and 2-4, so r = 2 gives index 2, never 1.
    if (r >= start && r < start + weight[i]) return static_cast<int>(i);
    start += weight[i];
  }
  return -1;
}

}  // namespace Ombrel
