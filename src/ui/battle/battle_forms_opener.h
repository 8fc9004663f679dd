#pragma once
// The forms the battle opens, shown as the game's real forms by their ids through the form table.
#include "battle/level/battle_forms.h"

namespace Ombrel {

class GameBattleForms final : public IBattleForms {
 public:
  void OpenMainForm(LevelControl* levelControl) override;
  void OpenGuideForm() override;
  void OpenSelectBuffForm(const std::vector<Data::BuffData*>& offer) override;
  void OpenSettlementForm(bool isWin, const Data::StageData* stage, int gainedCoins) override;
};

// Installs GameBattleForms as the battle's opener for the rest of the run.
void InstallGameBattleForms();

}  // namespace Ombrel
