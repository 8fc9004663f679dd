#pragma once
// The template types of the battle's forms: "UIBattlingForm", "UIBattlePauseForm",
// "UIBattleSelectBuffForm", "UIBattleGainedBuffForm" and "UISettlementForm", and the cells
// "UIBattleSelectBuffCell" and "UIBattleGainedBuffCell".
namespace Ombrel {
void RegisterBattleForms();
}
