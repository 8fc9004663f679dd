/*
 * Fills the records that callers pass as user data when they open a form. Each factory takes a
 * record from the shared reference pool, assigns every field its type declares and returns it
 * under its own type.
 */
#include "shell/form_base/ui_form_params.h"

#include <utility>

namespace Ombrel {

UIMainParam* UIMainParam::Create(Ombrel::LevelControl* levelControl) {
  auto* p = fw::ReferencePool::Acquire<UIMainParam>();
  p->LevelControl = levelControl;
  return p;
}

// The list is taken by value and moved in, so passing a temporary copies no elements. The vector
// holds plain pointers, so freeing the record does not free the buffs.
UIBattleSelectBuffParam* UIBattleSelectBuffParam::Create(std::vector<Data::BuffData*> buffList) {
  auto* p = fw::ReferencePool::Acquire<UIBattleSelectBuffParam>();
  p->BuffList = std::move(buffList);
  return p;
}

UISettlementParam* UISettlementParam::Create(bool isWin, const Data::StageData* stageData,
                                             int battleCoinNum) {
  auto* p = fw::ReferencePool::Acquire<UISettlementParam>();
  p->IsWin = isWin;
  // Only the pointer is kept, so the stage must outlive the form's use of this record.
  p->StageData = stageData;
  p->BattleCoinNum = battleCoinNum;
  return p;
}

UIBattlePauseParam* UIBattlePauseParam::Create(int goldNum) {
  auto* p = fw::ReferencePool::Acquire<UIBattlePauseParam>();
  p->GoldNum = goldNum;
  return p;
}

UIArmyDetailInfoParam* UIArmyDetailInfoParam::Create(int equipId) {
  auto* p = fw::ReferencePool::Acquire<UIArmyDetailInfoParam>();
  p->EquipId = equipId;
  return p;
}

UIMonsterInfoParam* UIMonsterInfoParam::Create(int chapterId) {
  auto* p = fw::ReferencePool::Acquire<UIMonsterInfoParam>();
  p->ChapterId = chapterId;
  return p;
}

UIBattlingParam* UIBattlingParam::Create(LevelType battleType, const Data::StageData* currentStage,
                                         int currentWaves) {
  auto* p = fw::ReferencePool::Acquire<UIBattlingParam>();
  p->BattleType = battleType;
  p->CurrentStageData = currentStage;
  p->CurrentWaves = currentWaves;
  return p;
}

}  // namespace Ombrel
