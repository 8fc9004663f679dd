/*
 * Writes a number into the object's text and schedules the object's own removal through a tween
 * sequence. Awake looks up the child widgets by name, and PlayEffect copes with a missing text.
 */
#include "ui/guide/ui_dropped_cost.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace Ombrel {

void UIDroppedCost::Awake() {
  if (eng::GameObject* img = gameObject().FindDeep("cost_img"))
    costImg = img->GetComponent<eng::ui::Image>();
  if (eng::GameObject* num = gameObject().FindDeep("cost_num"))
    costNum = num->GetComponent<eng::ui::Text>();
}

void UIDroppedCost::PlayEffect(int num) {
  if (costNum) costNum->SetText(std::to_string(num));
  auto* tweens = eng::TweenManager::Of(world());
  // Without a tween manager the number is still set, but no removal is scheduled.
  if (!tweens) return;
  // Something else may destroy the object during the wait, so the callback tests a Ref instead of
  // using this.
  eng::Ref<eng::GameObject> self(&gameObject());
  tweens->Sequence().SetTarget(&gameObject()).AppendInterval(kLifeSeconds).AppendCallback([self] {
    if (self) self->world().Destroy(self.Get());
  });
}

}  // namespace Ombrel
