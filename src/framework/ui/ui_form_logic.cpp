/*
 * Remembers the object's layer at init and restores it on close, before EndShown ends what
 * BeginShown started.
 */
#include "framework/ui/ui_form_logic.h"

#include "engine/core/game_object.h"
#include "framework/log/log.h"

namespace fw {

void UIFormLogic::OnInit(void* userData) { originalLayer_ = gameObject().layer(); }

void UIFormLogic::OnOpen(void* userData) { BeginShown(); }

void UIFormLogic::OnClose(bool isShutdown, void* userData) {
  gameObject().SetLayer(originalLayer_);
  EndShown();
}

}  // namespace fw
