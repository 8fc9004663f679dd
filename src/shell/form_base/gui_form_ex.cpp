/*
 * Ties event handlers and button listeners to a single opening of a form. Both gather while the
 * form is open, and OnClose drops them after the base class has stopped the fades, so a reused
 * instance starts its next opening with none.
 */
#include "shell/form_base/gui_form_ex.h"

#include <utility>

#include "base/subscriber/event_subscriber.h"
#include "engine/ui/button.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

void GuiFormEx::Subscribe(int id, const fw::EventHandler& handler) {
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(id, handler);
}

void GuiFormEx::UnSubscribe(int id, const fw::EventHandler& handler) {
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}

// Keeps the empty subscriber, so HasSubscriber stays true until the close.
void GuiFormEx::UnSubscribeAll() {
  if (eventSubscriber) eventSubscriber->UnSubscribeAll();
}

void GuiFormEx::ReleaseSubscriber() {
  if (!eventSubscriber) return;
  // Unsubscribed before the release, since the pool may hand the same object to another owner.
  eventSubscriber->UnSubscribeAll();
  fw::ReferencePool::Release(eventSubscriber);
  eventSubscriber = nullptr;
}

void GuiFormEx::AddButtonListener(eng::ui::Button* button, std::function<void()> action,
                                  bool playButtonSound) {
  if (!button) return;
  eng::Ref<GuiFormEx> self(this);
  button->onClick.AddListener([self, action = std::move(action), playButtonSound] {
    GuiFormEx* form = self.Get();
    // Once Close has begun IsOpen is false, so a click during the fade out is dropped although its
    // listener is still attached.
    if (!form || !form->IsOpen()) return;
    if (playButtonSound) SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Button);
    if (action) action();
  });
  listenedButtons_.emplace_back(button);
}

void GuiFormEx::OnClose(bool isShutdown, void* userData) {
  GuiForm::OnClose(isShutdown, userData);
  ReleaseSubscriber();
  // A button added twice is listed twice; the second pass finds nothing left to remove.
  for (auto& button : listenedButtons_)
    if (eng::ui::Button* b = button.Get()) b->onClick.RemoveAllListeners();
  listenedButtons_.clear();
}

}  // namespace Ombrel
