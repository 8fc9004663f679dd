#include "atlas_pack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace atlaspack {

namespace {
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}
}  // namespace

std::pair<int, int> Pack(std::vector<Item>& items, int maxWidth, int padding) {
  std::vector<Item*> order;
  int widest = 1;
  for (auto& i : items) {
    order.push_back(&i);
    widest = std::max(widest, i.w + 2 * padding);
  }
  if (widest > maxWidth) throw std::runtime_error("a sprite is wider than the atlas");
  std::stable_sort(order.begin(), order.end(), [](Item* a, Item* b) { return a->h > b->h; });
  // Aim for a squarish sheet: width from the total area, at least the widest item.
  long area = 0;
  for (auto* i : order) area += long(i->w + 2 * padding) * (i->h + 2 * padding);
  int width = std::min(maxWidth, std::max(NextPow2(widest), NextPow2(int(std::sqrt(double(area))))));
  int x = 0, y = 0, shelf = 0;
  for (Item* i : order) {
    int w = i->w + 2 * padding, h = i->h + 2 * padding;
    if (x + w > width) {
      y += shelf;
      x = 0;
      shelf = 0;
    }
    i->x = x + padding;
    i->y = y + padding;
    x += w;
    shelf = std::max(shelf, h);
  }
  return {width, NextPow2(std::max(1, y + shelf))};
}

}  // namespace atlaspack
