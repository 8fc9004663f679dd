#pragma once
// Lines in world space: a polyline component (LineRenderer) and the segment drawing it and other
// world drawables (grids, outlines) share. Each segment is a quad of its width across the line;
// colours run from the first point's to the last point's along the line's length.
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace eng {

class RenderContext;

// One segment from a to b, width in world units, colour from ca at a to cb at b.
void DrawWorldLine(RenderContext& ctx, Vec2 a, Vec2 b, float width, Color ca, Color cb,
                   const Material* material = nullptr);
// The world width of one target pixel under the context's view: hairlines of the grid tools.
float PixelWorldWidth(const RenderContext& ctx);

class LineRenderer : public Component, public Drawable {
 public:
  std::string_view TypeName() const override { return "LineRenderer"; }

  Color startColor = Color::White();
  Color endColor = Color::White();
  float startWidth = 0.1f;    // world units at the first point
  float endWidth = 0.1f;      // and at the last
  bool useWorldSpace = true;  // false: the points are local to the object
  int sortingLayerId = 0;
  int order = 0;
  MaterialPtr material;  // null: a plain colour

  void SetPositions(std::span<const Vec2> points) {
    positions_.assign(points.begin(), points.end());
  }
  int positionCount() const { return int(positions_.size()); }
  Vec2 GetPosition(int index) const { return positions_.at(size_t(index)); }

  int sortingLayer() const override { return sortingLayerId; }
  int sortingOrder() const override { return order; }
  bool IsVisible() const override { return positions_.size() >= 2; }
  void Draw(RenderContext& ctx) override;

 private:
  std::vector<Vec2> positions_;
};

}  // namespace eng
