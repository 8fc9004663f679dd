/*
 * Picks an index with a chance proportional to its weight: the weights are summed, a number below
 * the total is drawn, and IndexAt finds the stretch it falls in.
 */
#include "base/util/random_utility.h"

#include <limits>

#include "engine/random/random_streams.h"

namespace Ombrel {

namespace {

// Uniform in [0, bound), bound > 0; totals past 32 bits draw 64 bits with rejection.
int64_t DrawBelow(eng::RandomStream& stream, int64_t bound) {
  if (bound <= std::numeric_limits<int32_t>::max()) return stream.Range(0, static_cast<int>(bound));
  // Values from limit up are redrawn because they would favour small remainders; limit is a
  // multiple of span, so each remainder is equally likely.
  const uint64_t span = static_cast<uint64_t>(bound);
  const uint64_t limit =
      std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  for (;;) {
    uint64_t v = (static_cast<uint64_t>(stream.NextUInt()) << 32) | stream.NextUInt();
    if (v < limit) return static_cast<int64_t>(v % span);
  }
}

}  // namespace

int RandomUtility::GetIndexOnWeightList(const std::vector<int32_t>& weight) {
  return GetIndexOnWeightList(std::span<const int32_t>(weight),
                              eng::RandomStreams::Get(kStreamName));
}

int RandomUtility::GetIndexOnWeightList(std::span<const int32_t> weight,
                                        eng::RandomStream& stream) {
  int64_t total = TotalWeight(weight);
  // An empty, all-zero or invalid list returns without using up a draw.
  if (total <= 0) return -1;
  return IndexAt(weight, DrawBelow(stream, total));
}

int64_t RandomUtility::TotalWeight(std::span<const int32_t> weight) {
  int64_t total = 0;
  for (int32_t w : weight) {
    // One negative weight rejects the whole list.
    if (w < 0) return -1;
    total += w;
  }
  return total;
}

int RandomUtility::IndexAt(std::span<const int32_t> weight, int64_t r) {
  int64_t start = 0;
  for (size_t i = 0; i < weight.size(); ++i) {
    // Weights 2, 0, 3 map 0 and 1 to index 0 and 2 to 4 to index 2; a zero weight is never chosen.
    if (r >= start && r < start + weight[i]) return static_cast<int>(i);
    start += weight[i];
  }
  return -1;
}

}  // namespace Ombrel
