#pragma once
// Draws one sorting-root canvas: its graphics in tree order (children over parents), nested
// canvases that do not sort on their own included, each RectMask2D as a clip rect around its
// subtree, canvas-group alpha carried down the tree. Meshes are cached on the graphics and
// transformed into reused buffers, so a steady canvas allocates nothing.
namespace eng {
class GameObject;
class RenderContext;
}  // namespace eng

namespace eng::ui {

class Canvas;

class CanvasBatch {
 public:
  void Draw(Canvas& canvas, RenderContext& ctx);

 private:
  void Visit(GameObject& o, const Canvas& root, RenderContext& ctx, float alpha);
};

}  // namespace eng::ui
