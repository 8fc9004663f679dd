#include "framework/ui/ui_form_logic.h"

#include "engine/core/game_object.h"
#include "framework/log/log.h"

namespace fw {

const std::string& UIFormLogic::Name() const { return gameObject().name(); }

void UIFormLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("UI form '{0}' is not available.", Name());
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

void UIFormLogic::InternalSetVisible(bool visible) { gameObject().SetActive(visible); }

void UIFormLogic::OnInit(void* userData) { originalLayer_ = gameObject().layer(); }

void UIFormLogic::OnOpen(void* userData) {
  available_ = true;
  visible_ = gameObject().activeSelf();
  SetVisible(true);
}

void UIFormLogic::OnClose(bool isShutdown, void* userData) {
  gameObject().SetLayer(originalLayer_);
  SetVisible(false);
  available_ = false;
}

}  // namespace fw
