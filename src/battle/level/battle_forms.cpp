/*
 * Routes the battle's requests to open forms through one replaceable implementation. Callers go
 * through BattleForms::Get, which uses the installed forms or, when there are none, the game's
 * own.
 */
#include "battle/level/battle_forms.h"

#include <utility>

#include "base/events/game_enums.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"

namespace Ombrel {

namespace {
// The game's forms, opened by id through the form table with their open parameters.
class GameForms final : public IBattleForms {
 public:
  void OpenMainForm(LevelControl* levelControl) override {
    UIExtension::OpenUIForm(EnumUIForm::UIMainForm, UIMainParam::Create(levelControl));
  }
  void OpenGuideForm() override { UIExtension::OpenUIForm(EnumUIForm::UIGuideForm); }
  void OpenSelectBuffForm(const std::vector<Data::BuffData*>& offer) override {
    UIExtension::OpenUIForm(EnumUIForm::UIBattleSelectBuffForm,
                            UIBattleSelectBuffParam::Create(offer));
  }
  void OpenSettlementForm(bool isWin, const Data::StageData* stage, int gainedCoins) override {
    UIExtension::OpenUIForm(EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(isWin, stage, gainedCoins));
  }
};

std::shared_ptr<IBattleForms>& Current() {
  static std::shared_ptr<IBattleForms> forms;
  return forms;
}
}  // namespace

// Returns the forms installed before, so a caller can put them back later. Installing null brings
// back the game's forms.
std::shared_ptr<IBattleForms> BattleForms::Install(std::shared_ptr<IBattleForms> forms) {
  return std::exchange(Current(), std::move(forms));
}

// The reference does not own the forms: a later Install may release them, so call Get for each use
// and do not store the result.
IBattleForms& BattleForms::Get() {
  static GameForms game;
  return Current() ? *Current() : game;
}

}  // namespace Ombrel
