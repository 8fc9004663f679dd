#pragma once
// An orthographic camera: orthographicSize is half the view's height in world units; the view
// is centred on the object's position and fills the whole screen.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/debug_view.h"

namespace eng {

class Screen;

enum class CameraClear { SolidColor, Nothing };

class Camera final : public Component, public Inspectable {
 public:
  std::string_view TypeName() const override { return "Camera"; }
  void Inspect(Inspector& out) const override;

  float orthographicSize = 5;
  Color backgroundColor = Color::FromRgba8(49, 77, 121);
  CameraClear clearFlags = CameraClear::SolidColor;
  float depth = 0;             // lower draws first
  uint32_t cullingMask = ~0u;  // bit per object layer

  // The camera tagged "MainCamera", else the enabled camera of lowest depth; null when none.
  static Camera* Main(const World& world);
  // Enabled cameras of world, by depth.
  static void EnabledCameras(const World& world, std::vector<Camera*>& out);

  // World units <-> screen pixels (origin lower-left) for the world's Screen service (the
  // default portrait screen when there is none).
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // 0..1 across the view, (0, 0) lower-left.
  Vec2 WorldToViewportPoint(Vec2 world) const;
  // world -> screen pixels as an affine map.
  Affine WorldToScreenMatrix() const;
  float PixelsPerUnit() const;
  float aspect() const;
  // View rect in world units.
  Rect WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Screen& screen() const;
};

}  // namespace eng
