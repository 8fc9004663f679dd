#pragma once
// Packs sprites into one texture: shelves of decreasing height, one pixel of padding (and a
// copied edge) around each sprite so bilinear filtering never bleeds a neighbour in, and a sprite
// drawn scaled meets its neighbour tile without a seam.
#include <string>
#include <vector>

namespace atlaspack {

struct Item {
  std::string name;
  int w = 0, h = 0;
  int x = 0, y = 0;  // placed top-left corner, set by Pack
};

// Places every item; returns the texture size {width, height}: the smallest sheet that the shelves
// fill (no power-of-two rounding), width <= maxWidth. Throws std::runtime_error when an item is
// wider than maxWidth.
std::pair<int, int> Pack(std::vector<Item>& items, int maxWidth = 2048, int padding = 2);

}  // namespace atlaspack
