#include "ui/battle/register_battle_forms.h"

#include "shell/form_base/register_form_base.h"
#include "ui/battle/ui_battle_pause_form.h"
#include "ui/battle/ui_battling_form.h"

namespace Ombrel {

void RegisterBattleForms() {
  RegisterFormType<UIBattlingForm>("UIBattlingForm");
  RegisterFormType<UIBattlePauseForm>("UIBattlePauseForm");
}

}  // namespace Ombrel
