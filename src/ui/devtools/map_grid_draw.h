#pragma once
// A development aid: a unit grid over the main camera's view, on the half-integer world
// coordinates so that each cell is centred on a whole number, and the outline of the cell under
// the pointer. Drawn with one-pixel lines through lineMat, which it needs.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Ombrel {

struct CellPos {
  int x = 0, y = 0;
  bool operator==(const CellPos&) const = default;
};

// The grid over a view: the x of every vertical line and the y of every horizontal one.
struct GridLines {
  std::vector<float> xs;
  std::vector<float> ys;
};

class MapGridDraw : public eng::Component, public eng::Drawable {
 public:
  std::string_view TypeName() const override { return "MapGridDraw"; }

  eng::MaterialPtr lineMat;
  eng::Color lineColor{1, 1, 1, 0.5f};
  eng::Color mouseOverColor{0, 1, 0, 1};
  eng::Ref<eng::Camera> _camera;

  // The lines for a camera at centre over a view of size world units: (int) size + 1 lines'
  // worth raised to an odd count, plus one, on each axis.
  static GridLines LinesFor(eng::Vec2 centre, eng::Vec2 viewSize);
  // The cell of a world point: each coordinate rounded half away from zero.
  static CellPos WorldPosToCellPos(eng::Vec2 pos);
  // The cell under the pointer, seen through the main camera.
  CellPos GetMouseCellPos() const;

  bool IsVisible() const override { return _camera.Get() != nullptr; }
  void Draw(eng::RenderContext& ctx) override;

 protected:
  void Start() override;

 private:
  void DrawGrid(eng::RenderContext& ctx);
  void DrawMouseOver(eng::RenderContext& ctx);
  bool reportedMissingMat_ = false;
};

}  // namespace Ombrel
