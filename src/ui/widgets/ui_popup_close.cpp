/*
 * Checks each frame's presses against the popup and hides it at the first one outside.
 */
#include "ui/widgets/ui_popup_close.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

bool UIPopupClose::PressIsInside(eng::Vec2 screenPoint) const {
  auto* ui = world().Service<eng::ui::UiSystem>();
  eng::GameObject* hit = ui ? ui->RaycastTopmost(screenPoint) : nullptr;
  // Only the topmost object counts, so a press on something covering the popup is outside.
  return hit && (hit == &gameObject() || hit->IsChildOf(&gameObject()));
}

void UIPopupClose::Update(float) {
  const eng::Input* input = world().Service<eng::Input>();
  if (!input) return;
  for (const eng::PointerEvent& e : input->events()) {
    if (e.phase != eng::PointerPhase::Down) continue;
    isPointerInside = PressIsInside(e.position);
    if (isPointerInside) continue;
    gameObject().SetActive(false);
    SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Popover);
    // The popup is already hidden; going on could play the sound again for a second press.
    return;
  }
}

}  // namespace Ombrel
