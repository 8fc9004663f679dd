#pragma once
// A cost number that shows for a second and then removes its own object (nothing plays it yet).
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Ombrel {

class UIDroppedCost : public eng::Component {
 public:
  static constexpr float kLifeSeconds = 1.0f;

  std::string_view TypeName() const override { return "UIDroppedCost"; }

  // Shows num and destroys this object kLifeSeconds later.
  void PlayEffect(int num);

  eng::ui::Image* costImg = nullptr;
  eng::ui::Text* costNum = nullptr;

 protected:
  void Awake() override;
};

}  // namespace Ombrel
