#include "atlas_pack.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace atlaspack {

namespace {

// Shelf packing of order (tallest first) into rows of the given width; sets each item's place and
// returns the height used.
int Shelves(const std::vector<Item*>& order, int width, int padding) {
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
  return y + shelf;
}

// The width actually covered by the placed items (shelves rarely fill the last columns).
int UsedWidth(const std::vector<Item*>& order, int padding) {
  int used = 1;
  for (const Item* i : order) used = std::max(used, i->x + i->w + padding);
  return used;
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
  // Try widths from the widest item up to maxWidth: the texture takes width x height of memory,
  // so keep the smallest sheet no taller than maxWidth either, and among sheets within a few
  // percent of that the squarest (devices limit each side, and a square shelf wastes less).
  struct Candidate {
    int width;
    long area;
    int side;
  };
  std::vector<Candidate> candidates;
  const int step = std::max(1, (maxWidth - widest) / 64);
  for (int width = widest;; width = std::min(maxWidth, width + step)) {
    int height = std::max(1, Shelves(order, width, padding));
    int used = UsedWidth(order, padding);
    if (height <= maxWidth || width == maxWidth)
      candidates.push_back({width, long(used) * height, std::max(used, height)});
    if (width == maxWidth) break;
  }
  long smallest = LONG_MAX;
  for (const Candidate& c : candidates) smallest = std::min(smallest, c.area);
  int bestWidth = maxWidth, bestSide = INT_MAX;
  for (const Candidate& c : candidates)
    if (c.area <= smallest + smallest / 32 && c.side < bestSide) {
      bestSide = c.side;
      bestWidth = c.width;
    }
  int height = std::max(1, Shelves(order, bestWidth, padding));
  return {UsedWidth(order, padding), height};
}

}  // namespace atlaspack
