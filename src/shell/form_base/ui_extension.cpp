/*
 * Opens, finds and closes forms by numeric id, and builds the step sequences that move a value
 * over time. An id is first turned into its data row, which supplies the asset path, group name
 * and flags; the form manager itself is then asked by asset path. The enum overloads cast and
 * forward to the int ones, and the overloads without a manager pass GameEntry::UI. Absent data, a
 * null manager or an unknown group ends in an empty result, not a crash.
 */
#include "shell/form_base/ui_extension.h"

#include <algorithm>
#include <memory>

#include "base/data_module/data_component.h"
#include "data/stores/data_ui.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "framework/log/log.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/gui_form.h"

namespace Ombrel {

namespace {

// Null when the data component, its form store or the row is absent, so callers need just one
// check.
Data::UIData* FindUIData(int uiFormId) {
  if (!GameEntry::Data) return nullptr;
  Data::DataUI* dataUI = GameEntry::Data->GetData<Data::DataUI>();
  return dataUI ? dataUI->GetUIData(uiFormId) : nullptr;
}

// Also null for a form whose logic is not a GuiForm, so GetUIForm can return nullptr where
// HasUIForm says true.
GuiForm* LogicOf(fw::UIForm* form) {
  return form ? dynamic_cast<GuiForm*>(form->Logic()) : nullptr;
}

// One value moved towards a target over frames: the first step remembers where it starts.
template <class Get, class Set>
StepSequence Approach(Get get, Set set, float target, float duration) {
  struct State {
    bool started = false;
    float t = 0;
    float from = 0;
  };
  // Shared because a StepSequence is a std::function and may be copied; the copies then advance
  // one common progress.
  auto state = std::make_shared<State>();
  return [state, get, set, target, duration](float deltaTime) {
    if (!state->started) {
      state->started = true;
      // Read at the first step and not when the sequence is made, so changes to the value in
      // between are taken into account.
      state->from = get();
    }
    // Time is tested before it is added, so the end comes one step after the target is reached.
    // From 0 to 1 over 0.5 s, a first step of 0 and then frames of 0.2 s give 0, 0.4, 0.8 and 1
    // (0.6 / 0.5 clamped), and the next step returns true. A duration of 0 skips this branch, so
    // nothing is divided by zero and the first step finishes.
    if (duration > state->t) {
      state->t += deltaTime;
      set(state->from + (target - state->from) * std::clamp(state->t / duration, 0.0f, 1.0f));
      return false;
    }
    set(target);
    return true;
  };
}

}  // namespace

std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, EnumUIForm uiFormId,
                                           void* userData) {
  return OpenUIForm(uiComponent, static_cast<int>(uiFormId), userData);
}

std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, int uiFormId,
                                           void* userData) {
  Data::UIData* uiData = FindUIData(uiFormId);
  if (!uiData) {
    fw::Log::Warning("Can not load UI form '{0}' from data table.", uiFormId);
    return std::nullopt;
  }
  if (!uiComponent) {
    fw::Log::Warning("Can not open UI form '{0}': there is no form manager.", uiFormId);
    return std::nullopt;
  }
  const std::string& assetPath = uiData->AssetPath();
  // A form still loading counts as present, so two quick requests for a single-instance form do
  // not open it twice. The refused request returns nullopt without a warning.
  if (!uiData->AllowMultiInstance() &&
      (uiComponent->IsLoadingUIForm(assetPath) || uiComponent->HasUIForm(assetPath)))
    return std::nullopt;
  return uiComponent->OpenUIForm(assetPath, uiData->UIGroupData()->Name(), kOpenPriority,
                                 uiData->PauseCoveredUIForm(), userData);
}

std::optional<int> UIExtension::OpenUIForm(EnumUIForm uiFormId, void* userData) {
  return OpenUIForm(GameEntry::UI, uiFormId, userData);
}

std::optional<int> UIExtension::OpenUIForm(int uiFormId, void* userData) {
  return OpenUIForm(GameEntry::UI, uiFormId, userData);
}

