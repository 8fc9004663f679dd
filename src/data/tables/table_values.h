#pragma once
// Value types that only the composite cell readers produce and that the engine has no type for.
#include <cstdint>

#include "base/util/vector3.h"  // one Vector3 for the tables and the game's helpers

namespace Ombrel {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Ombrel
