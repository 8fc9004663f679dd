/*
 * Sizes and moves the battle camera. CameraFollow works out the resting size and each follow step
 * from the screen size and the current view, and this component applies the results. The battle
 * zoom runs as a tween, which a size reset cancels.
 */
#include "battle/route/camera_control.h"

#include "battle/route/camera_follow.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"

namespace Ombrel {

void CameraControl::Awake() { mainCamera = gameObject().GetComponent<eng::Camera>(); }

void CameraControl::Start() { ResetCameraSize(); }

void CameraControl::ScreenSize(int& width, int& height) const {
  const eng::Screen* screen = world().Service<eng::Screen>();
  // A default Screen supplies the size when the service is absent.
  eng::Screen fallback;
  width = (screen ? *screen : fallback).width();
  height = (screen ? *screen : fallback).height();
}

void CameraControl::ResetCameraSize() {
  // Killed first, or a running zoom would overwrite the resting size on its next update.
  if (auto* tweens = world().Service<eng::TweenManager>()) tweens->Kill(this);
  int w = 0, h = 0;
  ScreenSize(w, h);
  if (mainCamera) mainCamera->orthographicSize = CameraFollow::RestingSize(w, h);
}

void CameraControl::ResetCameraPos() { transform().SetPosition({0, 0}); }

void CameraControl::UpdateCameraPos(eng::Vec2 pos) {
  if (!mainCamera) return;
  int w = 0, h = 0;
  ScreenSize(w, h);
  // Follow gets the present view and returns both size and position, so each call builds on the
  // last.
  CameraView view =
      CameraFollow::Follow({transform().position(), mainCamera->orthographicSize}, pos, w, h);
  mainCamera->orthographicSize = view.orthographicSize;
  transform().SetPosition(view.position);
}

void CameraControl::SetBattlingCameraSize() {
  auto* tweens = world().Service<eng::TweenManager>();
  if (!mainCamera || !tweens) return;
  // The tween may outlive the camera, so both lambdas hold a Ref and test it before use.
  eng::Ref<eng::Camera> camera(mainCamera);
  // Read once, so the end value is fixed: a size of 10 grows to 15 over one second.
  float from = mainCamera->orthographicSize;
  // The tween is tagged with this component, which is how ResetCameraSize finds it to kill.
  tweens
      ->To([camera] { return camera ? camera->orthographicSize : 0.0f; },
           [camera](float v) {
             if (camera) camera->orthographicSize = v;
           },
           from * 1.5f, 1.0f)
      .SetTarget(this);
}

}  // namespace Ombrel
