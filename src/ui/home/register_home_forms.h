#pragma once
// The template types of the home screens: "UIMainForm", "UIBattlePrepareForm",
// "UIMonsterInfoForm", "UISettingForm" and the cells "UIMonsterInfoCell", "UIMonsterStatCell".
namespace Ombrel {
void RegisterHomeForms();
}
