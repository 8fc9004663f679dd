#pragma once
// The first-run agreement: a scene object made from the built-in data's template (not a UI form).
// Accept sets the "Agreement" setting; Cancel quits; the two link buttons and the links in the
// description open the terms of use and the privacy policy in the browser (http and https only,
// through the platform's URL opener).
#include <string>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIAgreementForm : public eng::Component, public eng::ui::IPointerClickHandler {
 public:
  static constexpr const char* kAgreementSetting = "Agreement";

  std::string_view TypeName() const override { return "UIAgreementForm"; }

  // Set on the template.
  eng::ui::Text* des = nullptr;
  eng::ui::Button* btnYes = nullptr;
  eng::ui::Button* btnCancel = nullptr;
  std::string termsServiceUrl;
  std::string privacyPolicyUrl;

  // Found by child name when the object is made.
  eng::ui::Text* titleText = nullptr;
  eng::ui::Text* acceptText = nullptr;
  eng::ui::Text* termsServiceText = nullptr;
  eng::ui::Text* privacyPolicyText = nullptr;
  eng::GameObject* accept = nullptr;
  eng::GameObject* termsService = nullptr;
  eng::GameObject* privacyPolicy = nullptr;

  void SetLanguage();
  void OnYesButtonClick();
  void OnCancelButtonClick();
  void OnTermsService();
  void OnPrivacyPolicy();
  void OnPointerClick(eng::ui::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override { SetLanguage(); }

 private:
  void OpenUrl(const std::string& url);
};

}  // namespace Ombrel
