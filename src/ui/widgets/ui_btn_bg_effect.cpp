/*
 * Swaps a button's normal and pressed images on press and swaps them back through Restore, which
 * checks no button state, so a button made non-interactable while held still regains its normal
 * look.
 */
#include "ui/widgets/ui_btn_bg_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

namespace {

void MoveOnto(eng::GameObject* moved, eng::ui::Image* onto) {
  if (!moved || !onto) return;
  // Copies the local position, so the two objects line up only if their parents share the same
  // frame.
  moved->transform().SetLocalPosition(onto->gameObject().transform().localPosition());
}

}  // namespace

void UIBtnBgEffect::Awake() { btn = gameObject().GetComponent<eng::ui::Button>(); }

void UIBtnBgEffect::OnPointerDown(eng::ui::PointerEventData& e) {
  if (!btn || !btn->IsInteractable()) return;
  if (eng::ui::Image* base = btnBaseImg.Get()) base->gameObject().SetActive(false);
  if (eng::ui::Image* pressed = btnBg.Get()) pressed->gameObject().SetActive(true);
  MoveOnto(goInBtn.Get(), btnBg.Get());
}

void UIBtnBgEffect::Restore() {
  if (eng::ui::Image* base = btnBaseImg.Get()) base->gameObject().SetActive(true);
  if (eng::ui::Image* pressed = btnBg.Get()) pressed->gameObject().SetActive(false);
  MoveOnto(goInBtn.Get(), btnBaseImg.Get());
}

}  // namespace Ombrel
