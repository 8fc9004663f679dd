/*
 * Turns the battle's requests for forms into UIExtension::OpenUIForm calls. Arguments are packed
 * into the parameter object of the form being opened; the guide form has none.
 * InstallGameBattleForms hands a shared instance to BattleForms, so the battle can work with the
 * IBattleForms interface and needn't include any form.
 */
#include "ui/battle/battle_forms_opener.h"

#include <memory>

#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"

namespace Ombrel {

void GameBattleForms::OpenMainForm(LevelControl* levelControl) {
  UIExtension::OpenUIForm(EnumUIForm::UIMainForm, UIMainParam::Create(levelControl));
}

void GameBattleForms::OpenGuideForm() { UIExtension::OpenUIForm(EnumUIForm::UIGuideForm); }

void GameBattleForms::OpenSelectBuffForm(const std::vector<Data::BuffData*>& offer) {
  UIExtension::OpenUIForm(EnumUIForm::UIBattleSelectBuffForm, UIBattleSelectBuffParam::Create(offer));
}

void GameBattleForms::OpenSettlementForm(bool isWin, const Data::StageData* stage, int gainedCoins) {
  // The settlement form only reads the stage.
  UIExtension::OpenUIForm(EnumUIForm::UISettlementForm,
                          UISettlementParam::Create(isWin, const_cast<Data::StageData*>(stage), gainedCoins));
}

void InstallGameBattleForms() { BattleForms::Install(std::make_shared<GameBattleForms>()); }

}  // namespace Ombrel
