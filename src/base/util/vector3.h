/*
 * A small value type with componentwise arithmetic, mostly usable in constant expressions.
 */
#pragma once
// Three floats: points and Euler angles of the game's helpers.
#include <cmath>

namespace Ombrel {

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // There is no zero check: dividing by 0 gives infinities or NaN under IEEE floats.
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  // Compares exactly, without a tolerance, so results of rounded arithmetic may differ.
  constexpr bool operator==(const Vector3&) const = default;
  // (3, 4, 0) gives 5. Not constexpr because of std::sqrt.
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
};

}  // namespace Ombrel
