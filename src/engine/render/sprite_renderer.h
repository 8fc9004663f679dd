#pragma once
// Draws a sprite at its object's transform in world space.
#include "engine/core/component.h"
#include "engine/render/debug_view.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Component, public Drawable, public Inspectable {
 public:
  std::string_view TypeName() const override { return "SpriteRenderer"; }

  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingLayerId = 0;
  int order = 0;
  MaterialPtr material;  // null: normal drawing
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{};  // world units, for Sliced

  // The renderer's own copy of its material (made on first call, " (Instance)" name), so that
  // property changes affect this renderer only.
  Material* InstanceMaterial();

  // Local bounds in world units around the pivot.
  Rect LocalBounds() const;

  int sortingLayer() const override { return sortingLayerId; }
  int sortingOrder() const override { return order; }
  bool IsVisible() const override { return sprite && sprite->texture && color.a > 0; }
  void Draw(RenderContext& ctx) override;
  void Inspect(Inspector& out) const override;
  bool ScreenRect(Rect& out) const override;
};

}  // namespace eng
