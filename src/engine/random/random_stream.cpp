#include "engine/random/random_stream.h"

namespace eng {

void RandomStream::Seed(uint64_t seed, uint64_t sequence) {
  state_ = 0;
  inc_ = (sequence << 1u) | 1u;
  NextUInt();
  state_ += seed;
  NextUInt();
}

uint32_t RandomStream::NextUInt() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t RandomStream::Below(uint32_t bound) {
  // Rejects the low values that would make some results more likely than others.
  uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = NextUInt();
    if (r >= threshold) return r % bound;
  }
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

float RandomStream::Value01() {
  // 24 bits fill a float mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(NextUInt() >> 8u) / 16777215.0f;
}

float RandomStream::Range(float min, float max) {
  float r = min + (max - min) * Value01();
  // Rounding can step just past an end; keep the promise of [min, max].
  float lo = min < max ? min : max, hi = min < max ? max : min;
  return r < lo ? lo : (r > hi ? hi : r);
}

Vec2 RandomStream::InsideUnitCircle() {
  // Rejection keeps it to plain arithmetic, so it is identical everywhere.
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1.0f) return p;
  }
}

}  // namespace eng
