/*
 * Connects the two start-up forms to the template system and builds them from the built-in
 * documents. Registration supplies a factory for each form, which adds the component and wires its
 * references, and also names the agreement form's click actions. CreateFromTemplate then
 * instantiates a document held by BuiltinDataComponent, so the components and actions it names
 * must be registered first.
 */
#include "shell/procedures/forms/startup_forms.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_instantiator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_actions.h"
#include "framework/log/log.h"
#include "framework/resource/resource_asset_provider.h"
#include "shell/procedures/forms/ui_agreement_form.h"
#include "shell/procedures/forms/ui_update_resource_form.h"

namespace Ombrel {

namespace {

// The member pointer is captured by value because the action runs long after this call returns.
// The cast is unchecked: the component passed in must really be a UIAgreementForm, which is the
// type name the action is registered under.
void RegisterAgreementAction(const char* method, void (UIAgreementForm::*action)()) {
  eng::ui::UiActions::Register("UIAgreementForm", method, [action](eng::Component& c) {
    (static_cast<UIAgreementForm&>(c).*action)();
  });
}

}  // namespace

void RegisterStartupFormComponents() {
  using nlohmann::json;
  eng::ComponentRegistry::Register(
      "UIUpdateResourceForm", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        eng::ui::RectTransform::Of(o);
        auto* form = o.AddComponent<UIUpdateResourceForm>();
        // The callback keeps a Ref instead of the raw pointer and tests it, so a slider resolved
        // after the form is gone is not written into a dead object.
        eng::Ref<UIUpdateResourceForm> self(form);
        read.ReferenceComponent<eng::ui::Slider>("progressSlider", [self](eng::ui::Slider& s) {
          if (self) self->m_ProgressSlider = &s;
        });
        return form;
      });
  eng::ComponentRegistry::Register(
      "UIAgreementForm", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        eng::ui::RectTransform::Of(o);
        auto* form = o.AddComponent<UIAgreementForm>();
        // The two URLs are plain values and are read straight into the form, while the references
        // below are delivered through callbacks. Code that uses des or the buttons must not assume
        // they are set as soon as the factory returns.
        read("termsServiceUrl", form->termsServiceUrl);
        read("privacyPolicyUrl", form->privacyPolicyUrl);
        eng::Ref<UIAgreementForm> self(form);
        read.ReferenceComponent<eng::ui::Text>("des", [self](eng::ui::Text& t) {
          if (self) self->des = &t;
        });
        read.ReferenceComponent<eng::ui::Button>("btnYes", [self](eng::ui::Button& b) {
          if (self) self->btnYes = &b;
        });
        read.ReferenceComponent<eng::ui::Button>("btnCancel", [self](eng::ui::Button& b) {
          if (self) self->btnCancel = &b;
        });
        return form;
      });
  // The strings are the names by which templates refer to these methods, so renaming a method here
  // also means updating the templates that use it.
  RegisterAgreementAction("OnYesButtonClick", &UIAgreementForm::OnYesButtonClick);
  RegisterAgreementAction("OnCancelButtonClick", &UIAgreementForm::OnCancelButtonClick);
  RegisterAgreementAction("OnTermsService", &UIAgreementForm::OnTermsService);
  RegisterAgreementAction("OnPrivacyPolicy", &UIAgreementForm::OnPrivacyPolicy);
}

eng::GameObject* CreateFromTemplate(const BuiltinDataComponent::TemplateRef& ref, eng::World& world,
                                    eng::Scene* scene) {
  // A null document means that the scene named no template or that its lookup failed; in the first
  // case the path in the message is empty.
  if (!ref.document) {
    fw::Log::Error("The built-in data holds no template '{0}'.", ref.assetPath);
    return nullptr;
  }
  eng::TemplateInstantiator instantiator(world, fw::DefaultAssetProvider());
  // The null argument leaves the new root without a parent; scene says where it goes. The path is
  // passed along with the document, which is already in memory.
  eng::InstantiateResult made =
      instantiator.InstantiateDocument(*ref.document, ref.assetPath, nullptr, scene);
  // Both failures are logged here and return null, so the caller must test the result but need not
  // log it again.
  if (!made) {
    fw::Log::Error("Can not build '{0}': {1}", ref.assetPath, made.ErrorText());
    return nullptr;
  }
  return made.root;
}

}  // namespace Ombrel
