// The controller's experience, level-ups and buff pool: a kill's experience raising the battle
// level at most once per call, the offer of up to three buffs drawn by weight, the recording of a
// pick (counted, listed, the pool filtered anew, passed to every weapon family), and the pool's
// start with the captain's buff 10000. Level-ups that come while an offer is open wait their turn.
#include <fmt/format.h>

#include "battle/level/battle_forms.h"
#include "battle/level/battling_display.h"
#include "battle/level/buff_admission.h"
#include "battle/level/level_control.h"
#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/hero_level_data.h"
#include "engine/core/debug_log.h"
#include "engine/random/random_streams.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {

constexpr int kStartingBuffId = 10000;

int NeedOf(const Data::DataHeroLevel& levels, int level) {
  const Data::HeroLevelData* row = levels.GetHeroLevelData(level);
  if (!row) fw::Log::Error("Table HeroLevel has no row {0}: its level-up needs nothing.", level);
  return row ? row->Exp() : 0;
}

}  // namespace

void LevelControl::AddExp(int value) {
  if (!dataHeroLevel) return;
  currentExp += value;
  const int need = NeedOf(*dataHeroLevel, currentBattlingLevel);
  auto show = [this](float fraction) {
    if (uIBattlingForm) uIBattlingForm->UpdateExpValue(currentBattlingLevel, fraction);
  };
  if (currentExp < need) {
    show(static_cast<float>(currentExp) / static_cast<float>(need));
    return;
  }
  if (currentBattlingLevel >= dataHeroLevel->GetMaxLevel()) {
    show(1);  // the last level: experience piles up without effect
    return;
  }
  // One level per call; the surplus stays for the next kill.
  currentExp -= need;
  ++currentBattlingLevel;
  const int nextNeed = NeedOf(*dataHeroLevel, currentBattlingLevel);
  show(nextNeed > 0 ? static_cast<float>(currentExp) / static_cast<float>(nextNeed) : 1.f);
  waveTally.levelUpTimes.push_back(waveTally.time);
  BattleEvent(fmt::format("level {}", currentBattlingLevel));
  if (offerOpen_) {
    ++pendingOffers_;  // drawn once the open offer's pick is recorded
    return;
  }
  SelectBuff();
}

void LevelControl::SelectBuff() {
  std::vector<Data::BuffData*> pool;
  for (const auto& [id, buff] : levelBattlingData.buffPool) pool.push_back(buff);
  std::vector<Data::BuffData*> offer =
      Data::DataPlayer::RandomSelectNBuffData(pool, 3, eng::RandomStreams::Get(kOffersStream));
  WaveTally::Offer noted{waveTally.time, currentBattlingLevel, {}};
  for (const Data::BuffData* buff : offer) noted.buffIds.push_back(buff->Id());
  waveTally.offers.push_back(noted);
  if (offer.empty()) {
    // Nothing to choose from: the battle goes on rather than wait for a choice that can not come.
    fw::Log::Info("Level {0} offers no buff: the pool has nothing to draw.", currentBattlingLevel);
    BattleEvent(fmt::format("offer level {} none", currentBattlingLevel));
    return;
  }
  Pause();
  eng::DebugLog::Log("暂停游戏");
  offerOpen_ = true;
  std::string ids;
  for (int id : noted.buffIds) ids += " " + std::to_string(id);
  BattleEvent(fmt::format("offer level {}{}", currentBattlingLevel, ids));
  BattleForms::Get().OpenSelectBuffForm(offer);
}

void LevelControl::OnBuffChosen(const std::vector<Data::BuffData*>& chosen) {
  offerOpen_ = false;
  FinishSelectBuff(chosen);
  while (pendingOffers_ > 0 && !offerOpen_) {
    --pendingOffers_;
    SelectBuff();
  }
  if (!offerOpen_) BattleContinue();
}

void LevelControl::FinishSelectBuff(const std::vector<Data::BuffData*>& SelectBuffDataList) {
  // After the settlement a pick is still recorded, but changes no weapon of a battle that is over.
  const bool underWay = BattleUnderWay();
  for (Data::BuffData* buff : SelectBuffDataList) {
    if (!buff) continue;
    auto [it, added] = levelBattlingData.gainedBuffDic.try_emplace(buff->Id(), buff, 1);
    if (!added) ++it->second.second;
    if (buff->AddCarriageType() > 0) BuffCarriageTypeNum += buff->AddCarriageType();
    if (buff->AddCarriageNum() > 0) BuffCarriageNum += buff->AddCarriageNum();
    if (dataPlayer) dataPlayer->tempLevelData.SelectedBuffList.push_back(buff->Id());
    waveTally.picks.push_back(buff->Id());
    BattleEvent(fmt::format("pick {}", buff->Id()));
    if (dataBuff) {
      for (Data::BuffData* row : dataBuff->GetAllBuffData().Values()) {
        if (CheckBuffCanIntoPool(*row))
          levelBattlingData.buffPool.try_emplace(row->Id(), row);
        else
          levelBattlingData.buffPool.erase(row->Id());
      }
    }
    if (underWay) DeliverBuff(CurrentEquipsAttribute, buff->Id());
  }
}

void LevelControl::BuffPoolingInit() {
  CurrentEquipsAttribute =
      CreateEquipAttributes(this, [this](int equipId) -> const Data::EquipData* {
        return dataEquip ? dataEquip->GetEquipData(equipId) : nullptr;
      });
  BuffCarriageTypeNum = 0;
  BuffCarriageNum = 0;
  levelBattlingData.buffPool.clear();
  levelBattlingData.gainedBuffDic.clear();
  if (!dataBuff) return;
  if (Data::BuffData* starting = dataBuff->GetBuffData(kStartingBuffId))
    FinishSelectBuff({starting});
  for (Data::BuffData* row : dataBuff->GetAllBuffData().Values())
    if (!levelBattlingData.buffPool.count(row->Id()) && CheckBuffCanIntoPool(*row))
      levelBattlingData.buffPool.emplace(row->Id(), row);
}

bool LevelControl::CheckBuffCanIntoPool(const Data::BuffData& buffData) const {
  BuffAdmissionContext context;
  if (dataPlayer) {
    context.captainSkillDic = &dataPlayer->userData.captainSkillDic;
    context.currentEquipInfoDic = &dataPlayer->userData.currentEquipInfoDic;
  }
  context.gainedBuffDic = &levelBattlingData.gainedBuffDic;
  context.buffCarriageTypeNum = BuffCarriageTypeNum;
  context.buffCarriageNum = BuffCarriageNum;
  context.getBuff = [this](int id) -> const Data::BuffData* {
    return dataBuff ? dataBuff->GetBuffData(id) : nullptr;
  };
  return FirstFailedAdmissionRule(buffData, context) == BuffAdmissionRule::Admitted;
}

bool LevelControl::CheckBuffUseful(int buffId, GainedBuff& buffValue) const {
  auto it = levelBattlingData.gainedBuffDic.find(buffId);
  if (it == levelBattlingData.gainedBuffDic.end()) {
    buffValue = {};
    return false;
  }
  buffValue = {it->second.first, it->second.second};
  return true;
}

}  // namespace Ombrel
