#pragma once
// Opening forms by their id through the UI form table, and the form helpers every form shares.
//   UIExtension::OpenUIForm(GameEntry::UI, EnumUIForm::UISettlementForm,
//                           UISettlementParam::Create(isWin, stage, coins));
// An id without a row logs "Can not load UI form '{0}' from data table."; a second open of a
// single-instance form that is loading or open is ignored; both give no serial id.
#include <optional>
#include <string>
#include <vector>

#include "base/events/game_enums.h"
#include "shell/form_base/step_sequence.h"

namespace fw {
class UIComponent;
}
namespace eng::ui {
class CanvasGroup;
class Slider;
}  // namespace eng::ui

namespace Ombrel {

class GuiForm;

class UIExtension {
 public:
  static constexpr int kOpenPriority = 50;

  // The serial id of the form opened (it finishes opening on a later frame when its template
  // still loads), or nothing.
  static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, EnumUIForm uiFormId,
                                       void* userData = nullptr);
  static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, int uiFormId,
                                       void* userData = nullptr);
  // The same through the game's form manager (GameEntry::UI).
  static std::optional<int> OpenUIForm(EnumUIForm uiFormId, void* userData = nullptr);
  static std::optional<int> OpenUIForm(int uiFormId, void* userData = nullptr);
  // Closes the open form that this form logic belongs to.
  static void CloseUIForm(fw::UIComponent* uiComponent, GuiForm* uiForm);

  // A sequence that takes the group's alpha to alpha over duration seconds (at once for 0).
  static StepSequence FadeToAlpha(eng::ui::CanvasGroup* canvasGroup, float alpha, float duration);
  static StepSequence SmoothValue(eng::ui::Slider* slider, float value, float duration);

  // With an empty group name: whether a form of the id's template is open anywhere.
  static bool HasUIForm(fw::UIComponent* uiComponent, int uiFormId,
                        const std::string& uiGroupName = "");
  static bool HasUIForm(fw::UIComponent* uiComponent, EnumUIForm uiFormId,
                        const std::string& uiGroupName = "");
  static GuiForm* GetUIForm(fw::UIComponent* uiComponent, int uiFormId,
                            const std::string& uiGroupName = "");
  static GuiForm* GetUIForm(fw::UIComponent* uiComponent, EnumUIForm uiFormId,
                            const std::string& uiGroupName = "");
  static bool HasUIFormsActive(fw::UIComponent* uiComponent,
                               const std::vector<EnumUIForm>& uiFormIds);
  static int UIFormsCount(fw::UIComponent* uiComponent);
  static void OpenDownloadForm(fw::UIComponent* uiComponent, void* userData) {}
  static void CloseDownloadForm(fw::UIComponent* uiComponent);

 private:
  static inline std::optional<int> downloadFormId;
};

}  // namespace Ombrel
