/*
 * Turns the object by a little more each update and sets its height from a sine around the
 * position it had at Start.
 */
#include "app/demo/demo_components.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace Ombrel::App {

void DemoSpin::Start() { origin_ = transform().localPosition(); }

void DemoSpin::Update(float dt) {
  t_ += dt;
  transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * dt);
  // Built from origin_ and not from the current position, so rounding errors do not add up. One
  // bob takes 2 * pi / 2.5, about 2.5 seconds.
  transform().SetLocalPosition(origin_ + eng::Vec2{0, std::sin(t_ * 2.5f) * bobHeight});
}

}  // namespace Ombrel::App
