#include "shell/form_base/gui_form_ex.h"

#include "base/subscriber/event_subscriber.h"

namespace Ombrel {

void GuiFormEx::Subscribe(int id, const fw::EventHandler& handler) {
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(id, handler);
}

void GuiFormEx::UnSubscribe(int id, const fw::EventHandler& handler) {
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}

void GuiFormEx::UnSubscribeAll() {
  if (eventSubscriber) eventSubscriber->UnSubscribeAll();
}

void GuiFormEx::ReleaseSubscriber() {
  if (!eventSubscriber) return;
  eventSubscriber->UnSubscribeAll();
  fw::ReferencePool::Release(eventSubscriber);
  eventSubscriber = nullptr;
}

void GuiFormEx::OnClose(bool isShutdown, void* userData) {
  GuiForm::OnClose(isShutdown, userData);
  ReleaseSubscriber();
}

}  // namespace Ombrel
