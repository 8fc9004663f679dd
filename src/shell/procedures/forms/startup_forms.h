#pragma once
// The two start-up screens of the built-in data (loading screen, agreement form): their component
// types for templates, the agreement form's click actions, and making one from its template.
#include "shell/procedures/builtin/builtin_data_component.h"

namespace eng {
class GameObject;
class Scene;
class World;
}  // namespace eng

namespace Ombrel {

// Template types "UIUpdateResourceForm" {"progressSlider": node with a Slider} and
// "UIAgreementForm" {"des": node with a Text, "btnYes" / "btnCancel": nodes with a Button,
// "termsServiceUrl", "privacyPolicyUrl"}, and the actions "UIAgreementForm" "OnYesButtonClick",
// "OnCancelButtonClick", "OnTermsService", "OnPrivacyPolicy". Safe to call again.
void RegisterStartupFormComponents();

// A new root object of scene made from the template; null (logged) when the built-in data holds
// no such template or it can not be built.
eng::GameObject* CreateFromTemplate(const BuiltinDataComponent::TemplateRef& ref, eng::World& world,
                                    eng::Scene* scene);

}  // namespace Ombrel
