#pragma once
// The mesh a graphic fills: vertices in its rect transform's local space (uv 0..1, v down from
// the top of the texture) and triangle indices. Reused between rebuilds, so a steady graphic
// allocates nothing.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng::ui {

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int AddVert(Vec2 position, Color color, Vec2 uv = {}) {
    vertices_.push_back(Vertex{position, uv, color});
    return static_cast<int>(vertices_.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Corners lower-left, upper-left, upper-right, lower-right with their uvs.
  void AddQuad(const Vec2 pos[4], const Vec2 uv[4], Color color) {
    int base = AddVert(pos[0], color, uv[0]);
    for (int i = 1; i < 4; ++i) AddVert(pos[i], color, uv[i]);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
  }
  // An axis-aligned quad of local rect r with uv rect (top-left, extent).
  void AddRect(Rect r, Rect uv, Color color) {
    Vec2 pos[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    Vec2 uvs[4] = {
        {uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
    AddQuad(pos, uvs, color);
  }

  size_t vertexCount() const { return vertices_.size(); }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng::ui
