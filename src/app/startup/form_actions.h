#pragma once
// What the probe may do with forms: open one by id or by asset path with an open parameter read
// from JSON, list the open forms with their table ids, check them against the widget table, and
// report the sounds and music the game started.
namespace Ombrel::App {

class GameHost;

// Open parameters from JSON: {"type": "UIBattlePauseParam", "GoldNum": 12}; without "type" the
// parameter class of the form id (101 UIMainParam, 108 UIMonsterInfoParam, 110
// UIArmyDetailInfoParam, 111 UIBattleSelectBuffParam {"BuffList": [buff ids]}, 113
// UISettlementParam {"IsWin", "StageId", "BattleCoinNum"}, 114 UIBattlePauseParam).
void ProvideFormActions(GameHost& host);

}  // namespace Ombrel::App
