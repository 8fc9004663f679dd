/*
 * Makes the home screens' forms and cells known by name, so that templates can create them. Forms
 * go through the shared RegisterFormType, while cells use the local RegisterCell, which stores a
 * small factory in the component registry. Registration has to come before the first template that
 * names one of these types is built.
 */
#include "ui/home/register_home_forms.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "engine/ui/rect_transform.h"
#include "shell/form_base/register_form_base.h"
#include "ui/home/ui_army_detail_info_form.h"
#include "ui/home/ui_army_form.h"
#include "ui/home/ui_battle_prepare_form.h"
#include "ui/home/ui_captain_detail_info_form.h"
#include "ui/home/ui_captain_form.h"
#include "ui/home/ui_main_form.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/home/ui_setting_form.h"

namespace Ombrel {

namespace {
// The factory captures nothing; the component class is fixed by T, so each call of RegisterCell
// makes a factory of its own. The empty list given to OnlyKnown means that a cell declares no
// template fields: its widgets are found in code instead. RectTransform::Of is called for its
// effect on the object, as its result is not used.
template <class T>
void RegisterCell(const char* typeName) {
  eng::ComponentRegistry::Register(typeName,
                                   [](eng::GameObject& o, const nlohmann::json& f,
                                      eng::TemplateContext& ctx) -> eng::Component* {
                                     eng::fields::OnlyKnown(f, {}, ctx);
                                     eng::ui::RectTransform::Of(o);
                                     return o.AddComponent<T>();
                                   });
}
}  // namespace

// The string is the type name a template uses, and here it equals the class name. Renaming a class
// does not change the string, but changing the string breaks the templates that use it.
void RegisterHomeForms() {
  RegisterFormType<UIMainForm>("UIMainForm");
  RegisterFormType<UIBattlePrepareForm>("UIBattlePrepareForm");
  RegisterFormType<UIMonsterInfoForm>("UIMonsterInfoForm");
  RegisterFormType<UISettingForm>("UISettingForm");
  RegisterCell<UIMonsterInfoCell>("UIMonsterInfoCell");
  RegisterCell<UIMonsterStatCell>("UIMonsterStatCell");
  RegisterFormType<UIArmyForm>("UIArmyForm");
  RegisterFormType<UIArmyDetailInfoForm>("UIArmyDetailInfoForm");
  RegisterFormType<UICaptainForm>("UICaptainForm");
  RegisterFormType<UICaptainDetailInfoForm>("UICaptainDetailInfoForm");
  RegisterCell<UIArmyCardCell>("UIArmyCardCell");
  RegisterCell<UIArmyDetailSkillCell>("UIArmyDetailSkillCell");
  RegisterCell<UICaptainSkillLineCell>("UICaptainSkillLineCell");
  RegisterCell<UICaptainSkillNodeCell>("UICaptainSkillNodeCell");
  // The popup is registered like a cell, as a plain component without template fields, and not as
  // a form.
  RegisterCell<UICaptainSkillPopup>("UICaptainSkillPopup");
  RegisterCell<UICaptainAttributeCell>("UICaptainAttributeCell");
  RegisterCell<UICaptainEntryCell>("UICaptainEntryCell");
}

}  // namespace Ombrel
