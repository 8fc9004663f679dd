#pragma once
// One seeded stream of random numbers: PCG32 (XSH-RR variant, 64-bit state, 32-bit output), with
// our own range mapping so a seed gives the same numbers on every compiler and standard library.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class RandomStream {
 public:
  RandomStream() { Seed(0, 0); }
  RandomStream(uint64_t seed, uint64_t sequence) { Seed(seed, sequence); }

  // Restarts the stream; streams with the same seed but different sequences never overlap.
  void Seed(uint64_t seed, uint64_t sequence);

  uint32_t NextUInt();
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform float in [min, max], both ends possible.
  float Range(float min, float max);
  // Uniform float in [0, 1], both ends possible.
  float Value01();
  // Uniform point inside (or on) the unit circle.
  Vec2 InsideUnitCircle();

 private:
  uint32_t Below(uint32_t bound);  // uniform in [0, bound), bound > 0, without modulo bias
  uint64_t state_ = 0;
  uint64_t inc_ = 1;
};

}  // namespace eng
