/*
 * Fills the agreement form's labels with words by number and turns its clicks into a saved
 * setting, a quit or an opened address. Awake has to run before SetLanguage, which writes to the
 * labels Awake found. Accepting does not remove the form here: the preload procedure polls the
 * saved setting and destroys the object.
 */
#include "shell/procedures/forms/ui_agreement_form.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/url_opener.h"
#include "engine/ui/text.h"
#include "framework/core/framework_module.h"
#include "framework/localization/localization_package.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "shell/procedures/forms/application_quit.h"

namespace Ombrel {

namespace {
// The text of an object's label child (the first text below it).
eng::ui::Text* LabelOf(eng::GameObject* object) {
  return object ? object->GetComponentInChildren<eng::ui::Text>(true) : nullptr;
}
}  // namespace

void UIAgreementForm::Awake() {
  eng::GameObject& root = gameObject();
  // A child that is not found leaves its pointers null, and SetLanguage passes over null labels.
  if (eng::GameObject* title = root.FindDeep("title"))
    titleText = title->GetComponent<eng::ui::Text>();
  accept = root.FindDeep("Accept");
  termsService = root.FindDeep("TermsService");
  privacyPolicy = root.FindDeep("PrivacyPolicy");
  acceptText = LabelOf(accept);
  termsServiceText = LabelOf(termsService);
  privacyPolicyText = LabelOf(privacyPolicy);
}

void UIAgreementForm::SetLanguage() {
  fw::LocalizationPackage& words = fw::LocalizationPackage::Instance();
  // Each label is paired with its word number; des comes from the template, the other four from
  // Awake.
  const std::pair<eng::ui::Text*, int> texts[] = {{titleText, 509},
                                                  {des, 510},
                                                  {acceptText, 511},
                                                  {termsServiceText, 512},
                                                  {privacyPolicyText, 513}};
  for (auto [text, wordId] : texts)
    if (text) text->SetText(words.GetWord(wordId));
}

void UIAgreementForm::OnYesButtonClick() {
  fw::SettingManager& settings = fw::ModuleRegistry::Get<fw::SettingManager>();
  // ProcedurePreload reads this same key at its updates, with false as the default, and goes on
  // once it is true.
  settings.SetBool(kAgreementSetting, true);
  // Saved at once, so an acceptance is never lost to a quit before the next settings save.
  settings.Save();
}

void UIAgreementForm::OnCancelButtonClick() { ApplicationQuit::Quit(); }

void UIAgreementForm::OnTermsService() { OpenUrl(termsServiceUrl); }
void UIAgreementForm::OnPrivacyPolicy() { OpenUrl(privacyPolicyUrl); }

void UIAgreementForm::OnPointerClick(eng::ui::PointerEventData& e) {
  if (!des) return;
  // An empty result counts as no link under the pointer, so a click on plain text opens nothing.
  std::string link = des->FindLinkAt(e.position);
  if (!link.empty()) OpenUrl(link);
}

void UIAgreementForm::OpenUrl(const std::string& url) {
  eng::UrlOpener* opener = world().Service<eng::UrlOpener>();
  // Neither failure reaches the caller; both end in a warning and the form stays as it was.
  if (!opener) {
    fw::Log::Warning("No browser to open '{0}'.", url);
    return;
  }
  if (!opener->Open(url)) fw::Log::Warning("Can not open '{0}'.", url);
}

}  // namespace Ombrel
