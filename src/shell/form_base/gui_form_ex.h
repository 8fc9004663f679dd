#pragma once
// The form base every game form derives from: a GuiForm with an event subscriber made on the first
// subscription and dropped at every close (all its handlers unsubscribed, the subscriber back in
// the pool). A form therefore subscribes its events in OnOpen and never unsubscribes them itself.
// In the same way it adds its buttons' listeners in OnOpen and removes them in OnClose, so a click
// runs its handler once however often the manager hands out the same instance; AddButtonListener
// does both halves: the button sound (32) first, then the action, and every listener of the
// buttons it was given removed at the close.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "framework/event/event_handler.h"
#include "shell/form_base/gui_form.h"

namespace eng::ui {
class Button;
}

namespace Ombrel {

class EventSubscriber;

class GuiFormEx : public GuiForm {
 public:
  std::string_view TypeName() const override { return "GuiFormEx"; }

  void Subscribe(int id, const fw::EventHandler& handler);
  void UnSubscribe(int id, const fw::EventHandler& handler);
  void UnSubscribeAll();
  // Handlers subscribed through this form and not yet dropped.
  bool HasSubscriber() const { return eventSubscriber != nullptr; }
  // Adds a click handler for this opening (call it in OnOpen): Sound_UI_Button first unless the
  // button has a sound rule of its own, then the action, only while the form is open.
  void AddButtonListener(eng::ui::Button* button, std::function<void()> action,
                         bool playButtonSound = true);

  void OnClose(bool isShutdown, void* userData) override;

 private:
  void ReleaseSubscriber();
  EventSubscriber* eventSubscriber = nullptr;
  std::vector<eng::Ref<eng::ui::Button>> listenedButtons_;
};

}  // namespace Ombrel
