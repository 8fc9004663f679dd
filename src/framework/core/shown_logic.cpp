/*
 * Switches a component's game object on and off, but only between BeginShown and EndShown; outside
 * that span SetVisible just logs a warning.
 */
#include "framework/core/shown_logic.h"

#include "engine/core/game_object.h"
#include "framework/log/log.h"

namespace fw {

const std::string& ShownLogic::Name() const { return gameObject().name(); }

void ShownLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("{0} '{1}' is not available.", kind_, Name());
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

void ShownLogic::InternalSetVisible(bool visible) { gameObject().SetActive(visible); }

void ShownLogic::BeginShown() {
  available_ = true;
  visible_ = gameObject().activeSelf();
  SetVisible(true);
}

void ShownLogic::EndShown() {
  // Hidden while still available, because SetVisible refuses once available_ is false and the
  // object would stay active.
  SetVisible(false);
  available_ = false;
}

}  // namespace fw
