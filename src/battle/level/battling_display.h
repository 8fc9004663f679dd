#pragma once
// The battle display as the battle sees it: the operations the controller calls on it. The display
// form implements it and announces itself with UIFormOpenedEventArgs; the controller keeps it only
// when the sender is a display that is alive now (every display registers itself for its life),
// so an event from any other sender, or from a display already gone, never becomes a reference.
#include <string>

#include "engine/core/math.h"

namespace Ombrel {

class IBattlingDisplay {
 public:
  IBattlingDisplay();
  virtual ~IBattlingDisplay();
  IBattlingDisplay(const IBattlingDisplay&) = delete;
  IBattlingDisplay& operator=(const IBattlingDisplay&) = delete;

  // Screen pixels (origin lower-left); z is 0 for touches.
  virtual void ShowCrossHair(eng::Vec2 screenPos) = 0;
  virtual void UpdateCrossHairPos(eng::Vec2 screenPos) = 0;
  virtual void HideCrossHair() = 0;
  virtual void FinishFocusFireGuide() = 0;
  virtual void UpdateProgressValue(float progress) = 0;
  virtual void UpdateCoinValue(int coins) = 0;
  virtual void UpdateExpValue(int level, float fraction) = 0;
  virtual void ShowBossCome() = 0;

  // The display that `sender` points at (an event's sender, as the display fired it), or null
  // when it is not a live display.
  static IBattlingDisplay* FromSender(void* sender);
  // The pointer a display passes as sender.
  void* AsSender() { return static_cast<void*>(this); }
};

}  // namespace Ombrel
