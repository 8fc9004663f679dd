#pragma once
// Named random streams, one per purpose ("battle.spawn", "battle.crit", "particles", ...), all
// derived from one master seed: a run with the same seed draws the same numbers, and drawing more
// from one stream never shifts another. Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/random/random_stream.h"

namespace eng {

class RandomStreams {
 public:
  static constexpr uint64_t kDefaultMasterSeed = 0x6f6d6272656c0001ULL;

  // The stream of this name, created on first use; the reference stays valid for the whole run.
  static RandomStream& Get(std::string_view name);
  // Re-seeds every stream (existing and future) from this seed, so each restarts from its
  // beginning. The window build seeds from the clock; tests and the probe from a fixed value.
  static void SetMasterSeed(uint64_t seed);
  static uint64_t MasterSeed();
};

}  // namespace eng