// Closes without a fade. GuiForm::Close calls this itself once its fade is over, so a caller who
// wants the fade starts there.
void UIExtension::CloseUIForm(fw::UIComponent* uiComponent, GuiForm* uiForm) {
  if (!uiComponent || !uiForm) return;
  uiComponent->CloseUIForm(uiForm->UIForm());
}

StepSequence UIExtension::FadeToAlpha(eng::ui::CanvasGroup* canvasGroup, float alpha,
                                      float duration) {
  // The Ref lets the sequence outlive the group: with the group gone, steps read 0 and write
  // nothing, yet the sequence still runs out its duration and ends.
  eng::Ref<eng::ui::CanvasGroup> group(canvasGroup);
  return Approach([group] { return group ? group->alpha : 0.0f; },
                  [group](float a) {
                    if (group) group->alpha = a;
                  },
                  alpha, duration);
}

StepSequence UIExtension::SmoothValue(eng::ui::Slider* slider, float value, float duration) {
  // Guarded like the group in FadeToAlpha, so a slider destroyed midway is simply no longer
  // written to.
  eng::Ref<eng::ui::Slider> target(slider);
  return Approach([target] { return target ? target->value() : 0.0f; },
                  [target](float v) {
                    if (target) target->SetValue(v);
                  },
                  value, duration);
}

bool UIExtension::HasUIForm(fw::UIComponent* uiComponent, int uiFormId,
                            const std::string& uiGroupName) {
  Data::UIData* uiData = FindUIData(uiFormId);
  if (!uiData || !uiComponent) return false;
  // An empty group name asks the whole manager; a given one limits the search to that group, and a
  // name that matches no group gives false.
  if (uiGroupName.empty()) return uiComponent->HasUIForm(uiData->AssetPath());
  fw::UIGroup* group = uiComponent->GetUIGroup(uiGroupName);
  return group && group->HasUIForm(uiData->AssetPath());
}

bool UIExtension::HasUIForm(fw::UIComponent* uiComponent, EnumUIForm uiFormId,
                            const std::string& uiGroupName) {
  return HasUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

GuiForm* UIExtension::GetUIForm(fw::UIComponent* uiComponent, int uiFormId,
                                const std::string& uiGroupName) {
  Data::UIData* uiData = FindUIData(uiFormId);
  if (!uiData || !uiComponent) return nullptr;
  if (uiGroupName.empty()) return LogicOf(uiComponent->GetUIForm(uiData->AssetPath()));
  fw::UIGroup* group = uiComponent->GetUIGroup(uiGroupName);
  return group ? LogicOf(group->GetUIForm(uiData->AssetPath())) : nullptr;
}

GuiForm* UIExtension::GetUIForm(fw::UIComponent* uiComponent, EnumUIForm uiFormId,
                                const std::string& uiGroupName) {
  return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

bool UIExtension::HasUIFormsActive(fw::UIComponent* uiComponent,
                                   const std::vector<EnumUIForm>& uiFormIds) {
  // Stops at the first id found; an empty list gives false.
  return std::any_of(uiFormIds.begin(), uiFormIds.end(),
                     [&](EnumUIForm id) { return HasUIForm(uiComponent, id); });
}

int UIExtension::UIFormsCount(fw::UIComponent* uiComponent) {
  if (!uiComponent) return 0;
  int count = 0;
  for (fw::UIGroup* group : uiComponent->GetAllUIGroups()) count += group->UIFormCount();
  return count;
}

void UIExtension::CloseDownloadForm(fw::UIComponent* uiComponent) {
  // The form may have been closed by other means since its id was kept, so the manager is asked
  // first. The id is forgotten in either case, which makes a second call do nothing.
  if (downloadFormId && uiComponent && uiComponent->HasUIForm(*downloadFormId))
    uiComponent->CloseUIForm(*downloadFormId);
  downloadFormId.reset();
}

}  // namespace Ombrel
