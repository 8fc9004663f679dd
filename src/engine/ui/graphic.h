#pragma once
// Base of everything a canvas draws: colour, material effect, raycast target and a mesh in the
// rect transform's local space that is rebuilt only when marked dirty or when the rect changes.
// Subclasses fill the mesh in OnPopulateMesh (override it for a custom mesh).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/ui/vertex_helper.h"

namespace eng {
class RenderContext;
class Texture;
}  // namespace eng

namespace eng::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  std::string_view TypeName() const override { return "Graphic"; }

  Color color() const { return color_; }
  void SetColor(Color c);
  // A second colour multiplied in (buttons' pressed / disabled tint), kept apart from color().
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  bool raycastTarget = true;

  // The material effect it is drawn with ("UIGray", ...); null draws normally.
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  virtual const Texture* mainTexture() const { return nullptr; }

  RectTransform& rectTransform() const;
  Canvas* canvas() const;

  void SetVerticesDirty() { dirty_ = true; }
  void SetLayoutDirty();
  void SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
  }

  // The mesh, rebuilt when dirty or when the rect changed since the last build.
  const VertexHelper& Mesh();
  uint64_t meshBuilds() const { return meshBuilds_; }

  // Whether a pointer at screenPoint hits this graphic: inside the rect, inside every RectMask2D
  // above, accepted by every raycast filter on it and its parents, not let through by a canvas
  // group. raycastTarget is checked by the caller.
  virtual bool Raycast(Vec2 screenPoint) const;

  // Draws with the object-to-screen matrix and the canvas groups' alpha.
  virtual void DrawTo(RenderContext& ctx, const Affine& toScreen, float alpha);

 protected:
  void Awake() override;  // makes sure the object has a rect transform
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetLayoutDirty(); }
  // Default: one quad over the rect in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);

  std::vector<Vertex> scratch_;  // transformed vertices, reused every frame

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  MaterialPtr material_;
  VertexHelper mesh_;
  bool dirty_ = true;
  Rect builtRect_{};
  uint64_t meshBuilds_ = 0;
};

}  // namespace eng::ui
