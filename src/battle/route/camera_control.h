#pragma once
// The battle camera on "GameCamera": follows the train's follow point, widening the view as the
// train travels outward (see CameraFollow for the arithmetic).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Camera;
}

namespace Ombrel {

class CameraControl final : public eng::Component {
 public:
  std::string_view TypeName() const override { return "CameraControl"; }

  eng::Camera* mainCamera = nullptr;
  static inline bool isShakeCamera = false;  // kept for the shake that nothing starts

  void UpdateCameraPos(eng::Vec2 pos);
  void ResetCameraPos();
  // Kills this camera's size tweens and sets the start-up size again.
  void ResetCameraSize();
  // Tweens the size to 1.5 times over 1 s.
  void SetBattlingCameraSize();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ScreenSize(int& width, int& height) const;
};

}  // namespace Ombrel
