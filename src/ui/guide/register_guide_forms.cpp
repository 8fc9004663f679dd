/*
 * Registers the tutorial mask component and then the guide form that goes with it.
 */
#include "ui/guide/register_guide_forms.h"

#include "shell/form_base/register_form_base.h"
#include "ui/guide/guide_hollow_out.h"
#include "ui/guide/ui_guide_form.h"

namespace Ombrel {

void RegisterGuideForms() {
  RegisterGuideHollowOut();
  RegisterFormType<UIGuideForm>("UIGuideForm");
}

}  // namespace Ombrel
