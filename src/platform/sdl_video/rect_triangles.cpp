#include "platform/sdl_video/rect_triangles.h"

#include <algorithm>

namespace plat {
namespace {
bool Same(eng::Color p, eng::Color q) {
  return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}
}  // namespace

bool MatchRect(std::span<const eng::Vertex> vertices, const int a[3], const int b[3],
               RectQuad& out) {
  // The four corners: a's three and the one of b that a lacks; b must reuse two of a's.
  int corner[4] = {a[0], a[1], a[2], -1};
  int shared[2], sharedCount = 0;
  for (int k = 0; k < 3; ++k) {
    if (b[k] == a[0] || b[k] == a[1] || b[k] == a[2]) {
      if (sharedCount == 2) return false;
      shared[sharedCount++] = b[k];
    } else {
      if (corner[3] >= 0) return false;
      corner[3] = b[k];
    }
  }
  if (sharedCount != 2 || corner[3] < 0 || a[0] == a[1] || a[1] == a[2] || a[0] == a[2])
    return false;

  float x0 = vertices[corner[0]].position.x, x1 = x0, y0 = vertices[corner[0]].position.y, y1 = y0;
  for (int c : corner) {
    x0 = std::min(x0, vertices[c].position.x), x1 = std::max(x1, vertices[c].position.x);
    y0 = std::min(y0, vertices[c].position.y), y1 = std::max(y1, vertices[c].position.y);
  }
  if (!(x0 < x1 && y0 < y1)) return false;
  // Slot of each corner: bit 0 = right, bit 1 = top; every slot taken once.
  const eng::Vertex* slot[4] = {};
  for (int c : corner) {
    const eng::Vec2 p = vertices[c].position;
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    int s = (p.x == x1 ? 1 : 0) | (p.y == y1 ? 2 : 0);
    if (slot[s]) return false;
    slot[s] = &vertices[c];
  }
  // The shared edge is a diagonal, so the triangles tile the rectangle instead of overlapping.
  const eng::Vec2 p = vertices[shared[0]].position, q = vertices[shared[1]].position;
  if (p.x == q.x || p.y == q.y) return false;
  const eng::Vertex &ll = *slot[0], &lr = *slot[1], &ul = *slot[2], &ur = *slot[3];
  if (ll.uv.x != ul.uv.x || lr.uv.x != ur.uv.x || ll.uv.y != lr.uv.y || ul.uv.y != ur.uv.y)
    return false;
  if (!Same(ll.color, lr.color) || !Same(ll.color, ul.color) || !Same(ll.color, ur.color))
    return false;
  out.corners[0] = ll.position, out.corners[1] = lr.position, out.corners[2] = ur.position,
  out.corners[3] = ul.position;
  out.uvs[0] = ll.uv, out.uvs[1] = lr.uv, out.uvs[2] = ur.uv, out.uvs[3] = ul.uv;
  out.color = ll.color;
  return true;
}

}  // namespace plat
