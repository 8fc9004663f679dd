// The course of a battle on the controller: the three map coins and the elite and boss at the
// route's thresholds, the normal monsters of the waves, the win and the settlement.
#include <fmt/format.h>

#include "battle/level/battle_forms.h"
#include "battle/level/battling_display.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/entity_data_map_item.h"
#include "battle/records/enum_entity.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/stage_data.h"
#include "framework/core/class_registry.h"
#include "framework/entity/entity_logic.h"
#include "framework/log/log.h"
#include "shell/framework/entity/entity_loader.h"

namespace Ombrel {

namespace {
constexpr float kCoinProgress[3] = {0.25f, 0.5f, 0.75f};
constexpr const char* kCoinLogicClassName = "Ombrel.EntityMapCoin";
}  // namespace

bool LevelControl::BattleUnderWay() const {
  return battleState == BattleState::Battling ||
         (battleState == BattleState::Stop && shouldCheckBattlingInit && currentStage);
}

void LevelControl::InitMapCoins() {
  if (!entityLoader) return;
  // The coins' own logic comes with the battle's effects; until it is registered the coins are
  // counted by progress alone and nothing stands on the map.
  if (!fw::ClassRegistry::Has(kCoinLogicClassName)) return;
  for (int i = 0; i < 3; ++i) {
    auto* record = EntityDataMapItem::Create(
        {CalculatePos(kCoinProgress[i]).x, CalculatePos(kCoinProgress[i]).y, 0}, this,
        [this, i](EntityMapCoin* coin) { levelBattlingData.dicMapCoin[i] = coin; });
    mapCoinSerials_[i] =
        entityLoader->ShowEntity(static_cast<int>(EnumEntity::MapCoin),
                                 fw::EntityLogicType::ByName(kCoinLogicClassName), nullptr, record);
  }
}

void LevelControl::CollectMapCoin(int index) {
  levelProgress[index] = true;
  // The coin hides wherever the train is: it is collected by the route's progress alone.
  if (mapCoinSerials_[index] >= 0) HideEntity(mapCoinSerials_[index]);
  mapCoinSerials_[index] = -1;
  levelBattlingData.dicMapCoin.erase(index);
  const int gold = currentStage->GetReward(index);
  levelBattlingData.GainedCoinNum += gold;
  waveTally.coins.push_back({waveTally.time, gold});
  BattleEvent(fmt::format("coin {} gold {}", index, gold));
  if (uIBattlingForm) uIBattlingForm->UpdateCoinValue(levelBattlingData.GainedCoinNum);
}

void LevelControl::UpdateLevelProgress() {
  if (!currentStage) return;
  const float p = RouteProgress();
  if (uIBattlingForm) uIBattlingForm->UpdateProgressValue(p);
  // In order, each once: one long frame may cross them all.
  if (p >= 0.25f && !levelProgress[0]) CollectMapCoin(0);
  if (p >= 0.5f && !levelProgress[1]) {
    CollectMapCoin(1);
    if (waveSpawner.enabled) {
      waveTally.eliteTime = waveTally.time;
      waveTally.eliteMark = p;
      SpawnMonster(currentStage->GetElite(0), MonsterKind::Elite);
    }
  }
  if (p >= 0.75f && !levelProgress[2]) CollectMapCoin(2);
  if (p >= 1 && !levelProgress[3]) {
    levelProgress[3] = true;
    if (waveSpawner.enabled) {
      waveTally.bossTime = waveTally.time;
      waveTally.bossMark = p;
      SpawnMonster(currentStage->GetBoss(0), MonsterKind::Boss);
    }
    if (uIBattlingForm) uIBattlingForm->ShowBossCome();
    for (EntityUnitLogicBase* unit : Units()) unit->CarriageStop();
  }
}

void LevelControl::SpawnMonster(int monsterId, MonsterKind kind) {
  const int serial = CreateMonster(monsterId, kind == MonsterKind::Normal);
  if (serial < 0) return;
  const int wave = kind == MonsterKind::Normal ? waveSpawner.LastSpawnWave() : -1;
  waveTally.OnSpawned(serial, kind, wave);
  BattleEvent(fmt::format("spawn {} monster {} wave {}",
                          kind == MonsterKind::Normal  ? "normal"
                          : kind == MonsterKind::Elite ? "elite"
                                                       : "boss",
                          monsterId, wave));
}

void LevelControl::CheckBattlingWin() {
  if (battleState != BattleState::Battling) return;
  // The elite and the boss count only while they stand: a win may come before the boss.
  if (waveSpawner.AllSpawned() && levelBattlingData.dicMonsters.empty()) SettleLevel(true);
}

void LevelControl::SettleLevel(bool isWin) {
  if (!BattleUnderWay()) {
    fw::Log::Info("The battle is already settled: a second settlement is ignored.");
    return;
  }
  Pause();
  ChangeBattleState(BattleState::Settlement);
  if (entityLoader) entityLoader->HideAllEntity();
  mapCoinSerials_ = {-1, -1, -1};
  levelBattlingData.dicMonsters.clear();
  levelBattlingData.dicMapCoin.clear();
  // Offers waiting behind an open one are dropped; the open one may still be answered.
  pendingOffers_ = 0;
  if (isWin && currentStage) {
    levelBattlingData.GainedCoinNum += currentStage->GetReward(Data::StageData::kWinRewardIndex);
    if (dataPlayer && dataLevel && dataPlayer->userData.currentHighestStage == currentStage->Id() &&
        dataPlayer->userData.currentHighestStage < dataLevel->maxStage) {
      dataPlayer->userData.currentHighestStage += 1;
      dataPlayer->stageDisplayNum += 1;
      dataPlayer->UnlockEquip();
    }
  }
  BattleEvent(
      fmt::format("settle {} gold {}", isWin ? "win" : "loss", levelBattlingData.GainedCoinNum));
  BattleForms::Get().OpenSettlementForm(isWin, currentStage, levelBattlingData.GainedCoinNum);
}

}  // namespace Ombrel
