/*
 * Sets up a form's root object at init, fades it through its canvas group and moves its canvases
 * with the group's depth. Opening and resuming start a fade in; Close starts a fade out whose last
 * step hands the form to UIExtension::CloseUIForm. closing_ joins these paths: Close sets it,
 * OnResume heeds it, and OnOpen and OnClose clear it for the next use of the instance. OnInit has
 * to come first, because the other methods work on the canvas and group it stores.
 */
#include "shell/form_base/gui_form.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/log/log.h"
#include "framework/ui/ui_form.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_extension.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {

template <class T>
T* GetOrAdd(eng::GameObject& o) {
  if (T* c = o.GetComponent<T>()) return c;
  return o.AddComponent<T>();
}

}  // namespace

void StretchOverParent(eng::ui::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
}

int GuiForm::Depth() const { return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0; }

void GuiForm::OnInit(void* userData) {
  fw::UIFormLogic::OnInit(userData);
  m_CachedCanvas = GetOrAdd<eng::ui::Canvas>(gameObject());
  m_CachedCanvas->SetOverrideSorting(true);
  // Read before OnDepthChanged has moved the canvas, so it is the template's own order, which each
  // later depth sum adds back.
  originalDepth_ = m_CachedCanvas->sortingOrder();
  m_CanvasGroup = GetOrAdd<eng::ui::CanvasGroup>(gameObject());
  StretchOverParent(eng::ui::RectTransform::Of(gameObject()));
  GetOrAdd<eng::ui::GraphicRaycaster>(gameObject());
}

// FadeToAlpha takes its start value from the group at its first step, so alpha is zeroed before
// that. With FadeTime 0 the first step, run inside StartSequence, already sets alpha to 1.
void GuiForm::FadeIn() {
  if (!m_CanvasGroup) return;
  m_CanvasGroup->alpha = 0;
  StopAllSequences();
  StartSequence(UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime));
}

void GuiForm::SetTakesInput(bool takes) {
  if (!m_CanvasGroup) return;
  m_CanvasGroup->interactable = takes;
  m_CanvasGroup->blocksRaycasts = takes;
}

void GuiForm::OnOpen(void* userData) {
  fw::UIFormLogic::OnOpen(userData);
  closing_ = false;
  SetTakesInput(true);
  FadeIn();
}

void GuiForm::OnResume() {
  fw::UIFormLogic::OnResume();
  if (closing_) return;  // a close begun in OnOpen (or while paused) goes on
  FadeIn();
}

void GuiForm::OnClose(bool isShutdown, void* userData) {
  StopAllSequences();
  closing_ = false;
  fw::UIFormLogic::OnClose(isShutdown, userData);
}

void GuiForm::Close(bool ignoreFade) {
  if (!Available()) {
    fw::Log::Warning("Can not close UI form '{0}': it is already closed.", gameObject().name());
    return;
  }
  // Drops a fade in that is still running, which would otherwise write alpha against the fade out.
  StopAllSequences();
  closing_ = true;
  SetTakesInput(false);
  // A hidden form (paused under another) runs no frames, so its fade would never end: at once.
  if (ignoreFade || !gameObject().activeInHierarchy()) {
    UIExtension::CloseUIForm(GameEntry::UI, this);
    return;
  }
  StartSequence(CloseCo(FadeTime));
}

StepSequence GuiForm::CloseCo(float duration) {
  // First the fade (a nested sequence, stepped here until it ends), then the close on the step
  // after.
  struct State {
    StepSequence fade;
    bool faded = false;
  };
  auto state = std::make_shared<State>();
  // Held as a Ref because the form may be destroyed between two steps; the sequence then just
  // ends.
  eng::Ref<GuiForm> self(this);
  return [state, self, duration](float deltaTime) {
    GuiForm* form = self.Get();
    if (!form) return true;
    if (!state->fade) {
      state->fade = UIExtension::FadeToAlpha(form->m_CanvasGroup, 0, duration);
      state->faded = state->fade(deltaTime);
      // Not finished even if the fade is: with duration 0 alpha drops to 0 inside Close(), and the
      // form closes on the next Update.
      return false;
    }
    if (!state->faded) {
      state->faded = state->fade(deltaTime);
      return false;
    }
    UIExtension::CloseUIForm(GameEntry::UI, form);
    return true;
  };
}

void GuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  int oldDepth = Depth();
  fw::UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  gameObject().GetComponentsInChildren(m_CachedCanvasContainer, true);
  // Moving by a difference keeps nested canvases at their distance from the form's. With original
  // depth 5, group depth 2 and place 3, the first delta is 500 - 5 + 5 = 500, so 5 becomes 505 and
  // a nested 7 becomes 507. A move to place 1 then gives 300 - 505 + 5 = -200, so 305 and 307.
  int delta = DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup - oldDepth + originalDepth_;
  for (eng::ui::Canvas* canvas : m_CachedCanvasContainer)
    canvas->SetSortingOrder(canvas->sortingOrder() + delta);
  m_CachedCanvasContainer.clear();
}

void GuiForm::PlayUISound(int uiSoundId) { SoundExtension::PlaySound(GameEntry::Sound, uiSoundId); }

void GuiForm::SetMainFont(eng::FontPtr font) {
  if (!font) {
    fw::Log::Error("Main font is invalid.");
    return;
  }
  s_MainFont = std::move(font);
}

}  // namespace Ombrel
