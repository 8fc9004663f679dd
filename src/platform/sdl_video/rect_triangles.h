#pragma once
// Finds an axis-aligned rectangle in two triangles of a mesh. SDL's software renderer samples the
// wrong texels when it fills large textured triangles from far into a big texture (its fixed-point
// texture stepping overflows), and every UI image is such a mesh; rectangles found here are drawn
// as rect copies instead, which it gets right.
#include <span>

#include "engine/render/renderer.h"

namespace plat {

struct RectQuad {
  eng::Vec2 corners[4];  // lower-left, lower-right, upper-right, upper-left
  eng::Vec2 uvs[4];
  eng::Color color;
};

// Whether triangles a and b (indices into vertices, all valid) share a diagonal and together
// cover one axis-aligned rectangle whose uvs run along the same axes, in one colour.
bool MatchRect(std::span<const eng::Vertex> vertices, const int a[3], const int b[3],
               RectQuad& out);

}  // namespace plat
