/*
 * Ties the template type name "UIItemsFlyForm" to the form class of that name.
 */
#include "ui/rewards/reward_forms.h"

#include "shell/form_base/register_form_base.h"
#include "ui/rewards/ui_items_fly_form.h"

namespace Ombrel {

void RegisterRewardForms() { RegisterFormType<UIItemsFlyForm>("UIItemsFlyForm"); }

}  // namespace Ombrel
