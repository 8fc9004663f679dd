#pragma once
// Small components of the demo scene shown until the game's start-up takes over.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Ombrel::App {

// Turns and bobs its object: the demo's motion.
class DemoSpin final : public eng::Component {
 public:
  std::string_view TypeName() const override { return "DemoSpin"; }
  float degreesPerSecond = 45;
  float bobHeight = 0.2f;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  eng::Vec2 origin_{};
  float t_ = 0;
};

}  // namespace Ombrel::App
