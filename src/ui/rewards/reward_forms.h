#pragma once
// The reward forms' template types: {"type": "UIItemsFlyForm"} on a form's root.
namespace Ombrel {

void RegisterRewardForms();

}  // namespace Ombrel
