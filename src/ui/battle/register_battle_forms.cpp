/*
 * Ties the type names used in templates to the battle's form and cell classes. The text is what a
 * template is matched by, so renaming a class doesn't require changing it, but changing the text
 * means changing the templates that use it.
 */
#include "ui/battle/register_battle_forms.h"

#include "shell/form_base/register_form_base.h"
#include "ui/battle/ui_battle_gained_buff_form.h"
#include "ui/battle/ui_battle_pause_form.h"
#include "ui/battle/ui_battle_select_buff_form.h"
#include "ui/battle/ui_battling_form.h"
#include "ui/battle/ui_settlement_form.h"

namespace Ombrel {

void RegisterBattleForms() {
  RegisterFormType<UIBattlingForm>("UIBattlingForm");
  RegisterFormType<UIBattlePauseForm>("UIBattlePauseForm");
  RegisterFormType<UIBattleSelectBuffForm>("UIBattleSelectBuffForm");
  RegisterFormType<UIBattleGainedBuffForm>("UIBattleGainedBuffForm");
  RegisterFormType<UISettlementForm>("UISettlementForm");
  // The cells are plain components without fields, made the same way.
  RegisterFormType<UIBattleSelectBuffCell>("UIBattleSelectBuffCell");
  RegisterFormType<UIBattleGainedBuffCell>("UIBattleGainedBuffCell");
}

}  // namespace Ombrel
