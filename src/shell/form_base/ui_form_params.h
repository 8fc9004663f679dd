#pragma once
// The open parameters that callers hand to a form as its user data. Each is a pooled record:
// Create takes one from the reference pool and fills it, Clear is the pool's reset; the form reads
// it in OnOpen through UIFormParam::As<T>, which gives nothing for absent or other user data.
// Nothing gives a parameter back to the pool: the pool frees them when the program ends.
#include <vector>

#include "base/events/game_enums.h"
#include "framework/pool/reference_pool.h"

namespace Ombrel {
class LevelControl;
namespace Data {
class BuffData;
class StageData;
}  // namespace Data

// Base of every open parameter, so a form can tell its own parameter from other user data.
class UIFormParam : public fw::IReference {
 public:
  // The user data as a T, or nothing when it is absent or another parameter. Forms are only ever
  // opened with a UIFormParam or without user data.
  template <class T>
  static T* As(void* userData) {
    return userData ? dynamic_cast<T*>(static_cast<UIFormParam*>(userData)) : nullptr;
  }
};

// Main form (101): the battle controller that opened it.
class UIMainParam : public UIFormParam {
 public:
  Ombrel::LevelControl* LevelControl = nullptr;
  static UIMainParam* Create(Ombrel::LevelControl* levelControl);
  void Clear() override {}
};

// Buff choice (111): the buffs offered at a level-up.
class UIBattleSelectBuffParam : public UIFormParam {
 public:
  std::vector<Data::BuffData*> BuffList;
  static UIBattleSelectBuffParam* Create(std::vector<Data::BuffData*> buffList);
  void Clear() override {}
};

// Settlement (113): the outcome, the stage played and the gold of the battle.
class UISettlementParam : public UIFormParam {
 public:
  bool IsWin = false;
  const Data::StageData* StageData = nullptr;
  int BattleCoinNum = 0;
  static UISettlementParam* Create(bool isWin, const Data::StageData* stageData, int battleCoinNum);
  void Clear() override { StageData = nullptr; }
};

// Pause (114): the gold of the battle so far.
class UIBattlePauseParam : public UIFormParam {
 public:
  int GoldNum = 0;
  static UIBattlePauseParam* Create(int goldNum);
  void Clear() override {}
};

// Weapon detail (110): the weapon family shown (100 to 110).
class UIArmyDetailInfoParam : public UIFormParam {
 public:
  int EquipId = 0;
  static UIArmyDetailInfoParam* Create(int equipId);
  void Clear() override {}
};

// Monster information (108): the stage whose monsters are shown.
class UIMonsterInfoParam : public UIFormParam {
 public:
  int ChapterId = 0;
  static UIMonsterInfoParam* Create(int chapterId);
  void Clear() override {}
};

// The battle display's parameter; the display opens without one, so nothing creates it.
class UIBattlingParam : public UIFormParam {
 public:
  LevelType BattleType = LevelType::None;
  const Data::StageData* CurrentStageData = nullptr;
  int CurrentWaves = 0;
  static UIBattlingParam* Create(LevelType battleType, const Data::StageData* currentStage,
                                 int currentWaves);
  void Clear() override {}
};

}  // namespace Ombrel
